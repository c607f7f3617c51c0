// Real input, through the system: the asynchronous key state changes and the messages are queued.
#pragma once

#include "core/base/scope_exit.h"
#include "core/platform/win32.h"

namespace Orvix {

/// Holds a key down until the result is destroyed. Under Wine, moving the pointer releases it early.
inline auto HoldKey(WORD virtualKey) {
    const auto send = [virtualKey](DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki = {virtualKey, static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)), flags, 0, 0};
        ::SendInput(1, &input, sizeof input);
    };
    send(0);
    return ScopeExit{[send] { send(KEYEVENTF_KEYUP); }};
}

/// Holds a mouse button down until the result is destroyed. `press` is MOUSEEVENTF_LEFTDOWN or one of its siblings.
inline auto HoldButton(DWORD press) {
    const auto send = [](DWORD flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    };
    static_assert(MOUSEEVENTF_LEFTUP == MOUSEEVENTF_LEFTDOWN << 1);
    send(press);
    return ScopeExit{[send, press] { send(press << 1); }};
}

}  // namespace Orvix
