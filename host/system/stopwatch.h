/*
 * Measures elapsed seconds on the steady clock, so changes to the system time cannot distort it.
 */
#pragma once

#include <chrono>

namespace StandIn {

/// Runs from its construction.
class Stopwatch {
public:
    double GetSeconds() const { return std::chrono::duration<double>{Clock::now() - fStart}.count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point fStart = Clock::now();
};

}  // namespace StandIn
