/*
 * Answers message boxes through a hook on the thread that creates the watcher. The hook sees each
 * WM_INITDIALOG after the dialog has handled it, so the controls are filled in by then.
 * ReadMessageBox tells a message box from other dialogs by its children, and OnDialogReady records
 * it, runs the test's action and posts the press of a button.
 */
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Orvix {
namespace {

// A hook procedure is given no object of its own, so it finds the innermost watcher of its thread
// here.
thread_local MessageBoxWatcher* gWatcher = nullptr;

std::wstring ReadText(HWND window) {
    // One more than the length, for the terminating null; the resize to the number of characters
    // copied drops it again.
    std::wstring text(::GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

bool IsOfClass(HWND window, const wchar_t* className) {
    wchar_t name[MAX_PATH]{};
    ::GetClassNameW(window, name, MAX_PATH);
    return ::lstrcmpiW(name, className) == 0;
}

/// None for a dialog with other controls than labels and buttons, such as a file dialog.
std::optional<ShownMessageBox> ReadMessageBox(HWND dialog) {
    ShownMessageBox box;
    box.title = ReadText(dialog);
    box.owner = ::GetWindow(dialog, GW_OWNER);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        if (!(style & WS_VISIBLE)) continue;

        if (IsOfClass(child, L"Button")) {
            box.buttons.push_back(::GetDlgCtrlID(child));
            if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) box.defaultButton = box.buttons.back();
        } else if (!IsOfClass(child, L"Static")) {
            return std::nullopt;
        } else if ((style & SS_TYPEMASK) == SS_ICON) {
            box.icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
        } else {
            box.text = ReadText(child);
        }
    }
    // Without a button there is nothing to press, so the dialog is left alone.
    if (box.buttons.empty()) return std::nullopt;
    std::ranges::sort(box.buttons);
    return box;
}

}  // namespace

// fHook is declared after fCurrent and so is destroyed first: the hook never outlives the watcher
// that gWatcher names.
MessageBoxWatcher::MessageBoxWatcher(int answer) : fAnswer(answer), fCurrent(gWatcher, this) {
    fHook.reset(::SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, ::GetCurrentThreadId()));
    EXPECT_TRUE(fHook) << "error " << ::GetLastError();
}

std::vector<std::wstring> MessageBoxWatcher::GetTexts() const {
    std::vector<std::wstring> texts;
    for (const ShownMessageBox& box : fBoxes) {
        texts.push_back(box.text);
    }
    return texts;
}

LRESULT CALLBACK MessageBoxWatcher::AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code != HC_ACTION || sent->message != WM_INITDIALOG) return ::CallNextHookEx(nullptr, code, wParam, lParam);

    // Not passed on: the hook of an outer watcher would record the box a second time.
    gWatcher->OnDialogReady(sent->hwnd);
    return 0;
}

void MessageBoxWatcher::OnDialogReady(HWND dialog) {
    const std::optional<ShownMessageBox> box = ReadMessageBox(dialog);
    if (!box) return;

    // Recorded before the action runs, so that the action already finds this box in GetBoxes.
    fBoxes.push_back(*box);
    if (fWhileOpen) fWhileOpen(dialog);
    // With the answer IDYES, a box that has only OK gets IDOK. The press is posted because the
    // dialog is still being set up; its own loop takes it afterwards.
    const int button = std::ranges::count(box->buttons, fAnswer) ? fAnswer : box->defaultButton;
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

}  // namespace Orvix
