/*
 * Moves one channel's pixels between an image and a plug-in's memory. ReadPixels checks both
 * sides, then either copies rows or averages source pixels into destination pixels, in bands of
 * rows that may run on several threads. WritePixels goes the other way, pixel by pixel and without
 * scaling. In both, the memory's first sample belongs to the top left of the requested area, not
 * of the whole image.
 */
#include "host/images/pixel_transfer.h"

#include "host/images/area_sums.h"
#include "host/system/bands.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace StandIn {
namespace {

using Lumetra::PixelMemory;
using Lumetra::Rect32;
using Lumetra::Scaling;

// Widened before subtracting, since the sides of a rectangle from a plug-in may lie further apart
// than 32 bits can hold.
std::int64_t GetWidth(const Rect32& rect) {
    return std::int64_t{rect.right} - rect.left;
}

std::int64_t GetHeight(const Rect32& rect) {
    return std::int64_t{rect.bottom} - rect.top;
}

// Both sides of the part must be at least 1, so an empty or inverted rectangle fails even where it
// lies inside.
bool IsFilledPartOf(const Rect32& part, const Rect32& whole) {
    return whole.left <= part.left && part.left < part.right && part.right <= whole.right &&  //
           whole.top <= part.top && part.top < part.bottom && part.bottom <= whole.bottom;
}

Rect32 GetBounds(const Image& image) {
    // The order is top, left, bottom, right, so the height comes before the width.
    return {0, 0, image.GetFormat().height, image.GetFormat().width};
}

/// The plug-in's plane. Its samples need not be aligned.
class Memory {
public:
    explicit Memory(const PixelMemory& memory) : fMemory(memory) {}

    // Must hold before any sample is located: Locate works in whole bytes, and Load and Store know
    // just the two depths.
    bool IsValid() const {
        return fMemory.data && (GetDepth() == Depth::Bits8 || GetDepth() == Depth::Bits16) && fMemory.bitOffset == 0 &&
               fMemory.sampleBits >= fMemory.depth && fMemory.sampleBits % CHAR_BIT == 0 &&
               fMemory.rowBits % CHAR_BIT == 0;
    }
    Depth GetDepth() const { return Depth{fMemory.depth}; }
    bool IsPacked() const { return fMemory.sampleBits == fMemory.depth; }

    // Steps may exceed the sample's size: with 48 bits from sample to sample, x = 2 lies 12 bytes
    // into its row.
    std::uint8_t* Locate(std::int64_t x, std::int64_t y) const {
        return static_cast<std::uint8_t*>(fMemory.data) + y * (fMemory.rowBits / CHAR_BIT) +
               x * (fMemory.sampleBits / CHAR_BIT);
    }
    std::uint16_t Load(std::int64_t x, std::int64_t y) const {
        std::uint16_t level = *Locate(x, y);
        // Copied bytewise because a 16-bit sample may lie at an odd address; at 8 bits the one
        // byte read above is the level.
        if (GetDepth() == Depth::Bits16) std::memcpy(&level, Locate(x, y), sizeof level);
        return level;
    }
    void Store(std::int64_t x, std::int64_t y, std::uint16_t level) const {
        if (GetDepth() == Depth::Bits16) {
            std::memcpy(Locate(x, y), &level, sizeof level);
        } else {
            *Locate(x, y) = static_cast<std::uint8_t>(level);
        }
    }

private:
    PixelMemory fMemory;
};

/// Divides many numbers by one, above 1, by multiplying them with its reciprocal. That is rounded up and has 64
/// significant bits, which makes every quotient exact while the dividend and half the divisor stay below 2^63.
class Divisor {
public:
    // For 3 the shift is 1 and the reciprocal 2^65 / 3, rounded up. The shift keeps 2^shift below
    // the value, so that the reciprocal fits in 64 bits.
    explicit Divisor(std::uint64_t value)
        : fHalf(value / 2),
          fShift(std::bit_width(value - 1) - 1),
          fReciprocal(static_cast<std::uint64_t>((Wide{1} << (kWordBits + fShift)) / value + 1)) {}

    std::uint64_t DivideRounding(std::uint64_t dividend) const {
        // Adding half the divisor rounds to the nearest: 7 by 3 becomes 8 / 3, giving 2, and 8 by
        // 3 becomes 9 / 3, giving 3.
        return static_cast<std::uint64_t>(Wide{dividend + fHalf} * fReciprocal >> kWordBits) >> fShift;
    }

private:
    using Wide = unsigned __int128;
    static constexpr int kWordBits = 64;

