#pragma once

#include "engine/response/exposure_profile.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <cstdint>
#include <vector>

namespace Project {

/// The luminance of a small copy of one source, in 8-bit levels: what the source is measured and sampled by.
class PLevelImage {
public:
    struct Measurement {
        LevelRange usable;
        /// The share of the pixels that lie at usable levels.
        float score;
    };

    /// `copy` has 8-bit or 16-bit samples.
    explicit PLevelImage(const Orvix::CBasicPixmap& copy);

    Measurement MeasureImage() const;
    /// One sample for the block at every `stride`-th pixel; none when the image is smaller than a block.
    /// `previous` holds the samples of the exposure before this one, and is empty for the first.
    BlockSamples SampleImage(int stride, LevelRange usable, const BlockSamples& previous) const;

private:
    enum class Texture { Allowed, Refused };

    Orvix::IntPoint PlaceBlock(int pixel) const;
    std::uint8_t SampleBlock(Orvix::IntPoint topLeft, LevelRange usable, Texture texture) const;
    int GetPixelCount() const { return static_cast<int>(fLevels.size()); }

    Orvix::IntPoint fSize;
    std::vector<std::uint8_t> fLevels;
};

}  // namespace Project
