#pragma once

#include "core/host_interface/entry.h"
#include "host/session/command.h"

namespace StandIn {

/// Runs `command` through the merge dialog a few times, as its user would work it with the mouse and the keyboard, and
/// prints how long the dialog takes to open, to merge again after a source's use box is ticked and to tone again after
/// a slider is dragged, each also as a multiple of `plainStart`, the seconds of a Start without the dialog. Then how
/// much of a core it takes while it waits, and how often resizing, zooming and panning it merged or toned again.
/// Throws Failure when the dialog does not answer as its user expects.
void PrintDialogTimings(Lumetra::EntryPoint& plugin, const Command& command, double plainStart);

}  // namespace StandIn
