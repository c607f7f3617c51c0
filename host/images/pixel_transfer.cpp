#include "host/images/pixel_transfer.h"

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <numeric>

namespace StandIn {
namespace {

using Lumetra::PixelMemory;
using Lumetra::Rect32;
using Lumetra::Scaling;

std::int64_t GetWidth(const Rect32& rect) {
    return std::int64_t{rect.right} - rect.left;
}

std::int64_t GetHeight(const Rect32& rect) {
    return std::int64_t{rect.bottom} - rect.top;
}

bool IsFilledPartOf(const Rect32& part, const Rect32& whole) {
    return whole.left <= part.left && part.left < part.right && part.right <= whole.right &&  //
           whole.top <= part.top && part.top < part.bottom && part.bottom <= whole.bottom;
}

Rect32 GetBounds(const Image& image) {
    return {0, 0, image.GetFormat().height, image.GetFormat().width};
}

/// The plug-in's plane. Its samples need not be aligned.
class Memory {
public:
    explicit Memory(const PixelMemory& memory) : fMemory(memory) {}

    bool IsValid() const {
        return fMemory.data && (GetDepth() == Depth::Bits8 || GetDepth() == Depth::Bits16) && fMemory.bitOffset == 0 &&
               fMemory.sampleBits >= fMemory.depth && fMemory.sampleBits % CHAR_BIT == 0 &&
               fMemory.rowBits % CHAR_BIT == 0;
    }
    Depth GetDepth() const { return Depth{fMemory.depth}; }
    bool IsPacked() const { return fMemory.sampleBits == fMemory.depth; }

    std::uint8_t* Locate(std::int64_t x, std::int64_t y) const {
        return static_cast<std::uint8_t*>(fMemory.data) + y * (fMemory.rowBits / CHAR_BIT) +
               x * (fMemory.sampleBits / CHAR_BIT);
    }
    std::uint16_t Load(std::int64_t x, std::int64_t y) const {
        std::uint16_t level = *Locate(x, y);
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

/// One direction of a scaling, measured in units so small that every edge falls on a whole one.
struct Axis {
    /// Where a destination pixel begins: `units` into source pixel `index`.
    struct Edge {
        std::size_t index;
        std::uint64_t units;
    };

    /// The units in a destination pixel.
    std::uint64_t sourceSize;
    /// The units in a source pixel.
    std::uint64_t destinationSize;

    Edge GetEdge(std::uint64_t pixel) const {
        return {pixel * sourceSize / destinationSize, pixel * sourceSize % destinationSize};
    }
};

/// Neighbouring source rows that a destination row covers equally, few enough to be summed in 16 bits.
template <class Sample>
struct RowGroup {
    static constexpr std::size_t kMaxCount = UINT16_MAX / std::numeric_limits<Sample>::max();

    const Sample* first;
    std::size_t count;
    /// The units covered of each. Those of all a destination row's groups add up to at most ImageFormat::kMaxSide.
    std::uint16_t weight;
};

template <class Sample>
void ListCoveredRows(const Sample* topLeft, std::size_t stride, const Axis& axis, std::uint64_t y,
                     std::vector<RowGroup<Sample>>& groups) {
    groups.clear();
    Axis::Edge edge = axis.GetEdge(y);
    for (std::uint64_t remaining = axis.sourceSize; remaining > 0; edge = {edge.index + 1, 0}) {
        const auto weight = static_cast<std::uint16_t>(std::min(remaining, axis.destinationSize - edge.units));
        if (groups.empty() || groups.back().weight != weight || groups.back().count == RowGroup<Sample>::kMaxCount) {
            groups.push_back({topLeft + edge.index * stride, 0, weight});
        }
        ++groups.back().count;
        remaining -= weight;
    }
}

constexpr std::size_t kLanes = sizeof(__m128i) / sizeof(std::uint16_t);

__m128i LoadLanes(const std::uint8_t* samples) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i_u*>(samples)), _mm_setzero_si128());
}

__m128i LoadLanes(const std::uint16_t* samples) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(samples));
}

/// The weighted sums of kLanes columns.
struct LaneSums {
    __m128i left = _mm_setzero_si128();
    __m128i right = _mm_setzero_si128();

    void Add(__m128i samples, __m128i weight) {
        const __m128i low = _mm_mullo_epi16(samples, weight);
        const __m128i high = _mm_mulhi_epu16(samples, weight);
        left = _mm_add_epi32(left, _mm_unpacklo_epi16(low, high));
        right = _mm_add_epi32(right, _mm_unpackhi_epi16(low, high));
    }
    void Store(std::uint32_t* sums) const {
        _mm_storeu_si128(reinterpret_cast<__m128i_u*>(sums), left);
        _mm_storeu_si128(reinterpret_cast<__m128i_u*>(sums + kLanes / 2), right);
    }
};

