#pragma once

#include "host/images/image.h"
#include "host/images/picture_rows.h"

#include <memory>
#include <span>

namespace StandIn {

/// A picture as it goes to a file: the samples of each pixel side by side, top row first, at the host's levels
/// (16-bit white is 32768). A new picture's samples are unset, and the system gives their memory only as they are
/// written, so that a picture that is filled late costs nothing before.
class Picture {
public:
    /// Throws Failure for a side that is not within 1 to ImageFormat::kMaxSide.
    explicit Picture(const ImageFormat& format);
    /// The same pixels.
    static Picture FromImage(const Image& image);

    const ImageFormat& GetFormat() const { return fFormat; }
    std::size_t GetRowSampleCount() const {
        return static_cast<std::size_t>(fFormat.width) * fFormat.GetChannelCount();
    }

    /// Its rows, copied from it. Borrows the picture.
    PictureRows GetRows() const;

    /// Calls `visit` with all the samples as a span of std::uint8_t or of std::uint16_t.
    auto VisitSamples(auto&& visit) {
        return fFormat.depth == Depth::Bits8 ? visit(std::span{f8.get(), GetSampleCount()})
                                             : visit(std::span{f16.get(), GetSampleCount()});
    }
    auto VisitSamples(auto&& visit) const {
        return fFormat.depth == Depth::Bits8 ? visit(std::span<const std::uint8_t>{f8.get(), GetSampleCount()})
                                             : visit(std::span<const std::uint16_t>{f16.get(), GetSampleCount()});
    }

private:
    std::size_t GetSampleCount() const { return GetRowSampleCount() * fFormat.height; }

    ImageFormat fFormat;
    /// Only the one of the picture's depth is set.
    std::unique_ptr<std::uint8_t[]> f8;
    std::unique_ptr<std::uint16_t[]> f16;
};

}  // namespace StandIn
