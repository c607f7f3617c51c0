#pragma once

#include <cmath>
#include <concepts>

namespace StandIn {

/// The sRGB display value, from 0 to 1, of a linear light from 0 to 1, in the precision of the caller's type.
template <std::floating_point Number>
Number EncodeSrgb(Number linear) {
    if (linear <= Number(0.0031308)) return Number(12.92) * linear;
    return Number(1.055) * std::pow(linear, Number(1) / Number(2.4)) - Number(0.055);
}

}  // namespace StandIn
