#pragma once

#include <array>
#include <cstdint>

namespace Orvix {

inline constexpr int kPatternSize = 8;

/// Eight rows of eight pixels, from the top; the most significant bit is the leftmost pixel.
/// A set bit paints in the colour, a clear bit in white.
struct Pattern {
    std::array<std::uint8_t, kPatternSize> rows;

    friend constexpr bool operator==(const Pattern&, const Pattern&) = default;
};

inline constexpr Pattern kSolidPattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
inline constexpr Pattern kCheckerPattern{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};

}  // namespace Orvix
