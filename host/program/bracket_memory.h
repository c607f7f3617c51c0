#pragma once

#include "host/images/image_header.h"
#include "host/program/caller_path.h"

#include <span>

namespace StandIn {

/// Throws BadInput, which names the first file, for a bracket that needs more memory than the process could ever be
/// given, before any of it is decoded.
void CheckBracketFits(std::span<const ImageHeader> headers, const CallerPath& first);

}  // namespace StandIn
