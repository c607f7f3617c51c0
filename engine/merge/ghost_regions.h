#pragma once

#include <span>

namespace Project {

/// How far beyond a pixel the decision whether it shows a ghost looks, in pixels: two for the neighbourhood that it is
/// judged over and one for the widening.
inline constexpr int kGhostRegionReach = 3;

/// What each pixel's own samples tell of an image against the reference, for rows of pixels one after another, as
/// PGhostReference::ComputeShift gives it.
struct JudgedPixels {
    std::span<const float> shifts;
    std::span<const float> brighterSpans;
    std::span<const float> darkerSpans;
};

/// Where an image shows a ghost, decided over each pixel's neighbourhood rather than in the noise of its own samples.
/// A ghost is a thing, not a speckle: where, over the 5 x 5 square around a pixel, the image's light lies on average
/// more than half of the way from what a still scene shows to the end of what it may show, the pixel is a ghost. That
/// fills a figure whose pixels now and then happen to agree, leaves alone the isolated pixels that noise takes beyond
/// their spans, and takes in the blurred edge of what moved; the regions are then widened by a pixel. `ghosts` is set,
/// for the `rows` rows of `width` pixels of `judged`, to 1 where a pixel is a ghost and 0 elsewhere. Beyond the first
/// and last rows nothing is known: a pixel within kGhostRegionReach of them is decided rightly only where they are the
/// picture's.
void FindGhostRegions(const JudgedPixels& judged, int width, int rows, std::span<float> ghosts);

}  // namespace Project
