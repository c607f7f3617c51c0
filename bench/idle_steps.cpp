#include "bench/idle_steps.h"

#include <optional>

namespace StandIn {
namespace {

constexpr double kPatienceSeconds = 120;
/// For this long after a move, Wine answers for the pointer from memory instead of asking the display server.
constexpr ULONGLONG kPointerMemoryMilliseconds = 100;

IdleSteps* gCurrent = nullptr;

bool IsQueueEmpty() {
    // The timer that asks is always due again.
    return (HIWORD(::GetQueueStatus(QS_ALLINPUT)) & ~QS_TIMER) == 0;
}

void SendButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

INPUT MakeKey(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

}  // namespace

IdleSteps::IdleSteps(std::deque<Step> steps)
    : fSteps(std::move(steps)), fTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
    gCurrent = this;
}

IdleSteps::~IdleSteps() {
    ::KillTimer(nullptr, fTimer);
    gCurrent = nullptr;
}

void IdleSteps::SetPace(UINT milliseconds) {
    ::KillTimer(nullptr, fTimer);
    fTimer = ::SetTimer(nullptr, 0, milliseconds, OnTimer);
}

void CALLBACK IdleSteps::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) noexcept {
    if (gCurrent && gCurrent->fTimer == timer) gCurrent->TakeStep();
}

void IdleSteps::TakeStep() {
    if (fSteps.empty() || !IsQueueEmpty()) return;
    if (fSteps.front()()) {
        fSteps.pop_front();
        fStepWatch = {};
    } else if (fStepWatch.GetSeconds() > kPatienceSeconds && !fTimedOut) {
        fTimedOut = true;
        fSteps = {[] {
            TypeKey(VK_ESCAPE);
            return false;
        }};
    }
}

IdleSteps::Step MovePointer(POINT point) {
    return [point, since = std::optional<ULONGLONG>{}]() mutable {
        if (!since) {
            ::SetCursorPos(point.x, point.y);
            since = ::GetTickCount64();
        }
        // Asking for the pointer is a round trip: once it returns, the server has seen the move.
        POINT pointer{};
        return ::GetTickCount64() - *since > kPointerMemoryMilliseconds && ::GetCursorPos(&pointer);
    };
}

void PressButton() {
    SendButton(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseButton() {
    SendButton(MOUSEEVENTF_LEFTUP);
}

void PressKey(WORD virtualKey) {
    INPUT key = MakeKey(virtualKey, 0);
    ::SendInput(1, &key, sizeof key);
}

void ReleaseKey(WORD virtualKey) {
    INPUT key = MakeKey(virtualKey, KEYEVENTF_KEYUP);
    ::SendInput(1, &key, sizeof key);
}

void TypeKey(WORD virtualKey) {
    PressKey(virtualKey);
    ReleaseKey(virtualKey);
}

}  // namespace StandIn
