// The processor time that the process has spent, for tests that bound the work a call does: a busy machine stretches
// the clock on the wall around a call, but not the work in it.
#pragma once

#include <chrono>

namespace Orvix {

/// The user and kernel time of all the process's threads so far. It moves in steps of the system's tick, some
/// milliseconds.
std::chrono::duration<double> GetProcessorTime();

}  // namespace Orvix
