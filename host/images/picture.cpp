/*
 * Holds interleaved samples in one of two buffers, chosen by depth. FromImage fills them from an
 * image's separate planes, and GetRows hands them on through a callback that copies ranges of
 * rows.
 */
#include "host/images/picture.h"

#include "host/system/failure.h"

#include <algorithm>
#include <type_traits>

namespace StandIn {

Picture::Picture(const ImageFormat& format) : fFormat(format) {
    // Comes before the allocation, whose size is the product of the sides.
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
                // With 3 channels, the green of pixel 2 goes to sample 2 * 3 + 1 = 7.
                for (std::size_t pixel = 0; pixel < plane.size(); ++pixel)
                    samples[pixel * channelCount + channel] = static_cast<Sample>(plane[pixel]);
            });
        }
    });
    return picture;
}

// The callback keeps a pointer to this object, so the picture must neither be moved nor destroyed
// while the rows are in use.
PictureRows Picture::GetRows() const {
    return {fFormat, [this](int first, int last, RowSamples rows) {
                std::visit(
                    [&]<class Sample>(std::span<Sample> destination) {
                        VisitSamples([&]<class Stored>(std::span<const Stored> samples) {
                            if constexpr (std::is_same_v<Sample, Stored>) {
                                const std::size_t rowSize = GetRowSampleCount();
                                // Rows 2 up to 5 of 100 RGB pixels are 900 samples, from sample
                                // 600 on.
                                std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(first * rowSize),
                                            (last - first) * rowSize, destination.begin());
                            } else {
                                throw Failure{"the rows asked for are not of the picture's depth"};
                            }
                        });
                    },
                    rows);
            }};
}

}  // namespace StandIn
