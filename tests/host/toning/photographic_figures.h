#pragma once

// What a photographer judges in a toned picture beside the photographs it was merged from: whether bright colours keep
// their saturation, whether the brightest things keep their detail, whether shadows that a photograph shows are kept,
// and how bright the picture is as a whole. Shared by the toning's tests and the figures tool.

#include "core/host_interface/toning_suite.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace StandIn {

/// An 8-bit picture: red, green and blue side by side, top row first.
struct LevelPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

struct PhotographicFigures {
    /// Of the 16 x 16 blocks that are coloured (saturation above 0.3) in the brightest photograph that shows all their
    /// samples within levels 20 to 235: the saturation of the block's mean colour in the picture over that in the
    /// photograph, its median and its 10th percentile.
    double saturationMedian = 0;
    double saturationLow = 0;
    std::size_t colouredBlocks = 0;
    /// Of the blocks whose mean luma in the picture is 200 or more: the spread (standard deviation) of their luma over
    /// that in the photograph that shows them best, the brightest with 98 % of the block's samples at or below 245;
    /// its 10th percentile.
    double spreadLow = 0;
    std::size_t brightBlocks = 0;
    /// The share of the pixels that the brightest photograph shows with every channel at 30 or above, and that the
    /// picture takes to a luma of 8 or below.
    double crushedShare = 0;
    /// The median luma of the picture.
    double medianLevel = 0;
};

/// The settings as the merge dialog opens, at which the figures are judged: the radius is 3 % of the shorter side.
Lumetra::ToningParams MakeDialogDefaults(int width, int height);

/// `photographs` are the size of `picture`, in any order; an empty list gives only the median level.
PhotographicFigures MeasurePhotographically(const LevelPicture& picture, const std::vector<LevelPicture>& photographs);

}  // namespace StandIn
