#pragma once

#include "host/images/image_header.h"
#include "host/program/caller_path.h"

#include <span>

namespace StandIn {

/// Whether the result is toned into a picture, which takes far more memory than the merge, or written as its radiance.
enum class MergeOutput { TonedPicture, Radiance };

/// Throws BadInput, which names the first file, for a bracket that needs more memory than the process could ever be
/// given, before any of it is decoded.
void CheckBracketFits(std::span<const ImageHeader> headers, const CallerPath& first, MergeOutput output);

}  // namespace StandIn
