#pragma once

#include <span>

namespace StandIn {

/// Smooths `values` (width times height, top row first) in place along the image's rows and columns, as far as
/// `spatialRadius` pixels but hardly across a step larger than `rangeSigma` in the guide. The guide is the image
/// as it was before the call. Recursive: the cost is the same whatever the radius.
void SmoothPreservingEdges(std::span<float> values, std::span<const float> guide, int width, int height,
                           float spatialRadius, float rangeSigma);

}  // namespace StandIn
