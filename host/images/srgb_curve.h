#pragma once

#include <cmath>
#include <concepts>

namespace StandIn {

/// The sRGB curve: a short straight foot, then light = ((value + offset) / (1 + offset))^exponent.
inline constexpr double kSrgbOffset = 0.055;
inline constexpr double kSrgbExponent = 2.4;
inline constexpr double kSrgbFootSlope = 12.92;
/// Where the foot ends, in linear light and in display values.
inline constexpr double kSrgbLinearFootEnd = 0.0031308;
inline constexpr double kSrgbEncodedFootEnd = 0.04045;

/// The sRGB display value, from 0 to 1, of a linear light from 0 to 1, in the precision of the caller's type.
template <std::floating_point Number>
Number EncodeSrgb(Number linear) {
    if (linear <= Number(kSrgbLinearFootEnd)) return Number(kSrgbFootSlope) * linear;
    return Number(1 + kSrgbOffset) * std::pow(linear, Number(1) / Number(kSrgbExponent)) - Number(kSrgbOffset);
}

/// The linear light, from 0 to 1, of an sRGB display value from 0 to 1.
template <std::floating_point Number>
Number DecodeSrgb(Number encoded) {
    if (encoded <= Number(kSrgbEncodedFootEnd)) return encoded / Number(kSrgbFootSlope);
    return std::pow((encoded + Number(kSrgbOffset)) / Number(1 + kSrgbOffset), Number(kSrgbExponent));
}

/// How many stops the light changes for a stop of display value, above the foot: exponent x / (x + offset).
template <std::floating_point Number>
Number GetSrgbStopsOfLightPerStop(Number encoded) {
    return Number(kSrgbExponent) * encoded / (encoded + Number(kSrgbOffset));
}

}  // namespace StandIn
