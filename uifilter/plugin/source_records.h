// The source records of a run, taken together.
#pragma once

#include "engine/sources/piece.h"

#include <span>
#include <string_view>
#include <vector>

namespace Project {

/// One for each line, an empty one too. A line feed at the end adds none.
std::vector<LXPiece> ParseSourceRecords(std::string_view text);

/// Whether the records fail to tell how the exposures differ: one has no exposure value, or all have the same.
bool NeedsManualExposure(std::span<const LXPiece> sources);

/// Brightest first. Equal ones keep their order.
void SortSourcesByEV(std::span<LXPiece> sources);
/// That of the middle source, or of the darker of two. The sources are sorted, and there is one at least.
double ChooseReferenceEV(std::span<const LXPiece> sources);

}  // namespace Project
