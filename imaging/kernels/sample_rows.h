#pragma once

#include "imaging/pixmaps/pixel_buffer.h"

#include <cstdint>

namespace Orvix {

/// Calls `kernel(samples, plane, y)` for each row of each plane, from the top down.
template <class Sample, class Kernel>
void ForEachRowOf(const CPixelBuffer& buffer, Kernel kernel) {
    for (int plane = 0; plane < buffer.GetPlaneCount(); ++plane) {
        for (int y = 0; y < buffer.GetHeight(); ++y) {
            kernel(buffer.GetRow<Sample>(plane, y), plane, y);
        }
    }
}

/// The same with the unsigned type that is as wide as the buffer's samples. Nothing happens at other depths.
template <class Kernel>
void ForEachRow(const CPixelBuffer& buffer, Kernel kernel) {
    switch (buffer.GetBitsPerSample()) {
        case 8: return ForEachRowOf<std::uint8_t>(buffer, kernel);
        case 16: return ForEachRowOf<std::uint16_t>(buffer, kernel);
        case 32: return ForEachRowOf<std::uint32_t>(buffer, kernel);
    }
}

}  // namespace Orvix
