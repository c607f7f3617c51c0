#pragma once

#include "engine/response/levels.h"

#include <cstdint>
#include <vector>

namespace Project {

/// The mean levels of an image's blocks. Sample k is the same block in every image of a bracket.
using BlockSamples = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kUnusableSample = 0;

/// All that the fit and the merge know of one source besides its pixels.
struct ExposureProfile {
    int source = 0;
    /// In stops above the reference exposure.
    float exposureValue = 0;
    LevelRange usable;
    /// The share of the pixels that lie at usable levels.
    float score = 0;
    BlockSamples samples;
};

}  // namespace Project
