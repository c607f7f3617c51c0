// A user at the keyboard and the mouse. It needs nothing of the framework, so it can work the plug-in's dialogs too.
#pragma once

#include "core/base/scope_exit.h"
#include "core/geometry/point.h"
#include "core/platform/win32.h"
#include "tests/support/watchdog.h"

#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>

namespace Orvix {

/// One thing that the user does or waits for. A function that answers bool is asked until it answers true; any other
/// runs once, and may run a loop of its own, in which the script goes on.
struct UserStep {
    template <std::invocable Function>
    UserStep(Function function, std::source_location place = std::source_location::current()) : fPlace(place) {
        if constexpr (std::same_as<std::invoke_result_t<Function>, bool>) {
            fCondition = std::move(function);
        } else {
            fAction = std::move(function);
        }
    }

    std::function<bool()> fCondition;
    std::function<void()> fAction;
    std::source_location fPlace;
};

/// Takes a step whenever the thread's queue has run empty, in whichever loop runs then: a modal one or a drag's too.
/// What one step sent has therefore been handled before the next begins.
///
///     const UserScript user{MoveTo(button), Press(), Release()};
///     dialog.Execute();
///
/// A step that hangs ends the program, which says where the step was written: nothing else could leave a stuck loop.
class UserScript {
public:
    UserScript(std::initializer_list<UserStep> steps);
    /// Steps made one at a time: `next` answers the step after those made so far, or none once there are no more.
    /// It suits a long run of steps that are chosen as the script goes. Made with parentheses: in braces, the function
    /// would be taken for the one step of a list.
    explicit UserScript(std::function<std::optional<UserStep>()> next);
    UserScript(const UserScript&) = delete;
    UserScript& operator=(const UserScript&) = delete;
    /// Fails the test when steps are left.
    ~UserScript();

    /// Every step has been taken, and the queue has run empty after the last.
    bool IsDone() const { return fDone; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) noexcept;
    void TakeStep();
    /// Asks for the next step when none is waiting.
    void MakeStep();

    std::function<std::optional<UserStep>()> fNext;
    std::deque<UserStep> fSteps;
    Watchdog fWatchdog;
    const ScopedValue<UserScript*> fCurrent;
    const UINT_PTR fTimer;
    bool fDone = false;
};

/// Waits until the display server has answered all that it was asked, such as to show a window or to move the pointer.
UserStep AwaitDisplay();
/// In screen coordinates. Modifier keys that are down stay down.
UserStep MoveTo(IntPoint point);
UserStep Press(DWORD button = MOUSEEVENTF_LEFTDOWN);
UserStep Release(DWORD button = MOUSEEVENTF_LEFTDOWN);
/// In one go, so that no delay can come between the clicks.
UserStep Clicks(int count);
UserStep KeyDown(WORD virtualKey);
UserStep KeyUp(WORD virtualKey);
UserStep Type(WORD virtualKey);
/// Key by key, with Shift where needed. A character that has no such key arrives as from an input method.
UserStep TypeText(std::wstring text);

}  // namespace Orvix
