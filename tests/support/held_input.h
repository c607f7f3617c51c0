// Real input, through the system: the asynchronous key state changes and the messages are queued.
#pragma once

#include "core/base/scope_exit.h"
#include "core/platform/win32.h"

#include <bitset>

namespace Orvix {

enum class Stroke { Down, Up };

/// By virtual key: those that SendKey has pressed and not released.
inline constinit std::bitset<256> gKeysSentDown;

inline void SendKey(WORD virtualKey, Stroke stroke) {
    gKeysSentDown.set(virtualKey, stroke == Stroke::Down);
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = stroke == Stroke::Up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

/// `press` is MOUSEEVENTF_LEFTDOWN or one of its siblings.
inline void SendButton(DWORD press, Stroke stroke) {
    static_assert(MOUSEEVENTF_LEFTUP == MOUSEEVENTF_LEFTDOWN << 1);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = stroke == Stroke::Up ? press << 1 : press;
    ::SendInput(1, &input, sizeof input);
}

/// A press or release of the button at `point`, in screen coordinates, in one input with the move there, so that its
/// message carries the point. The thread of a window tells the system of the pointer as the display server reports it,
/// late at times: until a window of another thread has caught up with a move, the pointer is taken to lie where it was
/// before, and a press without a point of its own lands there.
inline INPUT MakeButtonInputAt(DWORD press, Stroke stroke, POINT point) {
    // In 65536ths of the main screen, rounded up, so that the system's rounding down gives the pixel back.
    const auto toAbsolute = [](LONG coordinate, int span) {
        return static_cast<LONG>((static_cast<long long>(coordinate) * 65536 + span - 1) / span);
    };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = toAbsolute(point.x, ::GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = toAbsolute(point.y, ::GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | (stroke == Stroke::Up ? press << 1 : press);
    return input;
}

inline void SendButtonAt(DWORD press, Stroke stroke, POINT point) {
    INPUT input = MakeButtonInputAt(press, stroke, point);
    ::SendInput(1, &input, sizeof input);
}

/// Holds a key down until the result is destroyed. Under Wine, a move outside a UserScript releases it early.
inline auto HoldKey(WORD virtualKey) {
    SendKey(virtualKey, Stroke::Down);
    return ScopeExit{[virtualKey] { SendKey(virtualKey, Stroke::Up); }};
}

/// Holds a mouse button down until the result is destroyed.
inline auto HoldButton(DWORD press) {
    SendButton(press, Stroke::Down);
    return ScopeExit{[press] { SendButton(press, Stroke::Up); }};
}

}  // namespace Orvix
