#include "engine/histogram/histogram_data.h"

#include "engine/histogram/luminance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace Project {
namespace {

/// Keeps black on the axis.
constexpr float kLuminanceOffset = 0.00001f;
constexpr double kPercentile = 0.9;

/// What the axis shows the logarithm of. Always finite, whatever a damaged response curve has made of the image.
float ToAxisValue(float luminance) {
    return std::min(std::max(0.0f, luminance), std::numeric_limits<float>::max()) + kLuminanceOffset;
}

/// The value at which each bin begins.
using BinEdges = std::array<float, PHistogramData::kLastBin + 1>;

/// A search without branches, which takes a fraction of a logarithm's time.
std::size_t FindBin(const BinEdges& edges, float value) {
    static_assert(std::has_single_bit(std::tuple_size_v<BinEdges>));
    std::size_t bin = 0;
#pragma GCC unroll 8
    for (std::size_t step = edges.size() / 2; step > 0; step /= 2) {
        bin += step * (value >= edges[bin + step]);
    }
    return bin;
}

int TruncateToBin(float position) {
    return position > 0 ? static_cast<int>(std::min<float>(position, PHistogramData::kLastBin)) : 0;
}

}  // namespace

void PHistogramData::Compute(const Orvix::CBasicPixmap& image) {
    *this = {};
    if (image.GetPixelCount() == 0) return;

    float minimum = std::numeric_limits<float>::max();
    float maximum = 0;
    ForEachLuminance<float>(image, [&](float luminance) {
        minimum = std::min(minimum, ToAxisValue(luminance));
        maximum = std::max(maximum, ToAxisValue(luminance));
    });
    SetAxis(std::log(minimum), std::log(maximum));
    if (std::log(minimum) == std::log(maximum)) {
        fBins[0] = image.GetPixelCount();
        return;
    }

    BinEdges edges;
    for (int bin = 0; bin <= kLastBin; ++bin) {
        edges[bin] = ValueOfBin(bin);
    }
    // Rounding must not leave the brightest pixel just short of the last bin.
    edges.back() = maximum;
    ForEachLuminance<float>(image, [&](float luminance) { ++fBins[FindBin(edges, ToAxisValue(luminance))]; });
}

void PHistogramData::SetAxis(float logMinimum, float logMaximum) {
    constexpr float kStop = std::numbers::ln2_v<float>;
    fLogRange = logMaximum > logMinimum ? logMaximum - logMinimum : kUniformLogRange;
    fRanges = {.lowestStop = static_cast<int>(std::ceil(logMinimum / kStop)),
               .highestStop = static_cast<int>(std::floor(logMaximum / kStop)),
               .logMinimum = logMinimum,
               .scale = kLastBin / fLogRange};
}

int PHistogramData::GetPeak() const {
    return std::ranges::max(fBins);
}

int PHistogramData::GetPercentileBin() const {
    const int wanted = static_cast<int>(std::reduce(fBins.begin(), fBins.end()) * kPercentile);
    int bin = 0;
    for (int sum = 0; bin < kLastBin && sum < wanted; ++bin) {
        sum += fBins[bin];
    }
    return bin;
}

int PHistogramData::BinOfValue(float value) const {
    return TruncateToBin((std::log(1 + value) - fRanges.logMinimum) / fLogRange * kLastBin);
}

float PHistogramData::ValueOfBin(int bin) const {
    return std::exp(static_cast<float>(bin) / kLastBin * fLogRange + fRanges.logMinimum);
}

}  // namespace Project
