#include "host/toning/edge_aware_filter.h"

#include "host/system/bands.h"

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

/// The feedback weight of a step is the decay raised to its distance, and the distance grows with the guide's
/// difference across it. Raising to a power for every sample is slow, so the weights are tabulated by difference.
class StepWeights {
public:
    StepWeights(float decay, float rangeScale) {
        if (!(decay > 0 && decay < 1)) {
            fWeights.assign(2, decay >= 1 ? 1.0f : 0.0f);
            return;
        }
        const double logDecay = std::log(decay);
        const double largest = std::max(0.0, (std::log(kNegligibleWeight) / logDecay - 1) / rangeScale);
        fStepsPerUnit = static_cast<float>(kWeightSteps / std::max(largest, 1e-6));
        fWeights.resize(kWeightSteps + 2);
        for (std::size_t k = 0; k < fWeights.size(); ++k)
            fWeights[k] =
                static_cast<float>(std::exp(logDecay * (1 + rangeScale * (static_cast<double>(k) / fStepsPerUnit))));
        fWeights.back() = 0;
    }

    float operator()(float difference) const {
        const float position = std::min(std::fabs(difference) * fStepsPerUnit, static_cast<float>(kWeightSteps));
        const auto index = static_cast<std::size_t>(position);
        const float within = position - static_cast<float>(index);
        return fWeights[index] + within * (fWeights[index + 1] - fWeights[index]);
    }

private:
    std::vector<float> fWeights;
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
        for (std::size_t k = 1; k < width; ++k)
            weights[r * width + k] = stepWeights(row[k] - row[k - 1]);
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

/// The same pass down and up the columns from `first` to `last`, row after row, so that memory is read in its order.
/// The way up works the weights out again rather than keep those of the way down: that is cheaper than the memory.
void SmoothColumns(std::span<float> values, std::span<const float> guide, std::size_t width, std::size_t height,
                   std::size_t first, std::size_t last, const StepWeights& stepWeights) {
    for (std::size_t y = 1; y < height; ++y) {
        for (std::size_t i = y * width + first; i < y * width + last; ++i)
            values[i] += stepWeights(guide[i] - guide[i - width]) * (values[i - width] - values[i]);
    }
    for (std::size_t y = height - 1; y-- > 0;) {
        for (std::size_t i = y * width + first; i < y * width + last; ++i)
            values[i] += stepWeights(guide[i + width] - guide[i]) * (values[i + width] - values[i]);
    }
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
