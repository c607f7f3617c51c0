/*
 * Turns a picture into quantised blocks, one list per component. The grid of each component is
 * laid out first, from the number of interleaved units that cover the picture. Bands of unit rows
 * then convert their pixels to brightness and colour differences in a buffer of their own, average
 * them down to the component's resolution, and transform and quantise them into their places.
 * Brightness comes first throughout, since a component's index also selects its converted plane.
 */
#include "bench/jpeg/component_blocks.h"

#include "bench/jpeg/forward_dct.h"
#include "host/system/bands.h"
#include "host/system/failure.h"

#include <algorithm>

namespace StandIn {
namespace {

constexpr float kMiddleLevel = 128;
/// The weights of red, green and blue in brightness and in the two colour differences, as the usual interchange
/// format has them.
constexpr float kLuma[] = {0.299f, 0.587f, 0.114f};
// Each of these two rows of weights sums to 0, so a pixel with equal red, green and blue gives
// differences of 0. They are centred already, which is why only brightness has the middle level
// taken off.
constexpr float kBlueDifference[] = {-0.168736f, -0.331264f, 0.5f};
constexpr float kRedDifference[] = {0.5f, -0.418688f, -0.081312f};
/// Components are numbered from 1 in their order, brightness first, as decoders that guess the colours from the ids
/// expect.
constexpr int kFirstId = 1;
constexpr int kHalvedFactor = 2;

// The values serve as indices, both into the converted planes and into the list of components, so
// their order must match the order in which the components are added.
enum class Channel { Y, Cb, Cr };

// Rounds up, for a value of 0 or more and a positive divisor: 20 pixels in units of 16 give (20 +
// 15) / 16 = 2.
int CeilDivide(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

/// The brightness and colour differences of the pixels of some rows, less the middle level, at full resolution and
/// over the whole width of the interleaved units; past the picture's edges its last pixels are repeated.
class ConvertedRows {
public:
    // Keeps a reference to the image and pointers into its planes, so the image must outlive this
    // object and keep its pixels in place. The width must be a whole number of units and the row
    // count one unit's height, since GetSamples reads whole blocks without checking the bounds.
    ConvertedRows(const Image& image, int paddedWidth, int rowCount)
        : fImage(image), fWidth(paddedWidth), fRowCount(rowCount) {
        const int channelCount = image.GetFormat().GetChannelCount();
        for (int channel = 0; channel < channelCount; ++channel) {
            image.VisitPlane(channel, [&]<class Sample>(std::span<const Sample> plane) {
                if constexpr (std::is_same_v<Sample, std::uint8_t>) {
                    fPlanes[channel] = plane.data();
                } else {
                    // Compiled for every other sample type, but reached only when the plane really
                    // holds one.
                    throw Failure{"a JPEG file holds 8-bit pixels only"};
                }
            });
        }
        for (auto& values : fValues)
            values.resize(static_cast<std::size_t>(fWidth) * rowCount);
    }

    // Refills the buffer with the rows from `top` on, replacing those of the unit row before, so
    // GetSamples must be done with them by then.
    void Convert(int top) {
        const ImageFormat& format = fImage.GetFormat();
        for (int row = 0; row < fRowCount; ++row) {
            // Clamping repeats the bottom row: in a picture 10 pixels high, buffer rows 10 to 15
            // all read row 9. The columns are clamped likewise below.
            const std::size_t source = fImage.GetIndex(0, std::min(top + row, format.height - 1));
            float* const y = &fValues[0][static_cast<std::size_t>(row) * fWidth];
            float* const cb = &fValues[1][static_cast<std::size_t>(row) * fWidth];
            float* const cr = &fValues[2][static_cast<std::size_t>(row) * fWidth];
            for (int x = 0; x < fWidth; ++x) {
                const std::size_t at = source + std::min(x, format.width - 1);
                // Grey fills the first plane only; the other two keep the zeros they were created
                // with, and no component reads them.
                if (format.colors == Colors::Gray) {
                    y[x] = fPlanes[0][at] - kMiddleLevel;
                    continue;
                }
                const float r = fPlanes[0][at];
                const float g = fPlanes[1][at];
                const float b = fPlanes[2][at];
                y[x] = kLuma[0] * r + kLuma[1] * g + kLuma[2] * b - kMiddleLevel;
                cb[x] = kBlueDifference[0] * r + kBlueDifference[1] * g + kBlueDifference[2] * b;
                cr[x] = kRedDifference[0] * r + kRedDifference[1] * g + kRedDifference[2] * b;
            }
        }
    }

    /// The block whose top left sample is at (`left`, `top`) in units of `factor` pixels, each sample the mean of
    /// `factor` x `factor` pixels.
    JpegSamples GetSamples(Channel channel, int left, int top, int factor) const {
        // `top` counts from the first converted row, not from the top of the picture. With a
        // factor of 2 and `left` 8, the first sample is the mean of columns 16 and 17 in two
        // neighbouring rows.
        const std::vector<float>& values = fValues[static_cast<int>(channel)];
        JpegSamples samples{};
        const float share = 1.0f / static_cast<float>(factor * factor);
        for (int y = 0; y < kJpegBlockSide; ++y) {
            for (int x = 0; x < kJpegBlockSide; ++x) {
                float sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    const std::size_t row = static_cast<std::size_t>((top + y) * factor + dy) * fWidth;
                    for (int dx = 0; dx < factor; ++dx)
                        sum += values[row + (left + x) * factor + dx];
                }
                samples[y * kJpegBlockSide + x] = sum * share;
            }
        }
        return samples;
    }

private:
    const Image& fImage;
    int fWidth;
    int fRowCount;
    std::array<const std::uint8_t*, 3> fPlanes{};
    std::array<std::vector<float>, 3> fValues;
};

}  // namespace

std::vector<JpegComponent> MakeJpegComponents(const Image& image, JpegSampling sampling, const JpegSteps& lumaSteps,
                                              const JpegSteps& chromaSteps) {
    const ImageFormat& format = image.GetFormat();
    const bool isGray = format.colors == Colors::Gray;
    // Grey has nothing to halve, so it takes units of a single block whatever sampling is asked
    // for.
    const int largest = !isGray && sampling == JpegSampling::Halved ? kHalvedFactor : 1;
    const int unitSide = kJpegBlockSide * largest;
    // A halved picture of 20 x 10 pixels has units of 16, so 2 across and 1 down. Brightness then
    // stores 4 x 2 blocks, of which 3 x 2 are its own; each colour difference stores 2 x 1, all
    // its own.
    const int unitColumns = CeilDivide(format.width, unitSide);
    const int unitRows = CeilDivide(format.height, unitSide);

    std::vector<JpegComponent> components;
    const auto add = [&](JpegPlane plane, int factor) {
        // A component of fewer samples than the picture has pixels covers it with `largest / factor` pixels each.
        const int pixelsPerSample = largest / factor;
        const int ownBlockSide = kJpegBlockSide * pixelsPerSample;
        components.push_back(
            {.id = kFirstId + static_cast<int>(components.size()),
             .plane = plane,
             .factor = factor,
             .ownColumns = CeilDivide(format.width, ownBlockSide),
             .ownRows = CeilDivide(format.height, ownBlockSide),
             .columns = unitColumns * factor,
             .rows = unitRows * factor,
             .blocks = std::vector<JpegBlock>(static_cast<std::size_t>(unitColumns) * factor * unitRows * factor)});
    };
    // The order sets the ids, which follow the length of the list, and decides which converted
    // plane each component reads.
    add(JpegPlane::Luma, largest);
    if (!isGray) {
        add(JpegPlane::Chroma, 1);
        add(JpegPlane::Chroma, 1);
    }

    // All blocks are allocated before this point and a band writes only those of its own unit
    // rows, so bands that do not overlap need no lock between them.
    ForEachBand(static_cast<std::size_t>(unitRows), 1, [&](std::size_t first, std::size_t last) {
        ConvertedRows rows{image, unitColumns * unitSide, unitSide};
        for (std::size_t unitRow = first; unitRow < last; ++unitRow) {
            rows.Convert(static_cast<int>(unitRow) * unitSide);
            for (std::size_t c = 0; c < components.size(); ++c) {
                JpegComponent& component = components[c];
                const int pixelsPerSample = largest / component.factor;
                const JpegSteps& steps = component.plane == JpegPlane::Luma ? lumaSteps : chromaSteps;
                for (int blockRow = 0; blockRow < component.factor; ++blockRow) {
                    const int row = static_cast<int>(unitRow) * component.factor + blockRow;
                    for (int column = 0; column < component.columns; ++column) {
                        const JpegSamples samples = rows.GetSamples(static_cast<Channel>(c), column * kJpegBlockSide,
                                                                    blockRow * kJpegBlockSide, pixelsPerSample);
                        component.blocks[static_cast<std::size_t>(row) * component.columns + column] =
                            TransformAndQuantise(samples, steps);
                    }
                }
            }
        }
    });
    return components;
}

}  // namespace StandIn
