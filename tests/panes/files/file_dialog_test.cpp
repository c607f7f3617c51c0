/*
 * Drives the real open and save dialogs with scripted keystrokes and checks what they answer. A
 * UserScript is prepared before Run, because Run does not return until the dialog closes; its
 * first step waits for the dialog and fills fShown, and the later steps press keys. The fixture
 * supplies an owner window and a temporary folder with two files, and checks that the current
 * folder has not moved. The last tests cover the hook of a save dialog that has an extra template.
 */
#include "panes/files/open_file.h"
#include "panes/files/save_file.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/message_box_watcher.h"
#include "tests/support/temporary_folder.h"

#include <commdlg.h>
#include <dlgs.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Orvix {
namespace {

// The template that some save dialogs add, and below it the label inside that template. Both must
// match the resources of the test program.
constexpr WORD kExtraPartTemplate = 4242;
constexpr int kExtraPartLabel = 4243;

/// The file dialog that this thread shows, told from a message box by its list of file types.
HWND FindFileDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            // cmb1 is the list of types in the system's file dialog. TRUE goes on to the next
            // window; hidden windows are passed over, so a dialog that is still being built is not
            // found yet.
            if (!::IsWindowVisible(window) || !::GetDlgItem(window, cmb1)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            // Ends the enumeration at the first match.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring TextOf(HWND window) {
    // The reported length leaves out the closing null, which GetWindowTextW writes as well, hence
    // the extra character. The resize then trims the string to what was copied.
    std::wstring text(::GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

/// What the dialog showed when it was ready for the user.
struct ShownFileDialog {
    HWND owner = nullptr;
    std::wstring title;
    std::wstring name;
    std::wstring type;
};

/// Waits until the file dialog is up with the keyboard in its name box, and notes what it shows.
UserStep AwaitFileDialog(ShownFileDialog& shown) {
    // The step keeps a reference, so shown must outlive the script.
    return [&shown] {
        const HWND dialog = FindFileDialog();
        // Keys go to the focused window of the foreground, so typing before this holds would land
        // elsewhere. A false result means that the dialog is not ready.
        if (!dialog || ::GetForegroundWindow() != dialog || !::IsChild(dialog, ::GetFocus())) return false;
        // The name is read from whichever control has the focus, which is taken to be the name
        // box.
        shown = {.owner = ::GetWindow(dialog, GW_OWNER),
                 .title = TextOf(dialog),
                 .name = TextOf(::GetFocus()),
                 .type = TextOf(::GetDlgItem(dialog, cmb1))};
        return true;
    };
}

/// Replaces the proposed name by typing.
std::vector<UserStep> TypeName(const std::wstring& name) {
    // End and then Shift+Home select the whole name, so that the text replaces it. Shift is
    // released before the text is typed. Callers pick these five steps by index, so a change in
    // their number has to be made there too.
    return {Type(VK_END), KeyDown(VK_SHIFT), Type(VK_HOME), KeyUp(VK_SHIFT), TypeText(name)};
}

std::wstring GetCurrentFolder() {
    std::wstring path(MAX_PATH, L'\0');
    // On success the returned count excludes the closing null.
    path.resize(::GetCurrentDirectoryW(MAX_PATH, path.data()));
    return path;
}

/// The dialogs run in the host's process, whose relative paths rest on its current folder: they must not move it.
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper() = default;
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;
    ~CurrentFolderKeeper() {
        // Reports first and then restores, so that a test that moved the folder does not upset the
        // next one.
        EXPECT_EQ(GetCurrentFolder(), fPath) << "a dialog moved the current folder";
        ::SetCurrentDirectoryW(fPath.c_str());
    }

private:
    std::wstring fPath = GetCurrentFolder();
};

FileTypeRecord CurveFiles() {
    // The last code is padded with a space to four characters; the save tests expect the extension
    // .rcv from this type.
    return {"Camera Response Curve (.rcv)", 'RCVf', 'QH20', 'rcv '};
}

class FileDialogTest : public PaneTest {
protected:
    FileDialogTest() {
        // The replace question depends on curve.rcv being there. The other save tests accept names
        // that are not written here, so no question interrupts them.
        fFolder.Write(L"curve.rcv", "curve");
        fFolder.Write(L"other.rcv", "other");
    }

    CDirectory GetFolder() const { return CDirectory::AtPath(fFolder.GetPath()); }

    TestWindow fWindow;
    const TemporaryFolder fFolder;
    // Declared after fFolder and so destroyed before it: the current folder is restored first,
    // since Windows does not remove a folder that is a process's current one.
    const CurrentFolderKeeper fKeeper;
    ShownFileDialog fShown;
};

TEST_F(FileDialogTest, OpenBelongsToItsOwnerAndAnswersTheChosenFile) {
    COpenFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
    dialog.AddFileType(CurveFiles());
    dialog.SetDirectory(GetFolder());
    dialog.SetTitle("Load a response curve");

    CFile file;
    const UserScript user{AwaitFileDialog(fShown), TypeText(L"curve.rcv"), Type(VK_RETURN)};
    ASSERT_TRUE(dialog.Run(file));
    EXPECT_EQ(file.GetWidePath(), fFolder.GetPath(L"curve.rcv"));
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(fShown.owner, fWindow.GetWindowHandle());
    EXPECT_EQ(fShown.title, L"Load a response curve");
    EXPECT_EQ(fShown.type, L"Camera Response Curve (.rcv)");
}

TEST_F(FileDialogTest, OpenCancelledAnswersFalseAndLeavesTheFileAlone) {
    COpenFile dialog{nullptr, kNavigator_NoOptions, 'QH20'};
    dialog.AddFileType(CurveFiles());
    dialog.SetDirectory(GetFolder());

    CFile file = CFile::AtPath(fFolder.GetPath(L"other.rcv"));
    // A name is typed before Escape, so that a dialog that passed it on despite the cancel would
    // be noticed.
    const UserScript user{AwaitFileDialog(fShown), TypeText(L"curve.rcv"), Type(VK_ESCAPE)};
    EXPECT_FALSE(dialog.Run(file));
    EXPECT_EQ(file.GetWidePath(), fFolder.GetPath(L"other.rcv"));
    EXPECT_EQ(fShown.owner, nullptr);
}

TEST_F(FileDialogTest, SaveProposesTheNameAndItsTypeAndAnswersFolderAndName) {
    CSaveFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
    // Added first, so that a choice by position instead of by codes would show this type.
    dialog.AddFileType({"Text files", 'TEXT', 0, 'txt '});
    dialog.AddFileType(CurveFiles());
    dialog.SetDirectory(GetFolder());

    CDirectory folder;
    CStr name = "Untitled.rcv";
    // Enter accepts the proposal untouched, so the name shown and the name answered must agree.
    const UserScript user{AwaitFileDialog(fShown), Type(VK_RETURN)};
    ASSERT_TRUE(dialog.Run(CurveFiles(), folder, name));
    EXPECT_EQ(fShown.name, L"Untitled.rcv");
    EXPECT_EQ(fShown.type, L"Camera Response Curve (.rcv)") << "the second type, chosen by its codes";
    EXPECT_EQ(folder.GetWidePath(), fFolder.GetPath());
    EXPECT_EQ(name, CStr{"Untitled.rcv"});
    EXPECT_FALSE(fFolder.Has(L"Untitled.rcv")) << "the caller makes the file";
}

TEST_F(FileDialogTest, SaveAddsTheExtensionOfTheProposedName) {
    // A typed name without an extension takes that of the proposed name, or that of the first file
    // type if the proposal has none. A typed extension is kept, so the proposal Untitled.txt does
    // not change mine.rcv.
    const struct {
        const char* proposed;
        const wchar_t* typed;
        const char* expected;
    } cases[] = {
        {"Untitled.rcv", L"mine", "mine.rcv"},
        {"Untitled", L"mine", "mine.rcv"},  // from the first file type
        {"Untitled.txt", L"mine.rcv", "mine.rcv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        // Each case needs a new dialog, because Run adds the given type to an empty list and the
        // count below expects exactly one.
        CSaveFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
        dialog.SetDirectory(GetFolder());

        CDirectory folder;
        CStr name = c.proposed;
        const std::vector<UserStep> typing = TypeName(c.typed);
        const UserScript user{AwaitFileDialog(fShown), typing[0], typing[1], typing[2], typing[3], typing[4],
                              Type(VK_RETURN)};
        ASSERT_TRUE(dialog.Run(CurveFiles(), folder, name));
        EXPECT_EQ(name, CStr{c.expected});
        EXPECT_EQ(dialog.CountFileTypes(), 1u) << "the given type, since none was added";
    }
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingUnlessToldNotTo) {
    // curve.rcv exists in the folder, so accepting it raises one question by default and none with
    // kNavigator_NoReplacePrompt.
    const struct {
        NavigatorOptions options;
        std::size_t questions;
    } cases[] = {{kNavigator_NoOptions, 1}, {kNavigator_NoReplacePrompt, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questions);
        CSaveFile dialog{&fWindow, c.options, 'QH20'};
        dialog.SetDirectory(GetFolder());

        // Made anew in each round, so that it counts the boxes of that round. It answers Yes,
        // which lets Run succeed with the existing name.
        const MessageBoxWatcher watcher{IDYES};
        CDirectory folder;
        CStr name = "curve.rcv";
        const UserScript user{AwaitFileDialog(fShown), Type(VK_RETURN)};
        ASSERT_TRUE(dialog.Run(CurveFiles(), folder, name));
        EXPECT_EQ(watcher.GetBoxes().size(), c.questions);
        EXPECT_EQ(name, CStr{"curve.rcv"});
    }
}

TEST_F(FileDialogTest, SaveCancelledAnswersFalseAndLeavesFolderAndName) {
    CSaveFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
    dialog.SetDirectory(GetFolder());

    // Differs from the folder that the dialog opens in, so an overwritten value would show.
    CDirectory folder = CDirectory::AtPath(L"C:\\elsewhere\\");
    CStr name = "Untitled.rcv";
    const std::vector<UserStep> typing = TypeName(L"changed");
    const UserScript user{AwaitFileDialog(fShown), typing[0], typing[1], typing[2], typing[3], typing[4],
                          Type(VK_ESCAPE)};
    EXPECT_FALSE(dialog.Run(CurveFiles(), folder, name));
    EXPECT_EQ(folder.GetWidePath(), L"C:\\elsewhere\\");
    EXPECT_EQ(name, CStr{"Untitled.rcv"});
}

struct HookCalls {
    int count = 0;
    UINT message = 0;
    bool hasExtraPart = false;
    CNavigator* dialog = nullptr;
};

// data is the pointer given to Run, here a HookCalls. The label is looked up during the call,
// while the dialog's window still exists.
void NoteHookCall(HWND window, void* data, UINT message, CNavigator& dialog) {
    auto& calls = *static_cast<HookCalls*>(data);
    ++calls.count;
    calls.message = message;
    calls.hasExtraPart = ::GetDlgItem(window, kExtraPartLabel) != nullptr;
    calls.dialog = &dialog;
}

TEST_F(FileDialogTest, SaveWithATemplateCallsTheHookOnceTheDialogIsReady) {
    CSaveFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
    dialog.SetDirectory(GetFolder());
    // The hook depends on this template: the next test passes the same hook without one and
    // expects no call.
    dialog.SetTemplateId(kExtraPartTemplate);

    HookCalls calls;
    CDirectory folder;
    CStr name = "Untitled.rcv";
    const UserScript user{AwaitFileDialog(fShown), Type(VK_RETURN)};
    ASSERT_TRUE(dialog.Run(CurveFiles(), folder, name, NoteHookCall, &calls));
    // A file dialog sends several notifications while it is open, but the hook is expected for
    // just one of them.
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.message, UINT{WM_NOTIFY});
    EXPECT_TRUE(calls.hasExtraPart);
    EXPECT_EQ(calls.dialog, &dialog);
}

TEST_F(FileDialogTest, SaveWithoutATemplateCallsNoHook) {
    CSaveFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
    dialog.SetDirectory(GetFolder());

    HookCalls calls;
    CDirectory folder;
    CStr name = "Untitled.rcv";
    const UserScript user{AwaitFileDialog(fShown), Type(VK_RETURN)};
    ASSERT_TRUE(dialog.Run(CurveFiles(), folder, name, NoteHookCall, &calls));
    EXPECT_EQ(calls.count, 0);
}

/// A dialog whose handling fails once it is ready.
class FailingSaveFile : public CSaveFile {
public:
    using CSaveFile::CSaveFile;

    UINT_PTR HandleHookMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // The message is tested first, because lParam points to an NMHDR only with WM_NOTIFY.
        // CDN_INITDONE comes once the dialog has arranged its controls.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
            throw std::runtime_error{"broken"};
        }
        return CSaveFile::HandleHookMessage(window, message, wParam, lParam);
    }
};

// The exception is thrown inside a callback from the system's dialog code. It has to end up as one
// message box, after which Enter still closes the dialog with the proposed name.
TEST_F(FileDialogTest, AFailureInTheHookIsReportedAndTheDialogGoesOn) {
    FailingSaveFile dialog{&fWindow, kNavigator_NoOptions, 'QH20'};
    dialog.SetDirectory(GetFolder());
    dialog.SetTemplateId(kExtraPartTemplate);

    const MessageBoxWatcher watcher;
    HookCalls calls;
    CDirectory folder;
    CStr name = "Untitled.rcv";
    const UserScript user{AwaitFileDialog(fShown), Type(VK_RETURN)};
    ASSERT_TRUE(dialog.Run(CurveFiles(), folder, name, NoteHookCall, &calls));
    EXPECT_EQ(watcher.GetBoxes().size(), 1u);
    EXPECT_EQ(name, CStr{"Untitled.rcv"});
}

}  // namespace
}  // namespace Orvix
