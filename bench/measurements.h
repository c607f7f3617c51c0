#pragma once

#include "core/host_interface/entry.h"
#include "host/session/command.h"

#include <cstdint>

namespace StandIn {

/// The least that any merge must do: copy every source once and write a file of the result's size, a band at a time.
/// In seconds.
double TimeFloor(const Command& command);

struct RunSeconds {
    double prepare = 0;
    double start = 0;
};

/// Throws Failure when the run does, here and below.
RunSeconds TimeRun(Lumetra::EntryPoint& plugin, const Command& command);

/// The most memory that a run has committed on top of what the host had, in bytes. It is looked at whenever the plug-in
/// calls the host, as it does for every copy and every band.
std::int64_t MeasurePeakMemory(Lumetra::EntryPoint& plugin, const Command& command);

}  // namespace StandIn
