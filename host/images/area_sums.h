#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace StandIn {

// The exact sum of the samples under each pixel of a scaled plane, in two steps: down each column, and then across.

/// One direction of a scaling, measured in units so small that every edge falls on a whole one.
/// Neither size is above ImageFormat::kMaxSide.
struct Axis {
    /// The units in a destination pixel.
    std::size_t sourceSize;
    /// The units in a source pixel.
    std::size_t destinationSize;

    std::size_t GetFirstCovered(std::size_t pixel) const { return pixel * sourceSize / destinationSize; }
};

/// Weighs the sums of neighbouring columns into those of a row of destination pixels.
class ColumnWeights {
public:
    /// For `count` destination pixels from `first` on.
    ColumnWeights(const Axis& across, std::size_t first, std::size_t count);

    /// The columns that are weighed for each pixel, some of them with 0.
    static std::size_t CountTaps(const Axis& across);

    /// Calls `take` with each destination pixel's index and sum. Reads up to CountTaps places beyond the last column.
    void SumAcross(const std::uint32_t* columns, auto take) const {
        const std::uint32_t* weights = fWeights.data();
        const std::size_t tapCount = fTapCount;
        std::size_t x = 0;
        for (const std::uint32_t firstColumn : fFirstColumns) {
            take(x++, SumProducts(columns + firstColumn, weights, tapCount));
            weights += tapCount;
        }
    }

private:
    static constexpr std::size_t kLanes = sizeof(__m128i) / sizeof(std::uint32_t);
    static constexpr std::size_t kTapsPerStep = 2 * kLanes;

    /// The products of kLanes taps, as two sums of 64 bits.
    static __m128i MultiplyLanes(const std::uint32_t* columns, const std::uint32_t* weights) {
        constexpr int kLaneBits = std::numeric_limits<std::uint32_t>::digits;
        const __m128i column = _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(columns));
        const __m128i weight = _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(weights));
        const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(column, kLaneBits), _mm_srli_epi64(weight, kLaneBits));
        return _mm_add_epi64(_mm_mul_epu32(column, weight), odd);
    }

    static std::uint64_t SumProducts(const std::uint32_t* columns, const std::uint32_t* weights, std::size_t count) {
        const auto step = [=](std::size_t tap) {
            return _mm_add_epi64(MultiplyLanes(columns + tap, weights + tap),
                                 MultiplyLanes(columns + tap + kLanes, weights + tap + kLanes));
        };
        __m128i sums = step(0);
        for (std::size_t tap = kTapsPerStep; tap < count; tap += kTapsPerStep) {
            sums = _mm_add_epi64(sums, step(tap));
        }
        return _mm_cvtsi128_si64(_mm_add_epi64(sums, _mm_unpackhi_epi64(sums, sums)));
    }

    std::size_t fTapCount;
    std::vector<std::uint32_t> fFirstColumns;
    std::vector<std::uint32_t> fWeights;
};

/// Sums each column of a plane over the rows that a destination row covers. For 8-bit and 16-bit samples.
///
/// The source rows from the one that its top edge cuts are added whole. What lies above that edge is then taken away,
/// and what lies above the bottom edge in the row that it cuts is added, and kept for the next destination row.
template <class Sample>
class ColumnSums {
public:
    ColumnSums(const Sample* topLeft, std::size_t stride, const Axis& across, const Axis& down, std::size_t firstY);

    /// The sums of destination row `firstY`, then those of the one below, and so on. They are valid until the next
    /// call, and padded for ColumnWeights.
    const std::uint32_t* SumNextRow();

private:
    /// The source row that an edge cuts, and the units of it that lie above the edge.
    struct Cut {
        const Sample* row;
        std::uint16_t units;
    };

    Cut GetCut(std::size_t y) const;

    const Sample* fTopLeft;
    std::size_t fStride;
    Axis fDown;
    std::size_t fY;
    std::vector<std::uint32_t> fAboveEdge;
    std::vector<std::uint32_t> fSums;
};

}  // namespace StandIn
