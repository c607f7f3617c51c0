#include "engine/histogram/histogram_data.h"

#include "engine/histogram/luminance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

namespace Project {
namespace {

/// Keeps black on the axis.
constexpr float kLuminanceOffset = 0.00001f;
constexpr double kPercentile = 0.9;

/// Always finite, whatever a damaged response curve has made of the image.
float LogOfLuminance(float luminance) {
    const float bounded = luminance > 0 ? std::min(luminance, std::numeric_limits<float>::max()) : 0;
    return std::log(bounded + kLuminanceOffset);
}

int TruncateToBin(float position) {
    return position > 0 ? static_cast<int>(std::min<float>(position, PHistogramData::kLastBin)) : 0;
}

}  // namespace

void PHistogramData::Compute(const Orvix::CBasicPixmap& image) {
    std::vector<float> logs;
    logs.reserve(image.GetPixelCount());
    ForEachLuminance<float>(image, [&](float luminance) { logs.push_back(LogOfLuminance(luminance)); });

    *this = {};
    if (logs.empty()) return;

    const auto [minimum, maximum] = std::ranges::minmax(logs);
    SetAxis(minimum, maximum);
    for (const float log : logs) {
        // The product can round to just short of the last bin.
        const bool endsTheAxis = log == maximum && maximum > minimum;
        ++fBins[endsTheAxis ? kLastBin : TruncateToBin(fRanges.scale * (log - minimum))];
    }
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
