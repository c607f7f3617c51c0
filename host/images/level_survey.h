#pragma once

#include "host/images/image.h"

#include <algorithm>
#include <cmath>

namespace StandIn {

/// The luma of a pixel's levels, from 0 to 1 of white.
double GetLuma(const Image& image, int x, int y);

/// Calls `visit(x, y)` for about `count` pixels on an even grid, each with a neighbour to its right.
void ForEachGridPixel(const ImageFormat& format, double count, auto&& visit) {
    const double pixelCount = static_cast<double>(format.width) * format.height;
    const int stride = std::max(1, static_cast<int>(std::sqrt(pixelCount / count)));
    for (int y = stride / 2; y < format.height; y += stride)
        for (int x = stride / 2; x + 1 < format.width; x += stride)
            visit(x, y);
}

/// The mean luma of a few thousand pixels, from 0 to 1: which of two photographs of one scene is the brighter.
double GetMeanLuma(const Image& image);

}  // namespace StandIn
