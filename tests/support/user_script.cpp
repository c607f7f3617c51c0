#include "tests/support/user_script.h"

#include "tests/support/held_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace Orvix {
namespace {

constexpr std::chrono::seconds kPatience{40};
/// For this long after a move, Wine answers for the pointer from memory instead of asking the display server.
constexpr ULONGLONG kPointerMemoryMilliseconds = 100;

UserScript* gCurrentScript = nullptr;

std::vector<WORD> GetHeldModifiers() {
    constexpr WORD kModifiers[] = {VK_CONTROL, VK_MENU, VK_SHIFT, VK_SPACE};
    std::vector<WORD> held;
    std::ranges::copy_if(kModifiers, std::back_inserter(held), [](WORD key) { return gKeysSentDown[key]; });
    return held;
}

/// Whenever the pointer enters a window, the display server tells the state of its own keyboard, on which nothing is
/// held, and Wine believes it. True when a key had to go down again.
bool RestoreModifiers() {
    bool anyLost = false;
    for (const WORD key : GetHeldModifiers()) {
        if (::GetAsyncKeyState(key) < 0) continue;
        SendKey(key, Stroke::Down);
        anyLost = true;
    }
    return anyLost;
}

/// With modifiers held it blocks until they are safe, so that no loop sees the move without them.
void MovePointer(IntPoint point) {
    ::SetCursorPos(point.x, point.y);
    if (GetHeldModifiers().empty()) return;

    for (const UserStep answer = AwaitDisplay(); !answer.fCondition();) {
        ::Sleep(USER_TIMER_MINIMUM);
    }
    // Takes in the display server's events without dispatching any.
    ::GetQueueStatus(QS_ALLINPUT);
    RestoreModifiers();
}

void SendCharacter(wchar_t character) {
    for (const DWORD stroke : {0, KEYEVENTF_KEYUP}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE | stroke;
        ::SendInput(1, &input, sizeof input);
    }
}

void TypeCharacter(wchar_t character) {
    constexpr BYTE kWithShift = 0x1;
    const SHORT keys = ::VkKeyScanW(character);
    if (HIBYTE(keys) > kWithShift) return SendCharacter(character);

    const bool shifted = HIBYTE(keys) == kWithShift;
    if (shifted) SendKey(VK_SHIFT, Stroke::Down);
    SendKey(LOBYTE(keys), Stroke::Down);
    SendKey(LOBYTE(keys), Stroke::Up);
    if (shifted) SendKey(VK_SHIFT, Stroke::Up);
}

}  // namespace

UserScript::UserScript(std::initializer_list<UserStep> steps)
    : fSteps(steps),
      fWatchdog(kPatience),
      fCurrent(gCurrentScript, this),
      fTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
    if (!fSteps.empty()) fWatchdog.Watch("at the user's step in", fSteps.front().fPlace);
}

UserScript::UserScript(std::function<std::optional<UserStep>()> next)
    : fNext(std::move(next)),
      fWatchdog(kPatience),
      fCurrent(gCurrentScript, this),
      fTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
    MakeStep();
    if (!fSteps.empty()) fWatchdog.Watch("at the user's step in", fSteps.front().fPlace);
}

UserScript::~UserScript() {
    ::KillTimer(nullptr, fTimer);
    EXPECT_EQ(fSteps.size(), 0u) << "steps of the user's were left";
}

void CALLBACK UserScript::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) noexcept {
    if (gCurrentScript && gCurrentScript->fTimer == timer) gCurrentScript->TakeStep();
}

void UserScript::TakeStep() {
    if (RestoreModifiers()) return;
    fDone = fSteps.empty();
    if (fDone || (fSteps.front().fCondition && !fSteps.front().fCondition())) return;

    const UserStep step = std::move(fSteps.front());
    fSteps.pop_front();
    MakeStep();
    if (fSteps.empty()) {
        fWatchdog.Watch("after the user's last step, in", step.fPlace);
    } else {
        fWatchdog.Watch("at the user's step in", fSteps.front().fPlace);
    }
    if (step.fAction) step.fAction();
}

void UserScript::MakeStep() {
    if (!fSteps.empty() || !fNext) return;
    if (std::optional<UserStep> step = fNext()) {
        fSteps.push_back(std::move(*step));
    } else {
        fNext = nullptr;
    }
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
        if (!std::exchange(moved, true)) MovePointer(point);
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

UserStep TypeText(std::wstring text) {
    return [text = std::move(text)] { std::ranges::for_each(text, TypeCharacter); };
}

}  // namespace Orvix
