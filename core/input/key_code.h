#pragma once

#include <cstdint>

namespace Orvix {

/// The framework's own numbering of keys. A shifted symbol has a code of its own, on the key that types it.
// clang-format off
enum class KeyCode : std::uint32_t {
    None = 0, Space, Backspace, Tab, Return,
    A = 10, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1 = 40, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Exclamation = 50, At, NumberSign, Dollar, Percent, Circumflex, Ampersand, Asterisk, LeftParen, RightParen,
    Grave = 60, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Comma, Period, Slash,
    Tilde = 80, Underscore, Plus, LeftBrace, RightBrace, Bar, Colon, Quote, Less, Greater, Question,
    Escape = 99, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, PrintScreen, ScrollLock, Pause,
    Insert = 130, Delete, Home, End, PageUp, PageDown,
    Left = 140, Right, Up, Down,
    Pad1 = 150, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9, Pad0,
    PadDecimal = 160, PadAdd, PadSubtract, PadMultiply, PadDivide, PadEquals, NumLock, PadEnter,
};
// clang-format on

inline constexpr std::uint32_t kNoVirtualKey = 255;

/// kNoVirtualKey for a code that has no key here.
std::uint32_t KeyCodeToVirtualKey(KeyCode code);

}  // namespace Orvix
