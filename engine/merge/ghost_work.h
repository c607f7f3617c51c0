#pragma once

#include "engine/merge/ghost_regions.h"
#include "engine/merge/judged_rows.h"

#include <vector>

namespace Project {

/// The working rows of ghost removal: for each image, the factor that its own samples give each pixel, the share of its
/// span by which its light shifts, and where it shows a ghost. Whoever merges band after band keeps one, so that the
/// rows are not made anew, megabytes at a time, for every few rows merged, and the shares of the rows around the last
/// rows merged are not judged again when the next merge goes on from them.
struct PGhostWork {
    std::vector<std::vector<float>> factors;
    std::vector<std::vector<float>> shares;
    std::vector<std::vector<float>> ghosts;
    PGhostRegions regions;
    PJudgedRows judged;
};

}  // namespace Project
