#pragma once

#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// A key and the character that it stands for.
struct CKeyInfo {
    /// Looks up whichever of the two the message does not carry. All zero for a message that is no key message.
    static CKeyInfo FromNative(UINT message, WPARAM key, LPARAM keyData);

    bool IsFunctionKey() const;
    bool IsLeftOrRight() const;
    bool IsUpOrDown() const;
    bool IsArrowKey() const { return IsLeftOrRight() || IsUpOrDown(); }

    bool IsControlChar() const;
    bool IsPrintable() const { return !IsControlChar(); }
    bool IsDigit() const;
    /// A full stop or the user's decimal separator.
    bool IsDecimalPoint() const;
    // Ctrl+M, Ctrl+C and Ctrl+[ type the same characters as these keys, and do not count.
    bool IsEnter() const;
    bool IsEscape() const;

    friend constexpr bool operator==(CKeyInfo, CKeyInfo) = default;

    std::uint32_t fVirtualKey = 0;
    char32_t fCharacter = 0;
};

}  // namespace Orvix
