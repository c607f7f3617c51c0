#include "host/toning/edge_aware_filter.h"

#include "host/system/bands.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace StandIn {
namespace {

constexpr int kIterations = 3;
constexpr std::size_t kWeightSteps = 4096;
/// Weights below this are taken as 0: they no longer change a float.
constexpr double kNegligibleWeight = 1e-7;

/// What an SSE2 register holds.
constexpr std::size_t kLanes = 4;

/// The feedback weight of a step is the decay raised to its distance, and the distance grows with the guide's
/// difference across it. Raising to a power for every sample is slow, so the weights are tabulated by difference.
class StepWeights {
public:
    StepWeights(float decay, float rangeScale) {
        if (!(decay > 0 && decay < 1)) {
            // Every difference is at step 0.
            fWeights.assign(kWeightSteps + 2, decay >= 1 ? 1.0f : 0.0f);
        } else {
            const double logDecay = std::log(decay);
            const double largest = std::max(0.0, (std::log(kNegligibleWeight) / logDecay - 1) / rangeScale);
            fStepsPerUnit = static_cast<float>(kWeightSteps / std::max(largest, 1e-6));
            fWeights.resize(kWeightSteps + 2);
            for (std::size_t k = 0; k < fWeights.size(); ++k)
                fWeights[k] = static_cast<float>(
                    std::exp(logDecay * (1 + rangeScale * (static_cast<double>(k) / fStepsPerUnit))));
            fWeights.back() = 0;
        }
        fPairs.resize(2 * (kWeightSteps + 1));
        for (std::size_t k = 0; k <= kWeightSteps; ++k) {
            fPairs[2 * k] = fWeights[k];
            fPairs[2 * k + 1] = fWeights[k + 1];
        }
    }

    float operator()(float difference) const {
        const float position = std::min(std::fabs(difference) * fStepsPerUnit, static_cast<float>(kWeightSteps));
        const auto index = static_cast<std::size_t>(position);
        const float within = position - static_cast<float>(index);
        return fWeights[index] + within * (fWeights[index + 1] - fWeights[index]);
    }

