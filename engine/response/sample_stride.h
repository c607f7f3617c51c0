#pragma once

#include "core/geometry/point.h"

#include <optional>

namespace Project {

// A stride counts pixels in row order. One that nearly divides the width lines its samples up in a few columns.

/// The stride that spreads about 600 samples evenly over an image; at least 1.
int ChooseSampleStride(Orvix::IntPoint size);

/// Among the strides within `tolerance`, a share, of `wanted`: the one whose samples form the most even lattice.
/// Nothing when all of them crowd their samples together.
std::optional<int> FindSampleStride(Orvix::IntPoint size, int wanted, double tolerance);

}  // namespace Project
