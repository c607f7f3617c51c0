#pragma once

#include "host/images/float_map.h"

namespace StandIn {

/// How much linear red, green and blue each weigh in a luminance: the sRGB primaries'.
inline constexpr float kLumaRed = 0.2126f;
inline constexpr float kLumaGreen = 0.7152f;
inline constexpr float kLumaBlue = 0.0722f;

constexpr float GetLuminance(float red, float green, float blue) {
    return kLumaRed * red + kLumaGreen * green + kLumaBlue * blue;
}

constexpr float GetLuminance(const Radiance& radiance) {
    return GetLuminance(radiance[0], radiance[1], radiance[2]);
}

}  // namespace StandIn
