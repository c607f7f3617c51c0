#pragma once

#include "host/program/options.h"

namespace StandIn {

/// Throws BadInput, before any work, when a file that the run may write would land on one of the images or on
/// another file that it writes: by the same spelling, through a symbolic link, or as a hard link to the same file.
/// The result counts as both files that its depth may turn it into, since the dialog can change the depth.
void CheckFileClashes(const Options& options);

}  // namespace StandIn