    /// The same for four differences at once, with the same operations in the same order, and so the same bits.
    __m128 operator()(__m128 differences) const {
        const __m128 magnitude = _mm_and_ps(differences, _mm_castsi128_ps(_mm_set1_epi32(0x7fff'ffff)));
        // As std::min(position, steps): a NaN stays NaN, and then the index is clamped so that nothing is read amiss.
        const __m128 position = _mm_min_ps(_mm_set1_ps(static_cast<float>(kWeightSteps)),
                                           _mm_mul_ps(magnitude, _mm_set1_ps(fStepsPerUnit)));
        const __m128i index = _mm_cvttps_epi32(position);
        const __m128 within = _mm_sub_ps(position, _mm_cvtepi32_ps(index));
        alignas(16) std::int32_t indices[kLanes];
        _mm_store_si128(reinterpret_cast<__m128i*>(indices), index);
        // Each step's weight and the next side by side, so that one load reads both.
        const auto pairAt = [&](int lane) {
            const auto k = std::min(static_cast<std::size_t>(static_cast<std::uint32_t>(indices[lane])), kWeightSteps);
            return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&fPairs[2 * k])));
        };
        const __m128 first = _mm_movelh_ps(pairAt(0), pairAt(1));
        const __m128 second = _mm_movelh_ps(pairAt(2), pairAt(3));
        const __m128 low = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 high = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
        return _mm_add_ps(low, _mm_mul_ps(within, _mm_sub_ps(high, low)));
    }

private:
    std::vector<float> fWeights;
    std::vector<float> fPairs;
    float fStepsPerUnit = 0;
};

/// Rows smoothed side by side: the passes along one row are a chain of dependent steps, and a few rows at once keep
/// the processor busy while each step waits for the one before.
constexpr std::size_t kRowsAtOnce = 8;
/// Columns are smoothed in strips of whole cache lines, so that no two threads write to one line.
constexpr std::size_t kColumnsPerStripUnit = 16;
/// Too few samples to be worth a thread of their own.
constexpr std::size_t kLeastSamplesPerBand = 1 << 15;

/// One recursive pass forth and back along `kRows` rows of `width` samples, the first at `values`.
template <std::size_t kRows>
void SmoothRowGroup(float* values, const float* guide, std::size_t width, const StepWeights& stepWeights,
                    std::vector<float>& weights) {
    weights.resize(kRows * width);
    for (std::size_t r = 0; r < kRows; ++r) {
        const float* row = guide + r * width;
        float* rowWeights = &weights[r * width];
        std::size_t k = 1;
        for (; k + kLanes <= width; k += kLanes)
            _mm_storeu_ps(rowWeights + k, stepWeights(_mm_sub_ps(_mm_loadu_ps(row + k), _mm_loadu_ps(row + k - 1))));
        for (; k < width; ++k)
            rowWeights[k] = stepWeights(row[k] - row[k - 1]);
    }
    for (std::size_t k = 1; k < width; ++k) {
        for (std::size_t r = 0; r < kRows; ++r) {
            float* row = values + r * width;
            row[k] += weights[r * width + k] * (row[k - 1] - row[k]);
        }
    }
    for (std::size_t k = width - 1; k-- > 0;) {
        for (std::size_t r = 0; r < kRows; ++r) {
            float* row = values + r * width;
            row[k] += weights[r * width + k + 1] * (row[k + 1] - row[k]);
        }
    }
}

void SmoothRows(std::span<float> values, std::span<const float> guide, std::size_t width, std::size_t first,
                std::size_t last, const StepWeights& stepWeights) {
    std::vector<float> weights;
    std::size_t y = first;
    for (; y + kRowsAtOnce <= last; y += kRowsAtOnce)
        SmoothRowGroup<kRowsAtOnce>(&values[y * width], &guide[y * width], width, stepWeights, weights);
    for (; y < last; ++y)
        SmoothRowGroup<1>(&values[y * width], &guide[y * width], width, stepWeights, weights);
}

/// One step of the pass along the columns from `first` to `last` of a row: each value moves towards the one `offset`
/// away, in the row before or after, by the weight of the guide's step between them. Four columns at a time up to
/// `vectorEnd`.
void SmoothColumnStep(float* row, const float* guide, std::ptrdiff_t offset, std::size_t first, std::size_t vectorEnd,
                      std::size_t last, const StepWeights& stepWeights) {
    std::size_t x = first;
    for (; x < vectorEnd; x += kLanes) {
        const __m128 weight = stepWeights(_mm_sub_ps(_mm_loadu_ps(guide + x + offset), _mm_loadu_ps(guide + x)));
        const __m128 value = _mm_loadu_ps(row + x);
        _mm_storeu_ps(row + x,
                      _mm_add_ps(value, _mm_mul_ps(weight, _mm_sub_ps(_mm_loadu_ps(row + x + offset), value))));
    }
    for (; x < last; ++x)
        row[x] += stepWeights(guide[x + offset] - guide[x]) * (row[x + offset] - row[x]);
}

/// The same pass down and up the columns from `first` to `last`, row after row, so that memory is read in its order.
/// The way up works the weights out again rather than keep those of the way down: that is cheaper than the memory.
void SmoothColumns(std::span<float> values, std::span<const float> guide, std::size_t width, std::size_t height,
                   std::size_t first, std::size_t last, const StepWeights& stepWeights) {
    const std::size_t vectorEnd = first + (last - first) / kLanes * kLanes;
    const auto offset = static_cast<std::ptrdiff_t>(width);
    for (std::size_t y = 1; y < height; ++y)
        SmoothColumnStep(&values[y * width], &guide[y * width], -offset, first, vectorEnd, last, stepWeights);
    for (std::size_t y = height - 1; y-- > 0;)
        SmoothColumnStep(&values[y * width], &guide[y * width], offset, first, vectorEnd, last, stepWeights);
}

}  // namespace

void SmoothPreservingEdges(std::span<float> values, std::span<const float> guide, int width, int height,
                           float spatialRadius, float rangeSigma) {
    if (spatialRadius <= 0 || width <= 0 || height <= 0) return;
    const float rangeScale = spatialRadius / rangeSigma;
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    const std::size_t rowGroups = (rows + kRowsAtOnce - 1) / kRowsAtOnce;
    const std::size_t stripUnits = (columns + kColumnsPerStripUnit - 1) / kColumnsPerStripUnit;
    // Each iteration halves the radius of the one before, so that the passes together spread as far as asked
    // and the stripes of a single pass along rows or columns are smoothed away.
    for (int i = 0; i < kIterations; ++i) {
        const double share =
            std::sqrt(3.0) * std::pow(2.0, kIterations - 1 - i) / std::sqrt(std::pow(4.0, kIterations) - 1);
        const auto decay = static_cast<float>(std::exp(-std::sqrt(2.0) / (spatialRadius * share)));
        const StepWeights stepWeights{decay, rangeScale};
        // Every row, then every column, is smoothed on its own, and so the bands of either can go to any thread.
        // Bands of whole groups of rows, so that no band ends in rows smoothed one by one.
        ForEachBand(rowGroups, kLeastSamplesPerBand / (columns * kRowsAtOnce),
                    [&](std::size_t first, std::size_t last) {
                        SmoothRows(values, guide, columns, first * kRowsAtOnce, std::min(last * kRowsAtOnce, rows),
                                   stepWeights);
                    });
        ForEachBand(stripUnits, kLeastSamplesPerBand / (rows * kColumnsPerStripUnit),
                    [&](std::size_t first, std::size_t last) {
                        SmoothColumns(values, guide, columns, rows, first * kColumnsPerStripUnit,
                                      std::min(last * kColumnsPerStripUnit, columns), stepWeights);
                    });
    }
}

}  // namespace StandIn
