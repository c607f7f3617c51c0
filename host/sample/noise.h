#pragma once

#include <cstdint>
#include <initializer_list>

namespace StandIn {

/// A hash in which every bit of the number counts.
constexpr std::uint32_t Scramble(std::uint32_t number) {
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
    for (const int shift : {15, 13, 16}) {
        number = (number + 1) * kGoldenRatio;
        number ^= number >> shift;
    }
    return number;
}

/// From 0 to 1.
constexpr float ToFraction(std::uint32_t bits) {
    return static_cast<float>(bits) / static_cast<float>(UINT32_MAX);
}

/// 0 up to `from`, 1 from `to` on, and an S-curve between. `to` may be the smaller.
float Ease(float from, float to, float value);

/// Smooth bumps about one unit wide, with `octaves` - 1 ever finer layers on them. Within -1 to 1.
float GetBumps(float x, float y, int octaves);

}  // namespace StandIn
