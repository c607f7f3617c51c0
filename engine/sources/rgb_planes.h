#pragma once

#include "engine/histogram/luminance.h"

#include <array>

namespace Project {

/// Where the samples of red, green and blue begin. A grey image has the same plane three times.
template <class Sample>
using RgbPlanes = std::array<Sample*, kRgbChannelCount>;

/// From a row on. The samples are const when the pixmap is.
template <class Sample, class Pixmap>
auto GetPlanes(Pixmap& pixmap, int y = 0) {
    const auto plane = [&](int index) { return pixmap.template GetRow<Sample>(IsRgb(pixmap) ? index : 0, y).data(); };
    return std::array{plane(0), plane(1), plane(2)};
}

}  // namespace Project
