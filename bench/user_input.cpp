#include "bench/user_input.h"

#include <optional>

namespace StandIn {
namespace {

/// For this long after a move, Wine answers for the pointer from memory instead of asking the display server.
constexpr ULONGLONG kPointerMemoryMilliseconds = 100;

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
