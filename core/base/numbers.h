#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// Whole numbers of 32 bits that cannot overflow: what lies beyond their range becomes its nearest end.

constexpr std::int32_t SaturateToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// Truncates toward zero; what is no number gives 0.
inline std::int32_t SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

constexpr std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(std::int64_t{a} + b);
}

constexpr std::int32_t SaturatingProduct(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(std::int64_t{a} * b);
}

/// std::floor as a function whose address may be taken.
inline double FloorValue(double value) {
    return std::floor(value);
}

}  // namespace Orvix
