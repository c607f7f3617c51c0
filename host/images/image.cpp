/*
 * Stores an image's samples in one vector, plane after plane, of the width that its depth needs,
 * and turns a pixel and a channel into a place in it.
 */
#include "host/images/image.h"

#include "host/system/failure.h"

#include <algorithm>
#include <string>

namespace StandIn {

void ImageFormat::CheckSides() const {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide)
        throw Failure{"each side must have 1 to " + std::to_string(kMaxSide) + " pixels; resize it"};
}

Image::Image(const ImageFormat& format, Fill fill) : fFormat(format) {
    format.CheckSides();
    // The variant starts with 8-bit samples, its first alternative, so a deep image switches
    // before the visit below sizes the vector.
    if (format.depth == Depth::Bits16) fSamples = Samples<std::uint16_t>{};
    std::visit(
        [&](auto& all) {
            const std::size_t size = GetPlaneSize() * format.GetChannelCount();
            if (fill == Fill::Black) {
                all.resize(size, 0);
            } else {
                // Makes the samples through Allocator::construct without a value, which leaves
                // them unset.
                all.resize(size);
            }
        },
        fSamples);
}

int Image::GetLevel(int x, int y, int channel) const {
    return VisitPlane(channel, [&](auto plane) -> int { return plane[GetIndex(x, y)]; });
}

void Image::SetLevel(int x, int y, int channel, int level) {
    VisitPlane(channel,
               [&]<class Sample>(std::span<Sample> plane) { plane[GetIndex(x, y)] = static_cast<Sample>(level); });
}

}  // namespace StandIn
