/*
 * Reduces an image to 8-bit luminance levels, finds which of them are usable and samples the mean
 * levels of its blocks. The constructor fills the array of levels that the other methods only
 * read. MeasureImage derives the usable range from a histogram; SampleImage takes such a range,
 * with the samples of a previous image, and tries one block per stride of pixels. Samples of two
 * images match by index only where size and stride are the same.
 */
#include "engine/response/level_image.h"

#include "engine/histogram/luminance.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Project {
namespace {

using LevelCounts = std::array<int, kLevelCount>;

// The usable levels leave out the darkest and the brightest 0.2 percent of the pixels, within limits, and a margin.
constexpr int kPixelsPerTailPixel = 500;
constexpr int kDarkTailLimit = 25;
constexpr int kBrightTailLimit = 232;
constexpr int kDarkMargin = 2;
constexpr int kBrightMargin = 4;

constexpr int kBlockSide = 8;
constexpr int kBlockArea = kBlockSide * kBlockSide;
/// The largest variance over mean of a block that counts as flat.
constexpr double kFlatDispersion = 0.3;

constexpr int DivideRounding(int dividend, int divisor) {
    return (dividend + divisor / 2) / divisor;
}

int ReduceDeepLevel(int deepLevel) {
    // Clamping first keeps samples above white at kMaxLevel, so that the result fits a byte.
    return DivideRounding(std::min(deepLevel, kMaxDeepLevel) * kMaxLevel, kMaxDeepLevel);
}

/// Clipped pixels pile up at the two ends, where they would be taken for the whole tail.
void CutClippingSpikes(LevelCounts& counts) {
    counts[0] = std::min(counts[0], counts[1]);
    counts[kMaxLevel] = std::min(counts[kMaxLevel], counts[kMaxLevel - 1]);
}

LevelRange FindUsableLevels(const LevelCounts& counts) {
    const int tail = DivideRounding(std::reduce(counts.begin(), counts.end()), kPixelsPerTailPixel);
    int low = 0;
    // With 100000 pixels counted the tail is 200: if levels 0 to 2 hold 50, 80 and 90, the rest
    // falls to 150, 70 and -20, low stops at 3, and the range begins at 5. A tail of 0 leaves just
    // the margin.
    for (int rest = tail; low < kDarkTailLimit && rest > 0; ++low) {
        rest -= counts[low];
    }
    int high = kMaxLevel;
    for (int rest = tail; high > kBrightTailLimit && rest > 0; --high) {
        rest -= counts[high];
    }
    return {low + kDarkMargin, high - kBrightMargin};
}

}  // namespace

PLevelImage::PLevelImage(const Orvix::CBasicPixmap& copy) : fSize(copy.GetSize()) {
    fLevels.reserve(copy.GetPixelCount());
    if (DepthOfBits(copy.GetBitsPerSample()) == SampleDepth::Sixteen) {
        ForEachLuminance<std::uint16_t, double>(copy, [this](double luminance) {
            fLevels.push_back(static_cast<std::uint8_t>(ReduceDeepLevel(static_cast<int>(luminance))));
        });
    } else {
        ForEachLuminance<std::uint8_t, double>(
            copy, [this](double luminance) { fLevels.push_back(static_cast<std::uint8_t>(luminance)); });
    }
}

PLevelImage::Measurement PLevelImage::MeasureImage() const {
    LevelCounts counts{};
    for (const std::uint8_t level : fLevels) {
        ++counts[level];
    }
    CutClippingSpikes(counts);

    const LevelRange usable = FindUsableLevels(counts);
    const int usableCount = std::reduce(counts.begin() + usable.low, counts.begin() + usable.high + 1);
    return {usable, static_cast<float>(usableCount) / static_cast<float>(GetPixelCount())};
}

BlockSamples PLevelImage::SampleImage(int stride, LevelRange usable, const BlockSamples& previous) const {
    if (fSize.x < kBlockSide || fSize.y < kBlockSide) return {};

    BlockSamples samples(GetPixelCount() / stride);
    for (int k = 0; k < std::ssize(samples); ++k) {
        // A textured block is accepted only where the previous image gave a sample at the same
        // index.
        const bool foundFlatBefore = k < std::ssize(previous) && previous[k] != kUnusableSample;
        samples[k] = SampleBlock(PlaceBlock(k * stride), usable, foundFlatBefore ? Texture::Allowed : Texture::Refused);
    }
    return samples;
}

/// Moves up until a block's worth of whole rows follows the pixel, then left until the block fits.
Orvix::IntPoint PLevelImage::PlaceBlock(int pixel) const {
    // In an image of 100 x 50, lastStart is 4200: pixel 4950 moves up eight rows to 4150, which
    // gives x 50 and y 41.
    const int lastStart = GetPixelCount() - kBlockSide * fSize.x;
    while (pixel > lastStart && pixel >= fSize.x) {
        pixel -= fSize.x;
    }
    return {std::min(pixel % fSize.x, fSize.x - kBlockSide), pixel / fSize.x};
}

std::uint8_t PLevelImage::SampleBlock(Orvix::IntPoint topLeft, LevelRange usable, Texture texture) const {
    int sum = 0;
    int sumOfSquares = 0;
    for (int y = topLeft.y; y < topLeft.y + kBlockSide; ++y) {
        for (int x = topLeft.x; x < topLeft.x + kBlockSide; ++x) {
            const int level = fLevels[y * fSize.x + x];
            if (!usable.Contains(level)) return kUnusableSample;
            sum += level;
            sumOfSquares += level * level;
        }
    }
    // Variance over mean, without computing the variance. Half the pixels at 100 and half at 110
    // give 25 / 105, about 0.24, which is flat; 100 and 112 give 36 / 106, about 0.34, which is
    // not. The sum must not be 0, so the usable range has to begin above level 0.
    const double dispersion = static_cast<double>(sumOfSquares) / sum - static_cast<double>(sum) / kBlockArea;
    if (texture == Texture::Refused && dispersion > kFlatDispersion) return kUnusableSample;
    return static_cast<std::uint8_t>(DivideRounding(sum, kBlockArea));
}

}  // namespace Project