    std::uint64_t fHalf;
    int fShift;
    std::uint64_t fReciprocal;
};

/// Too little work to share among threads: samples read from the source, or bytes copied.
constexpr std::size_t kLeastSamplesPerBand = std::size_t{1} << 16;

/// `area` counts from the destination's top left, as `topLeft` is the source's. Bands of rows are averaged on all
/// cores, each summing its columns from its own first row.
template <class Sample>
[[gnu::flatten]] void Average(const Sample* topLeft, const ImageFormat& format, const Axis& across, const Axis& down,
                              const Rect32& area, const Memory& memory) {
    const std::uint64_t white = GetWhiteLevel(memory.GetDepth());
    // The sum that a wholly white destination pixel reaches. Dividing by it after multiplying with
    // the memory's white averages and changes the depth in one step, with one rounding.
    const Divisor sumOfWhite{across.sourceSize * down.sourceSize * GetWhiteLevel(format.depth)};
    const ColumnWeights weights{across, static_cast<std::size_t>(area.left), static_cast<std::size_t>(GetWidth(area))};
    // Estimates the source samples behind one destination row. Scaling 3000 rows to 1000 at a
    // width of 4000 gives 4000 * (3 + 1) = 16000, hence 4 rows as the least for a band.
    const std::size_t samplesPerRow =
        static_cast<std::size_t>(format.width) * (down.sourceSize / down.destinationSize + 1);
    ForEachBand(static_cast<std::size_t>(GetHeight(area)), kLeastSamplesPerBand / samplesPerRow,
                [&](std::size_t first, std::size_t last) {
                    // Each band has its own running sums, starting at its first row within the
                    // whole destination. SumNextRow is given no row number, so it must be called
                    // once for each row, in order.
                    ColumnSums<Sample> columns{topLeft, static_cast<std::size_t>(format.width), across, down,
                                               static_cast<std::size_t>(area.top) + first};
                    for (std::size_t y = first; y < last; ++y) {
                        weights.SumAcross(columns.SumNextRow(), [=](std::size_t x, std::uint64_t sum) {
                            memory.Store(
                                x, y,
                                static_cast<std::uint16_t>(std::min(sumOfWhite.DivideRounding(sum * white), white)));
                        });
                    }
                });
}

template <class Sample>
void CopyRows(const Sample* topLeft, std::size_t stride, const Rect32& area, const Memory& memory) {
    // Memory is packed here, so a row is one unbroken run of bytes.
    const std::size_t rowBytes = GetWidth(area) * sizeof(Sample);
    ForEachBand(static_cast<std::size_t>(GetHeight(area)), kLeastSamplesPerBand / rowBytes,
                [&](std::size_t first, std::size_t last) {
                    for (std::size_t y = first; y < last; ++y) {
                        // Source and destination have equal sizes here, so the area's offsets
                        // apply to the source unchanged.
                        std::memcpy(memory.Locate(0, y), topLeft + (area.top + y) * stride + area.left, rowBytes);
                    }
                });
}

}  // namespace

bool ReadPixels(const Image& image, int channel, const Scaling& scaling, const Rect32& area,
                const PixelMemory& pixelMemory) {
    const auto& [source, destination] = scaling;
    const Memory memory{pixelMemory};
    // On failure nothing has been written to the memory. The limit on the destination's sides also
    // keeps the 32-bit differences below from overflowing.
    if (!memory.IsValid() || !IsFilledPartOf(source, GetBounds(image)) || !IsFilledPartOf(area, destination) ||
        std::max(GetWidth(destination), GetHeight(destination)) > ImageFormat::kMaxSide) {
        return false;
    }

    // Made relative to the destination: if that starts at left 100, an area from 130 starts at 30.
    const Rect32 part{area.top - destination.top, area.left - destination.left, area.bottom - destination.top,
                      area.right - destination.left};
    const Axis across{static_cast<std::uint64_t>(GetWidth(source)), static_cast<std::uint64_t>(GetWidth(destination))};
    const Axis down{static_cast<std::uint64_t>(GetHeight(source)), static_cast<std::uint64_t>(GetHeight(destination))};
    const ImageFormat& format = image.GetFormat();
    // Equal sizes suffice, whatever the two positions. Samples of another depth or with gaps
    // between them go through Average even at the same size.
    const bool isCopy = across.sourceSize == across.destinationSize && down.sourceSize == down.destinationSize &&
                        memory.GetDepth() == format.depth && memory.IsPacked();

    image.VisitPlane(channel, [&](auto plane) {
        const auto* topLeft = &plane[image.GetIndex(scaling.source.left, scaling.source.top)];
        if (isCopy) {
            CopyRows(topLeft, format.width, part, memory);
        } else {
            Average(topLeft, format, across, down, part, memory);
        }
    });
    return true;
}

// Here the area is in the image's own coordinates, and it is checked whole before the first level
// is set, so a refused call leaves the image as it was.
bool WritePixels(Image& image, int channel, const Rect32& area, const PixelMemory& pixelMemory) {
    const Memory memory{pixelMemory};
    if (!memory.IsValid() || !IsFilledPartOf(area, GetBounds(image))) return false;

    const int fromWhite = GetWhiteLevel(memory.GetDepth());
    const int toWhite = GetWhiteLevel(image.GetFormat().depth);
    for (int y = 0; y < GetHeight(area); ++y) {
        for (int x = 0; x < GetWidth(area); ++x) {
            // Load allows for gaps between samples, and each level is rescaled from the memory's
            // white to the image's, as their depths may differ.
            image.SetLevel(area.left + x, area.top + y, channel, RescaleLevel(memory.Load(x, y), fromWhite, toWhite));
        }
    }
    return true;
}

}  // namespace StandIn
