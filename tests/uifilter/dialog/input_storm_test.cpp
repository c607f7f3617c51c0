// A seeded storm of a user's input over the plug-in's two dialogs: clicks of either button, double clicks, drags,
// wheel turns, keys with and without modifiers, typing, and moves and resizes of the window. Whatever it leaves,
// Cancel or Escape must still end the run cleanly, and the next run must succeed.
//
// The same seed draws the same events. A few hundred run by default; with TONEFUSE_LONG=1, 20,000 a test.
#include "host/session/plugin_library.h"
#include "tests/support/held_input.h"
#include "tests/support/long_run.h"
#include "tests/support/message_box_watcher.h"
#include "tests/support/screen_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/user_script.h"
#include "tests/support/user_steps.h"
#include "tests/uifilter/loaded_module.h"
#include "tests/uifilter/watched_session.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Orvix::UserStep;
using Steps = Orvix::UserSteps;

constexpr std::wstring_view kMergeTitlePrefix = L"Tonefuse Pro (";
constexpr std::wstring_view kExposureTitle = L"Manually Set EV";

constexpr int kShortEventCount = 150;
/// Well beyond what any step takes, and well within the script's patience.
constexpr ULONGLONG kLongWait = 10'000;
constexpr int kLongEventCount = 20'000;

/// The events of one test, shared among its seeds.
int GetEventCount() {
    return Orvix::IsLongRun() ? kLongEventCount : kShortEventCount;
}

