#include "tests/support/user_script.h"

#include "tests/support/held_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Orvix {
namespace {

constexpr ULONGLONG kPatienceMilliseconds = 40'000;
/// For this long after a move, Wine answers for the pointer from memory instead of asking the display server.
constexpr ULONGLONG kPointerMemoryMilliseconds = 100;

UserScript* gCurrentScript = nullptr;

}  // namespace

UserScript::UserScript(std::initializer_list<UserStep> steps)
    : fSteps(steps),
      fStepCount(steps.size()),
      fDeadline(::GetTickCount64() + kPatienceMilliseconds),
      fCurrent(gCurrentScript, this),
      fTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {}

UserScript::~UserScript() {
    ::KillTimer(nullptr, fTimer);
    EXPECT_EQ(fSteps.size(), 0u) << "steps of the user's were left";
}

void CALLBACK UserScript::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) noexcept {
    if (gCurrentScript && gCurrentScript->fTimer == timer) gCurrentScript->TakeStep();
}

void UserScript::TakeStep() {
    if (::GetTickCount64() > fDeadline) {
        ADD_FAILURE() << "The user is stuck after " << fStepCount - fSteps.size() << " of " << fStepCount << " steps";
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
    fDone = fSteps.empty();
    if (fDone || (fSteps.front().fCondition && !fSteps.front().fCondition())) return;

    const std::function action = std::move(fSteps.front().fAction);
    fSteps.pop_front();
    if (action) action();
}

UserStep AwaitDisplay() {
    return [since = std::optional<ULONGLONG>{}]() mutable {
        const ULONGLONG now = ::GetTickCount64();
        if (!since) since = now;
        // Asking for the pointer is a round trip: the server's earlier events have arrived when it returns.
        POINT pointer{};
        return now - *since > kPointerMemoryMilliseconds && ::GetCursorPos(&pointer);
    };
}

UserStep MoveTo(IntPoint point) {
    return [point, moved = false, arrival = AwaitDisplay()]() mutable {
        if (!std::exchange(moved, true)) ::SetCursorPos(point.x, point.y);
        return arrival.fCondition();
    };
}

UserStep Press(DWORD button) {
    return [button] { SendButton(button, Stroke::Down); };
}

UserStep Release(DWORD button) {
    return [button] { SendButton(button, Stroke::Up); };
}

UserStep Clicks(int count) {
    return [count] {
        for (int click = 0; click < count; ++click)
            const auto held = HoldButton(MOUSEEVENTF_LEFTDOWN);
    };
}

UserStep KeyDown(WORD virtualKey) {
    return [virtualKey] { SendKey(virtualKey, Stroke::Down); };
}

UserStep KeyUp(WORD virtualKey) {
    return [virtualKey] { SendKey(virtualKey, Stroke::Up); };
}

UserStep Type(WORD virtualKey) {
    return [virtualKey] { const auto held = HoldKey(virtualKey); };
}

}  // namespace Orvix
