#include "host/toning/edge_aware_filter.h"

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
class CStepWeights {
public:
    CStepWeights(float decay, float rangeScale) {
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

/// One recursive pass forth and back along a line of `count` samples `stride` apart.
void SmoothLine(float* values, const float* guide, std::size_t count, std::ptrdiff_t stride,
                const CStepWeights& stepWeights, std::vector<float>& weights) {
    weights.resize(count);
    for (std::size_t k = 1; k < count; ++k)
        weights[k] = stepWeights(guide[k * stride] - guide[(k - 1) * stride]);
    for (std::size_t k = 1; k < count; ++k) {
        float& value = values[k * stride];
        value += weights[k] * (values[(k - 1) * stride] - value);
    }
    for (std::size_t k = count - 1; k-- > 0;) {
        float& value = values[k * stride];
        value += weights[k + 1] * (values[(k + 1) * stride] - value);
    }
}

/// The same pass down and up every column at once, row after row, so that memory is read in its order.
void SmoothColumns(std::span<float> values, std::span<const float> guide, std::size_t width, std::size_t height,
                   const CStepWeights& stepWeights, std::vector<float>& weights) {
    weights.resize(values.size());
    for (std::size_t i = width; i < values.size(); ++i)
        weights[i] = stepWeights(guide[i] - guide[i - width]);
    for (std::size_t i = width; i < values.size(); ++i)
        values[i] += weights[i] * (values[i - width] - values[i]);
    for (std::size_t y = height - 1; y-- > 0;) {
        for (std::size_t i = y * width; i < (y + 1) * width; ++i)
            values[i] += weights[i + width] * (values[i + width] - values[i]);
    }
}

}  // namespace

void SmoothPreservingEdges(std::span<float> values, std::span<const float> guide, int width, int height,
                           float spatialRadius, float rangeSigma) {
    if (spatialRadius <= 0 || width <= 0 || height <= 0) return;
    const float rangeScale = spatialRadius / rangeSigma;
    std::vector<float> weights;
    // Each iteration halves the radius of the one before, so that the passes together spread as far as asked
    // and the stripes of a single pass along rows or columns are smoothed away.
    for (int i = 0; i < kIterations; ++i) {
        const double share =
            std::sqrt(3.0) * std::pow(2.0, kIterations - 1 - i) / std::sqrt(std::pow(4.0, kIterations) - 1);
        const auto decay = static_cast<float>(std::exp(-std::sqrt(2.0) / (spatialRadius * share)));
        const CStepWeights stepWeights{decay, rangeScale};
        for (int y = 0; y < height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            SmoothLine(values.data() + row, guide.data() + row, width, 1, stepWeights, weights);
        }
        SmoothColumns(values, guide, width, height, stepWeights, weights);
    }
}

}  // namespace StandIn