std::wstring TextOf(HWND window) {
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

/// A label as it reads, without its mnemonic marks.
std::wstring LabelOf(HWND window) {
    std::wstring text = TextOf(window);
    std::erase(text, L'&');
    return text;
}

bool IsOfClass(HWND window, std::wstring_view name) {
    wchar_t className[32]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    return _wcsicmp(className, std::wstring{name}.c_str()) == 0;
}

RECT RectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRectOf(HWND window) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    ::MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool IsInside(const RECT& rect, POINT point) {
    return ::PtInRect(&rect, point) != FALSE;
}

RECT ScreenRect() {
    return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

POINT Middle(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::vector<HWND> VisibleWindowsOfThread() {
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (::IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool IsMergeDialog(HWND window) {
    return TextOf(window).starts_with(kMergeTitlePrefix);
}

/// The merge dialog or the manual exposure dialog, whichever is up; null between them.
HWND FindPluginDialog() {
    for (const HWND window : VisibleWindowsOfThread()) {
        if (IsMergeDialog(window) || TextOf(window) == kExposureTitle) return window;
    }
    return nullptr;
}

/// Where the storm goes on: the window of this thread in front, which may be an alert or a progress window over the
/// dialog; or the dialog, when nothing of this thread is in front. Null while that window is disabled.
HWND FindStormTarget() {
    const HWND front = ::GetForegroundWindow();
    if (front && ::GetWindowThreadProcessId(front, nullptr) == ::GetCurrentThreadId())
        return ::IsWindowVisible(front) && ::IsWindowEnabled(front) ? front : nullptr;
    const HWND dialog = FindPluginDialog();
    return dialog && ::IsWindowEnabled(dialog) ? dialog : nullptr;
}

std::vector<HWND> VisibleDescendants(HWND parent) {
    std::vector<HWND> children;
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM found) {
            RECT rect{};
            if (::IsWindowVisible(child) && ::GetWindowRect(child, &rect) && !::IsRectEmpty(&rect))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

/// An open menu, or the dropped list of a combo box; null when none is.
HWND FindOpenPopup() {
    for (const HWND window : VisibleWindowsOfThread()) {
        if (IsOfClass(window, L"#32768") || IsOfClass(window, L"ComboLBox")) return window;
    }
    return nullptr;
}

bool IsInMenuOrMoveLoop() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetCurrentThreadId(), &info)) return false;
    return (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE | GUI_INMOVESIZE)) != 0;
}

/// What the thread shows, for a failure's message.
std::string DescribeWindows() {
    std::wstring text;
    for (const HWND window : VisibleWindowsOfThread()) {
        wchar_t className[32]{};
        ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
        text += L"[" + std::wstring{className} + L" \"" + TextOf(window) + L"\"" +
                (::IsWindowEnabled(window) ? L"" : L" disabled") +
                (window == ::GetForegroundWindow() ? L" in front" : L"") + L"] ";
    }
    return testing::PrintToString(text);
}

/// The buttons that end a dialog; the storm aims at them less often than at the rest, so that runs last.
bool IsEndingButton(HWND window) {
    if (!IsOfClass(window, L"Button")) return false;
    const std::wstring label = LabelOf(window);
    return label == L"OK" || label == L"Cancel" || label == L"Reset";
}

HWND FindButton(HWND dialog, std::wstring_view label) {
    for (const HWND child : VisibleDescendants(dialog)) {
        if (IsOfClass(child, L"Button") && LabelOf(child) == label) return child;
    }
    return nullptr;
}

/// Whether a press there lands in the client area of its window. A right press on a title bar holds the thread in the
/// system's own loop, which lets no step in until the button is up, so the storm presses it there only in clicks.
bool IsInClientArea(POINT at) {
    const HWND window = ::WindowFromPoint(at);
    return window &&
           ::SendMessageW(::GetAncestor(window, GA_ROOT), WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)) == HTCLIENT;
}

/// A step that waits for one turn of the loop, so that what was sent before is handled before what comes after.
UserStep NextTurn() {
    return [first = true]() mutable { return !std::exchange(first, false); };
}

/// A pointer move in screen coordinates, as the mouse gives it.
void SendPointer(POINT at, DWORD flags = 0, DWORD data = 0) {
    const RECT screen = ScreenRect();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = ::MulDiv(at.x, 65535, std::max<LONG>(screen.right - 1, 1));
    input.mi.dy = ::MulDiv(at.y, 65535, std::max<LONG>(screen.bottom - 1, 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    input.mi.mouseData = data;
    ::SendInput(1, &input, sizeof input);
}

/// A user who does anything at all to the dialog that is up, as a seeded generator draws it.
class StormUser {
public:
    explicit StormUser(std::uint32_t seed) : fRandom(seed) {}

    /// The steps of one event, aimed at the dialog as it lies now.
    Steps Draw(HWND dialog);

    int Below(int limit) { return limit <= 0 ? 0 : static_cast<int>(fRandom() % static_cast<unsigned>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }

private:
    /// Mostly on a control or the drawn panes, at times on the window's frame or elsewhere on the screen, and into a
    /// menu or a dropped list while one is open.
    POINT Aim(HWND dialog);
    POINT Near(POINT from, int reach);
    POINT Within(const RECT& rect);
    std::vector<WORD> DrawModifiers();

    Steps Click(POINT at, DWORD button, int count);
    Steps Drag(POINT from, POINT to, DWORD button);
    Steps Wheel(POINT at);
    Steps Key(WORD key);
    Steps Text();
    Steps MoveWindow(HWND dialog);
    Steps ResizeWindow(HWND dialog);
    /// Holds the modifiers around the steps.
    Steps WithModifiers(Steps steps);

    std::mt19937 fRandom;
};

Steps StormUser::Draw(HWND dialog) {
    constexpr WORD kKeys[] = {'A',           'C',          'D',      'E',        'O',      'R',     'S',
                              'V',           'X',          'Z',      '0',        '1',      '2',     '5',
                              '9',           VK_LEFT,      VK_RIGHT, VK_UP,      VK_DOWN,  VK_TAB,  VK_TAB,
                              VK_DELETE,     VK_BACK,      VK_HOME,  VK_END,     VK_PRIOR, VK_NEXT, VK_SPACE,
                              VK_OEM_PERIOD, VK_OEM_MINUS, VK_SHIFT, VK_CONTROL, VK_MENU};
    // Each draw in a statement of its own, so that the order of the draws is the same for every compiler.
    const int roll = Below(1000);
    if (roll < 290) {
        const POINT at = Aim(dialog);
        const bool right = roll >= 230;
        const int count = !right && OneIn(4) ? 2 : 1;
        return Click(at, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, count);
    }
    if (roll < 400) {
        const POINT from = Aim(dialog);
        const POINT to = OneIn(3) ? Aim(dialog) : Near(from, 80);
        const bool right = OneIn(8) && IsInClientArea(from);
        return Drag(from, to, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    }
    if (roll < 460) return Wheel(Aim(dialog));
    if (roll < 790) return Key(kKeys[Below(std::size(kKeys))]);
    if (roll < 850) return Text();
    if (roll < 895) return MoveWindow(dialog);
    if (roll < 955) return ResizeWindow(dialog);
    if (roll < 985) return Key(VK_RETURN);
    if (roll < 990) return Key(VK_ESCAPE);
    // A pause of the user's: the dialog's timers and idle work run.
    Steps steps;
    for (int turn = Below(20); turn >= 0; --turn)
        steps.push_back(NextTurn());
    return steps;
}

POINT StormUser::Within(const RECT& rect) {
    const RECT screen = ScreenRect();
    RECT clipped{};
    if (!::IntersectRect(&clipped, &rect, &screen)) clipped = screen;
    return {clipped.left + Below(clipped.right - clipped.left), clipped.top + Below(clipped.bottom - clipped.top)};
}

POINT StormUser::Aim(HWND dialog) {
    if (const HWND popup = FindOpenPopup(); popup && !OneIn(2)) return Within(RectOf(popup));
    // The merge dialog's drawn flyout buttons, small and easily missed, lie right of the preset pop-up and of the
    // ghost box: their menus save and load presets and response curves.
    if (const HWND ghosts = FindButton(dialog, L"Remove ghosts"); ghosts && OneIn(25)) {
        const HWND presets = ::FindWindowExW(dialog, nullptr, L"ComboBox", nullptr);
        const RECT combo = RectOf(presets);
        return Within({combo.right + 2, combo.top, combo.right + 20, RectOf(ghosts).bottom});
    }
    const int roll = Below(100);
    if (roll < 55) {
        const std::vector<HWND> controls = VisibleDescendants(dialog);
        if (!controls.empty()) {
            HWND control = controls[Below(static_cast<int>(controls.size()))];
            if (IsEndingButton(control) && !OneIn(4)) control = controls[Below(static_cast<int>(controls.size()))];
            return Within(RectOf(control));
        }
    }
    if (roll < 92) return Within(ClientRectOf(dialog));
    if (roll < 98) return Within(RectOf(dialog));
    return Within(ScreenRect());
}

POINT StormUser::Near(POINT from, int reach) {
    const RECT screen = ScreenRect();
    return {std::clamp<LONG>(from.x + Below(2 * reach + 1) - reach, 0, screen.right - 1),
            std::clamp<LONG>(from.y + Below(2 * reach + 1) - reach, 0, screen.bottom - 1)};
}

std::vector<WORD> StormUser::DrawModifiers() {
    std::vector<WORD> held;
    if (!OneIn(4)) return held;
    for (const WORD key : {VK_CONTROL, VK_SHIFT, VK_MENU}) {
        if (OneIn(2)) held.push_back(key);
    }
    return held;
}

Steps StormUser::WithModifiers(Steps steps) {
    const std::vector<WORD> held = DrawModifiers();
    Steps all;
    for (const WORD key : held)
        all.push_back([key] { Orvix::SendKey(key, Orvix::Stroke::Down); });
    Orvix::Append(all, steps);
    all.push_back(NextTurn());
    for (const WORD key : held)
        all.push_back([key] { Orvix::SendKey(key, Orvix::Stroke::Up); });
    all.push_back(NextTurn());
    return all;
}

Steps StormUser::Click(POINT at, DWORD button, int count) {
    return WithModifiers({[at, button, count] {
        SendPointer(at);
        for (int click = 0; click < count; ++click) {
            Orvix::SendButton(button, Orvix::Stroke::Down);
            Orvix::SendButton(button, Orvix::Stroke::Up);
        }
    }});
}

Steps StormUser::Drag(POINT from, POINT to, DWORD button) {
    Steps steps{[from, button] {
                    SendPointer(from);
                    Orvix::SendButton(button, Orvix::Stroke::Down);
                },
                NextTurn()};
    const int moves = 1 + Below(4);
    for (int move = 1; move <= moves; ++move) {
        const POINT at{from.x + (to.x - from.x) * move / moves, from.y + (to.y - from.y) * move / moves};
        steps.push_back([at] { SendPointer(at); });
        steps.push_back(NextTurn());
    }
    steps.push_back([button] { Orvix::SendButton(button, Orvix::Stroke::Up); });
    return WithModifiers(std::move(steps));
}

Steps StormUser::Wheel(POINT at) {
    const int notches = (1 + Below(3)) * (OneIn(2) ? 1 : -1);
    // The wheel's count is signed, and travels in the input's unsigned field.
    const auto data = static_cast<DWORD>(notches * WHEEL_DELTA);  // NOLINT(bugprone-misplaced-widening-cast)
    return WithModifiers({[at, data] { SendPointer(at, MOUSEEVENTF_WHEEL, data); }});
}

Steps StormUser::Key(WORD key) {
    return WithModifiers({Orvix::Type(key)});
}

Steps StormUser::Text() {
    constexpr std::wstring_view kCharacters = L"0123456789.-/,eE abc";
    std::wstring text;
    for (int length = 1 + Below(8); length > 0; --length)
        text += kCharacters[Below(static_cast<int>(kCharacters.size()))];
    return {Orvix::TypeText(std::move(text)), NextTurn()};
}

Steps StormUser::MoveWindow(HWND dialog) {
    // By the title bar, within the screen where the window fits in it.
    const RECT window = RectOf(dialog);
    const RECT screen = ScreenRect();
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    const POINT grip{window.left + 20 + Below(std::max<LONG>(width / 2, 1)),
                     window.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2};
    const LONG left = std::clamp<LONG>(window.left + Below(601) - 300, 0, std::max<LONG>(screen.right - width, 0));
    const LONG top = std::clamp<LONG>(window.top + Below(601) - 300, 0, std::max<LONG>(screen.bottom - height, 0));
    return Drag(grip, {grip.x + left - window.left, grip.y + top - window.top}, MOUSEEVENTF_LEFTDOWN);
}

Steps StormUser::ResizeWindow(HWND dialog) {
    // By the size box in the corner, or by the frame's corner or edges.
    const RECT window = RectOf(dialog);
    const RECT client = ClientRectOf(dialog);
    const POINT grips[] = {{client.right - 5, client.bottom - 5},
                           {window.right - 2, window.bottom - 2},
                           {window.right - 2, (window.top + window.bottom) / 2},
                           {(window.left + window.right) / 2, window.bottom - 2}};
    const POINT grip = grips[Below(std::size(grips))];
    return Drag(grip, Near(grip, 400), MOUSEEVENTF_LEFTDOWN);
}

/// Answers the system's file dialogs in the user's place, so that none of them opens: it cancels, or chooses a
/// response curve saved before or a damaged one, or saves one in a folder of its own.
class FileDialogAnswers {
public:
    FileDialogAnswers(HMODULE plugin, std::uint32_t seed)
        : fRandom(seed),
          fCurrent(gCurrent, this),
          fOpen(plugin, "GetOpenFileNameW", reinterpret_cast<void*>(&AnswerOpen)),
          fSave(plugin, "GetSaveFileNameW", reinterpret_cast<void*>(&AnswerSave)) {
        fCurves.Write(L"damaged.rcv", "not a response curve\n");
    }

    int CountAnswered() const { return fAnswered; }

private:
    static BOOL WINAPI AnswerOpen(OPENFILENAMEW* record) {
        ++gCurrent->fAnswered;
        std::vector<std::wstring> files;
        for (const auto& entry : std::filesystem::directory_iterator{gCurrent->fCurves.GetPath()})
            files.push_back(entry.path().wstring());
        std::ranges::sort(files);
        const std::size_t pick = gCurrent->fRandom() % (files.size() + 1);
        return pick < files.size() && Choose(*record, files[pick]);
    }

    static BOOL WINAPI AnswerSave(OPENFILENAMEW* record) {
        ++gCurrent->fAnswered;
        const unsigned pick = gCurrent->fRandom() % 3;
        return pick != 0 && Choose(*record, gCurrent->fCurves.GetPath(L"saved" + std::to_wstring(pick) + L".rcv"));
    }

    static bool Choose(OPENFILENAMEW& record, const std::wstring& path) {
        if (path.size() >= record.nMaxFile) return false;
        path.copy(record.lpstrFile, path.size());
        record.lpstrFile[path.size()] = L'\0';
        const std::size_t name = path.find_last_of(L'\\') + 1;
        record.nFileOffset = static_cast<WORD>(name);
        record.nFileExtension = static_cast<WORD>(path.find_last_of(L'.') + 1);
        if (record.lpstrFileTitle && path.size() - name < record.nMaxFileTitle) {
            path.copy(record.lpstrFileTitle, path.size() - name, name);
            record.lpstrFileTitle[path.size() - name] = L'\0';
        }
        return true;
    }

    static inline FileDialogAnswers* gCurrent = nullptr;

    std::mt19937 fRandom;
    int fAnswered = 0;
    const Orvix::TemporaryFolder fCurves;
    const Orvix::ScopedValue<FileDialogAnswers*> fCurrent;
    const ReplacedImport fOpen;
    const ReplacedImport fSave;
};

class InputStorm : public testing::Test {
protected:
    InputStorm() { fPresets.Write(L"Broken.tonepreset", "not a preset"); }

    /// Storms the dialogs of the command with `events` events drawn from the seed, running the command again
    /// whenever the storm ends it, until Cancel ends the last run. Then a silent run must succeed.
    void Storm(const Command& command, std::uint32_t seed, int events, const std::string& screenshot);

private:
    /// The user's answers to the host's own prompts and to the alerts, drawn from the same seed.
    void PrepareSession(WatchedSession& session, StormUser& user);
    UserStep Event(StormUser& user, const bool& over, int& taken, int screenshotAt, const std::string& screenshot);
    /// Lets go of every key, closes what is open and presses Cancel, or Escape; then waits for the run to end.
    Steps Ending(StormUser& user, const bool& over, bool& cancelled);

protected:
    const PluginLibrary fLibrary;

private:
    const Orvix::TemporaryFolder fPresets;
    Orvix::MessageBoxWatcher fAlerts;
};

void InputStorm::PrepareSession(WatchedSession& session, StormUser& user) {
    SuiteState& state = session.GetSuiteState();
    state.presetFolder = fPresets.GetPath();
    state.askPresetName = [&user]() -> std::optional<std::string> {
        if (user.OneIn(3)) return std::nullopt;
        return "Storm " + std::to_string(user.Below(3));
    };
    state.askPresetFile = [&user](const std::wstring& folder) -> std::optional<std::wstring> {
        if (user.OneIn(2)) return std::nullopt;
        return folder + (user.OneIn(2) ? L"Broken.tonepreset" : L"Storm 1.tonepreset");
    };
}

UserStep InputStorm::Event(StormUser& user, const bool& over, int& taken, int screenshotAt,
                           const std::string& screenshot) {
    return [&, screenshotAt, screenshot, steps = std::optional<Steps>{}, next = std::size_t{0},
            waiting = std::optional<ULONGLONG>{}, told = false]() mutable {
        if (over) return true;
        if (!steps) {
            const HWND dialog = FindStormTarget();
            if (!waiting) waiting = ::GetTickCount64();
            if (!dialog && !told && ::GetTickCount64() - *waiting > kLongWait) {
                ADD_FAILURE() << "event " << taken << " waits among " << DescribeWindows();
                told = true;
            }
            if (!dialog) return false;
            if (taken == screenshotAt) {
                // Of the part on the screen: the screen gives nothing for a rectangle that reaches beyond it.
                ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                RECT shown{};
                const RECT window = RectOf(dialog);
                const RECT screen = ScreenRect();
                ::IntersectRect(&shown, &window, &screen);
                Orvix::CaptureScreen({shown.left, shown.top, shown.right, shown.bottom})->KeepForPeople(screenshot);
            }
            constexpr int kAnswers[] = {IDOK, IDCANCEL, IDYES, IDNO};
            fAlerts.SetAnswer(kAnswers[user.Below(std::size(kAnswers))]);
            steps = user.Draw(dialog);
            ++taken;
        }
        return Orvix::TakeInTurn(*steps, next);
    };
}

Steps InputStorm::Ending(StormUser& user, const bool& over, bool& cancelled) {
    const bool byEscape = user.OneIn(2);
    Steps steps{[] {
        for (int key = 0; key < 256; ++key) {
            if (Orvix::gKeysSentDown[key]) Orvix::SendKey(static_cast<WORD>(key), Orvix::Stroke::Up);
        }
    }};
    // A menu, a dropped list or a move of the window closes by Escape; the dialog takes the key only once they are
    // gone.
    steps.push_back([] {
        const HWND dialog = FindPluginDialog();
        bool dropped = false;
        for (const HWND child : dialog ? VisibleDescendants(dialog) : std::vector<HWND>{})
            dropped = dropped || (IsOfClass(child, L"ComboBox") && ::SendMessageW(child, CB_GETDROPPEDSTATE, 0, 0));
        if (!dropped && !FindOpenPopup() && !IsInMenuOrMoveLoop()) return true;
        Orvix::SendKey(VK_ESCAPE, Orvix::Stroke::Down);
        Orvix::SendKey(VK_ESCAPE, Orvix::Stroke::Up);
        return false;
    });
    // The dialog in front, and the button not turned into Reset by a held Alt. Return answers an alert over it.
    steps.push_back([] {
        const HWND target = FindStormTarget();
        if (!target || ::GetAsyncKeyState(VK_MENU) < 0) return false;
        const HWND dialog = FindPluginDialog();
        if (target != dialog) {
            Orvix::SendKey(VK_RETURN, Orvix::Stroke::Down);
            Orvix::SendKey(VK_RETURN, Orvix::Stroke::Up);
            return false;
        }
        if (::GetForegroundWindow() == dialog) return !IsMergeDialog(dialog) || FindButton(dialog, L"Cancel");
        // A click on the title bar brings it back to the front.
        const RECT window = RectOf(dialog);
        SendPointer({window.left + 20, window.top + ::GetSystemMetrics(SM_CYFRAME) + 4});
        Orvix::SendButton(MOUSEEVENTF_LEFTDOWN, Orvix::Stroke::Down);
        Orvix::SendButton(MOUSEEVENTF_LEFTDOWN, Orvix::Stroke::Up);
        return false;
    });
    steps.push_back([&cancelled, byEscape] {
        const HWND dialog = FindPluginDialog();
        const HWND cancel = FindButton(dialog, L"Cancel");
        // The button may lie beyond the edge of a window made small, or of the screen.
        RECT visible{};
        const RECT client = ClientRectOf(dialog);
        const RECT screen = ScreenRect();
        ::IntersectRect(&visible, &client, &screen);
        // The manual exposure dialog has no button for Escape to press.
        const bool escape =
            IsMergeDialog(dialog) && (byEscape || !cancel || !IsInside(visible, Middle(RectOf(cancel))));
        if (escape) {
            Orvix::SendKey(VK_ESCAPE, Orvix::Stroke::Down);
            Orvix::SendKey(VK_ESCAPE, Orvix::Stroke::Up);
        } else {
            SendPointer(Middle(RectOf(cancel)));
            Orvix::SendButton(MOUSEEVENTF_LEFTDOWN, Orvix::Stroke::Down);
            Orvix::SendButton(MOUSEEVENTF_LEFTDOWN, Orvix::Stroke::Up);
        }
        cancelled = true;
    });
    steps.push_back([&over, since = std::optional<ULONGLONG>{}, told = false]() mutable {
        if (over) return true;
        if (!since) since = ::GetTickCount64();
        if (!told && ::GetTickCount64() - *since > kLongWait) {
            const HWND dialog = FindPluginDialog();
            wchar_t focus[32]{};
            ::GetClassNameW(::GetFocus(), focus, 32);
            const HWND cancel = dialog ? FindButton(dialog, L"Cancel") : nullptr;
            ADD_FAILURE() << "Cancel did not end the run of " << testing::PrintToString(dialog ? TextOf(dialog) : L"")
                          << ", the focus in " << testing::PrintToString(std::wstring{focus}) << ", Cancel "
                          << (cancel && ::IsWindowEnabled(cancel) ? "enabled" : "disabled or missing") << ", among "
                          << DescribeWindows();
            if (dialog) {
                const RECT rect = RectOf(dialog);
                Orvix::CaptureScreen({rect.left, rect.top, rect.right, rect.bottom})
                    ->KeepForPeople("input_storm_stuck");
            }
            told = true;
        }
        return false;
    });
    return steps;
}

void InputStorm::Storm(const Command& command, std::uint32_t seed, int events, const std::string& screenshot) {
    SCOPED_TRACE(testing::Message{} << "the storm of seed " << seed);
    // Said at once, for a storm that ends the program.
    std::fprintf(stderr, "A storm of %d events from the seed %u\n", events, seed);
    StormUser user{seed};
    const FileDialogAnswers files{fLibrary.GetModule(), seed};
    constexpr int kMostRuns = 1000;
    const std::size_t alertsBefore = fAlerts.GetBoxes().size();
    const ULONGLONG start = ::GetTickCount64();
    int taken = 0;
    int accepted = 0;
    int run = 1;
    for (;; ++run) {
        ASSERT_LE(run, kMostRuns) << "the storm ends every run at once";
        bool over = false;
        bool cancelled = false;
        Lumetra::Result result = 0;
        {
            WatchedSession session{fLibrary.GetEntryPoint(), command};
            PrepareSession(session, user);
            std::optional<Steps> ending;
            std::size_t nextEnding = 0;
            const Orvix::UserScript script([&]() -> std::optional<UserStep> {
                if (over) return std::nullopt;
                if (taken < events) return Event(user, over, taken, events / 2, screenshot);
                if (!ending) ending = Ending(user, over, cancelled);
                if (nextEnding < ending->size()) return (*ending)[nextEnding++];
                return std::nullopt;
            });
            result = session.Run();
            over = true;
            // The steps that wait for the dialogs give way now.
            for (MSG message{}; !script.IsDone() && ::GetMessageW(&message, nullptr, 0, 0) > 0;) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
            if (cancelled) {
                EXPECT_EQ(result, 1) << "after " << taken << " events and " << run << " runs";
                EXPECT_TRUE(session.GetResultPath().empty());
                if (session.GetResults().Has('QhRS')) {
                    EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), -128);
                }
                break;
            }
        }
        EXPECT_TRUE(result == 0 || result == 1) << "a run that event " << taken << " ended gave " << result;
        accepted += result == 0;
        if (testing::Test::HasFailure()) return;
    }
    std::fprintf(
        stderr,
        "%d events in %d runs, of which %d ended by OK; %d message boxes and %d file dialogs answered; %.0f s\n", taken,
        run, accepted, static_cast<int>(fAlerts.GetBoxes().size() - alertsBefore), files.CountAnswered(),
        (::GetTickCount64() - start) / 1000.0);

    WatchedSession next{fLibrary.GetEntryPoint(), Command{MakeSmallBracket()}};
    EXPECT_EQ(next.Run(), 0) << "the run after the storm";
    EXPECT_EQ(next.ReadRadiance().pixels.size(), 96u * 64u);
}

/// The sample bracket, as a camera that writes no exposure data would give it.
std::vector<Exposure> WithoutExposureData(std::vector<Exposure> bracket) {
    for (Exposure& exposure : bracket)
        exposure.data = {.camera = exposure.data.camera};
    return bracket;
}

constexpr std::uint32_t kSeeds[] = {1, 2, 3};

TEST_F(InputStorm, TheMergeDialogTakesAnyInputAndStillCancels) {
    Command command{MakeSmallBracket()};
    command.playMode = Lumetra::PlayMode::WithDialog;
    command.parameters.Put(Lumetra::kKey_OutputDepth, 16);
    for (const std::uint32_t seed : kSeeds) {
        Storm(command, seed, GetEventCount() / static_cast<int>(std::size(kSeeds)),
              "input_storm_merge_" + std::to_string(seed));
        if (HasFailure()) return;
    }
}

TEST_F(InputStorm, TheManualExposureDialogTakesAnyInputAndStillCancels) {
    Command command{WithoutExposureData(MakeSmallBracket())};
    command.playMode = Lumetra::PlayMode::WithDialog;
    for (const std::uint32_t seed : kSeeds) {
        Storm(command, seed, GetEventCount() / static_cast<int>(std::size(kSeeds)),
              "input_storm_exposure_" + std::to_string(seed));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace Project
