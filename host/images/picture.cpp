#include "host/images/picture.h"

namespace StandIn {

Picture::Picture(const ImageFormat& format) : fFormat(format) {
    format.CheckSides();
    if (format.depth == Depth::Bits8) {
        f8 = std::make_unique_for_overwrite<std::uint8_t[]>(GetSampleCount());
    } else {
        f16 = std::make_unique_for_overwrite<std::uint16_t[]>(GetSampleCount());
    }
}

Picture Picture::FromImage(const Image& image) {
    Picture picture{image.GetFormat()};
    const int channelCount = image.GetFormat().GetChannelCount();
    picture.VisitSamples([&]<class Sample>(std::span<Sample> samples) {
        for (int channel = 0; channel < channelCount; ++channel) {
            image.VisitPlane(channel, [&](auto plane) {
                for (std::size_t pixel = 0; pixel < plane.size(); ++pixel)
                    samples[pixel * channelCount + channel] = static_cast<Sample>(plane[pixel]);
            });
        }
    });
    return picture;
}

}  // namespace StandIn
