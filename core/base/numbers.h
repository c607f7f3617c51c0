#pragma once

#include <cmath>
#include <numbers>

namespace Orvix {

constexpr double GetPi() {
    return std::numbers::pi;
}

constexpr double RadiansToDegrees(double radians) {
    return radians * 180 / GetPi();
}

constexpr double DegreesToRadians(double degrees) {
    return degrees / 180 * GetPi();
}

/// How the framework turns a double into a whole number of pixels.
inline double RoundHalfAwayFromZero(double value) {
    return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

/// std::floor as a function whose address may be taken.
inline double FloorValue(double value) {
    return std::floor(value);
}

}  // namespace Orvix
