// Every time in the framework is a double in seconds, on the clock that stamps the native messages.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Orvix {

inline constexpr double kMillisecondsPerSecond = 1000;

constexpr double MillisecondsToSeconds(std::uint32_t milliseconds) {
    return milliseconds / kMillisecondsPerSecond;
}

/// Rounds down, and keeps the result within what `Integer` can hold.
template <std::unsigned_integral Integer = std::uint32_t>
constexpr Integer SecondsToMilliseconds(double seconds) {
    constexpr Integer kLongest = std::numeric_limits<Integer>::max();
    const double milliseconds = std::max(0.0, seconds * kMillisecondsPerSecond);
    return milliseconds < static_cast<double>(kLongest) ? static_cast<Integer>(milliseconds) : kLongest;
}

double GetTickTime();
double GetDoubleClickSeconds();
double GetCaretBlinkSeconds();

void SleepFor(double seconds);

}  // namespace Orvix
