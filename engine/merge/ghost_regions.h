#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Project {

/// How far beyond a pixel the decision whether it shows a ghost looks, in pixels: two for the neighbourhood that it is
/// judged over and two for the widening.
inline constexpr int kGhostRegionReach = 4;

/// The shares of a span by which an image's light shifts, in sixty-fourths: the whole span.
inline constexpr int kGhostWholeSpan = 64;
/// Where, over the square around a pixel, the shares average more than this either way, the pixel is a ghost.
inline constexpr int kGhostShiftedShare = kGhostWholeSpan / 2;
/// Of the square that a pixel is judged over.
inline constexpr int kGhostSquareSide = 5;
/// What a pixel's share counts for at most either way: so much that a line a pixel wide across the square, as frames
/// that stand a fraction of a pixel apart show along a sharp edge, brings its mean no farther than a ghost's.
inline constexpr int kGhostMostShare = kGhostShiftedShare * kGhostSquareSide;

/// Where an image shows a ghost, decided over each pixel's neighbourhood rather than in the noise of its own samples.
/// A ghost is a thing, not a speckle: where, over the 5 x 5 square around a pixel, the image's light lies on average
/// more than half of the way from what a still scene shows to the end of what it may show, the pixel is a ghost. That
/// fills a figure whose pixels now and then happen to agree, leaves alone the isolated pixels that noise takes beyond
/// their spans, and takes in the blurred edge of what moved. The regions are then widened by two pixels: the squares
/// that straddle a figure's edge hold too little of it to tell, and what lies behind it would otherwise ring it. Keeps
/// its working rows from one call to the next.
class PGhostRegions {
public:
    /// Sets `ghosts`, rows of `width` pixels laid out as the `rows` rows of `shares`, to 1 where a pixel is a ghost and
    /// 0 elsewhere, in its rows from `first` up to `end`, from the `shares` that PGhostReference::ComputeShift gives
    /// each pixel; its other rows are left as they are. Beyond the first and last rows of shares nothing is known: a
    /// pixel within kGhostRegionReach of them is decided rightly only where they are the picture's.
    void Find(std::span<const float> shares, int width, int rows, int first, int end, std::span<float> ghosts);

private:
    /// A row of whole shares, between zeros as wide as the square's reach.
    std::vector<std::int16_t> fPadded;
    /// By pixel: the sum of the shares over its row's pixels within the square.
    std::vector<std::int16_t> fAcross;
    /// By column: the sum over the rows of the square, and the square's width there.
    std::vector<std::int16_t> fDown;
    std::vector<std::int16_t> fColumns;
    /// By pixel, in rows with a zero on either side: 1 where its square shifts too far.
    std::vector<std::int16_t> fJudged;
    /// By pixel: how many of those lie beside it in its row, in the rows that have any.
    std::vector<std::int16_t> fBeside;
    /// By row: whether any of its squares shifts too far.
    std::vector<bool> fShifted;
};

}  // namespace Project
