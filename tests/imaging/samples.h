#pragma once

#include "imaging/pixmaps/memory_pixmap.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Orvix {

/// A pixmap with the given planes, each listed row by row. Its rows are padded, so a kernel must mind the row bytes.
template <class Sample>
CMemoryPixmap MakePixmap(IntPoint size, std::initializer_list<std::vector<Sample>> planes) {
    constexpr int kRowAlignment = 32;
    CMemoryPixmap pixmap{sizeof(Sample) * CHAR_BIT, size, static_cast<int>(planes.size()), kRowAlignment};
    int plane = 0;
    for (const std::vector<Sample>& samples : planes) {
        for (int y = 0; y < size.y; ++y) {
            std::copy_n(&samples.at(y * size.x), size.x, pixmap.GetRow<Sample>(plane, y).begin());
        }
        ++plane;
    }
    return pixmap;
}

template <class Sample>
std::vector<Sample> ReadPlane(const CPixelBuffer& buffer, int plane = 0) {
    std::vector<Sample> samples;
    for (int y = 0; y < buffer.GetHeight(); ++y) {
        std::ranges::copy(buffer.GetRow<Sample>(plane, y), std::back_inserter(samples));
    }
    return samples;
}

template <class Sample>
std::vector<Sample> ReadPlane(const CBasicPixmap& pixmap, int plane = 0) {
    return ReadPlane<Sample>(pixmap.GetBuffer(), plane);
}

}  // namespace Orvix
