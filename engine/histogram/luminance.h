#pragma once

#include "imaging/pixmaps/basic_pixmap.h"

namespace Project {

inline constexpr int kRgbChannelCount = 3;

/// Whether the first planes are red, green and blue rather than one grey. A further plane is never colour.
inline bool IsRgb(const Orvix::CPixmap& image) {
    return image.GetPlaneCount() >= kRgbChannelCount;
}

/// Computed in the precision of `Real`.
template <class Real>
Real GetLuminance(Real red, Real green, Real blue) {
    return Real(0.3) * red + Real(0.59) * green + Real(0.11) * blue;
}

/// Calls `visit` with the luminance of each pixel, in row order. A grey pixel is its own luminance.
template <class Sample, class Real = Sample, class Visitor>
void ForEachLuminance(const Orvix::CBasicPixmap& image, Visitor visit) {
    for (int y = 0; y < image.GetHeight(); ++y) {
        if (IsRgb(image)) {
            const auto red = image.GetRow<Sample>(0, y);
            const auto green = image.GetRow<Sample>(1, y);
            const auto blue = image.GetRow<Sample>(2, y);
            for (std::size_t x = 0; x < red.size(); ++x) {
                visit(GetLuminance<Real>(red[x], green[x], blue[x]));
            }
        } else {
            for (const Real grey : image.GetRow<Sample>(0, y)) {
                visit(grey);
            }
        }
    }
}

}  // namespace Project
