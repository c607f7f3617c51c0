#include "host/images/image.h"

#include "host/system/failure.h"

#include <algorithm>
#include <string>

namespace StandIn {

Image::Image(const ImageFormat& format) : fFormat(format) {
    if (std::min(format.width, format.height) < 1 || std::max(format.width, format.height) > ImageFormat::kMaxSide) {
        throw Failure{"each side must have 1 to " + std::to_string(ImageFormat::kMaxSide) + " pixels; resize it"};
    }
    if (format.depth == Depth::Bits16) fSamples = std::vector<std::uint16_t>{};
    std::visit([&](auto& all) { all.resize(GetPlaneSize() * format.GetChannelCount()); }, fSamples);
}

int Image::GetLevel(int x, int y, int channel) const {
    return VisitPlane(channel, [&](auto plane) -> int { return plane[GetIndex(x, y)]; });
}

void Image::SetLevel(int x, int y, int channel, int level) {
    VisitPlane(channel,
               [&]<class Sample>(std::span<Sample> plane) { plane[GetIndex(x, y)] = static_cast<Sample>(level); });
}

}  // namespace StandIn