template <class Sample>
void SumDown(std::span<const RowGroup<Sample>> groups, std::size_t stride, std::span<std::uint32_t> sums) {
    std::size_t x = 0;
    for (; x + 2 * kLanes <= sums.size(); x += 2 * kLanes) {
        LaneSums left;
        LaneSums right;
        for (const RowGroup<Sample>& group : groups) {
            __m128i leftSamples = _mm_setzero_si128();
            __m128i rightSamples = _mm_setzero_si128();
            for (std::size_t row = 0; row < group.count; ++row) {
                const Sample* const samples = group.first + row * stride + x;
                leftSamples = _mm_add_epi16(leftSamples, LoadLanes(samples));
                rightSamples = _mm_add_epi16(rightSamples, LoadLanes(samples + kLanes));
            }
            const __m128i weight = _mm_set1_epi16(static_cast<short>(group.weight));
            left.Add(leftSamples, weight);
            right.Add(rightSamples, weight);
        }
        left.Store(&sums[x]);
        right.Store(&sums[x + kLanes]);
    }
    for (; x < sums.size(); ++x) {
        sums[x] = 0;
        for (const RowGroup<Sample>& group : groups) {
            for (std::size_t row = 0; row < group.count; ++row) {
                sums[x] += std::uint32_t{group.first[row * stride + x]} * group.weight;
            }
        }
    }
}

/// Sums a row of column sums across the destination's pixels.
class RowAccumulator {
public:
    RowAccumulator(const Axis& axis, std::uint64_t first, std::size_t count)
        : fAxis(axis), fColumns(axis.sourceSize + 1), fBefore(axis.sourceSize + 1) {
        for (std::size_t x = 0; x <= count; ++x) {
            fEdges.push_back(axis.GetEdge(first + x));
        }
    }

    std::span<std::uint32_t> GetColumns() { return {fColumns.data(), fAxis.sourceSize}; }

    /// Calls `take` with each destination pixel's index and sum.
    void SumAcross(auto take) {
        std::exclusive_scan(fColumns.begin(), fColumns.end(), fBefore.begin(), std::uint64_t{0});
        const auto sumUpTo = [before = fBefore.data(), columns = fColumns.data(),
                              units = fAxis.destinationSize](const Axis::Edge& edge) {
            return before[edge.index] * units + columns[edge.index] * edge.units;
        };
        const std::span edges{fEdges};
        std::uint64_t left = sumUpTo(edges[0]);
        for (std::size_t x = 1; x < edges.size(); ++x) {
            const std::uint64_t right = sumUpTo(edges[x]);
            take(x - 1, static_cast<std::int64_t>(right - left));
            left = right;
        }
    }

private:
    Axis fAxis;
    std::vector<Axis::Edge> fEdges;
    // Both have a place more than there are columns, for the last edge.
    std::vector<std::uint32_t> fColumns;
    std::vector<std::uint64_t> fBefore;
};

/// `area` counts from the destination's top left, as `topLeft` is the source's.
template <class Sample>
void Average(const Sample* topLeft, const ImageFormat& format, const Axis& across, const Axis& down, const Rect32& area,
             const Memory& memory) {
    const double white = GetWhiteLevel(memory.GetDepth());
    const double sumOfWhite = static_cast<double>(across.sourceSize * down.sourceSize) * GetWhiteLevel(format.depth);

    RowAccumulator accumulator{across, static_cast<std::uint64_t>(area.left), static_cast<std::size_t>(GetWidth(area))};
    std::vector<RowGroup<Sample>> rows;
    for (int y = 0; y < GetHeight(area); ++y) {
        ListCoveredRows(topLeft, format.width, down, area.top + y, rows);
        SumDown<Sample>(rows, format.width, accumulator.GetColumns());
        accumulator.SumAcross([=](std::size_t x, std::int64_t sum) {
            const double level = std::min(static_cast<double>(sum) * white / sumOfWhite, white);
            memory.Store(x, y, static_cast<std::uint16_t>(level + 0.5));
        });
    }
}

template <class Sample>
void CopyRows(const Sample* topLeft, std::size_t stride, const Rect32& area, const Memory& memory) {
    for (int y = 0; y < GetHeight(area); ++y) {
        std::memcpy(memory.Locate(0, y), topLeft + (area.top + y) * stride + area.left,
                    GetWidth(area) * sizeof(Sample));
    }
}

}  // namespace

bool ReadPixels(const Image& image, int channel, const Scaling& scaling, const Rect32& area,
                const PixelMemory& pixelMemory) {
    const auto& [source, destination] = scaling;
    const Memory memory{pixelMemory};
    if (!memory.IsValid() || !IsFilledPartOf(source, GetBounds(image)) || !IsFilledPartOf(area, destination) ||
        std::max(GetWidth(destination), GetHeight(destination)) > ImageFormat::kMaxSide) {
        return false;
    }

    const Rect32 part{area.top - destination.top, area.left - destination.left, area.bottom - destination.top,
                      area.right - destination.left};
    const Axis across{static_cast<std::uint64_t>(GetWidth(source)), static_cast<std::uint64_t>(GetWidth(destination))};
    const Axis down{static_cast<std::uint64_t>(GetHeight(source)), static_cast<std::uint64_t>(GetHeight(destination))};
    const ImageFormat& format = image.GetFormat();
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

bool WritePixels(Image& image, int channel, const Rect32& area, const PixelMemory& pixelMemory) {
    const Memory memory{pixelMemory};
    if (!memory.IsValid() || !IsFilledPartOf(area, GetBounds(image))) return false;

    const int fromWhite = GetWhiteLevel(memory.GetDepth());
    const int toWhite = GetWhiteLevel(image.GetFormat().depth);
    for (int y = 0; y < GetHeight(area); ++y) {
        for (int x = 0; x < GetWidth(area); ++x) {
            image.SetLevel(area.left + x, area.top + y, channel, RescaleLevel(memory.Load(x, y), fromWhite, toWhite));
        }
    }
    return true;
}

}  // namespace StandIn
