#include "host/program/exposure_check.h"

#include "host/images/level_survey.h"
#include "host/images/srgb_curve.h"
#include "host/system/failure.h"
#include "host/system/quantile.h"
#include "host/system/text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

/// The range of a level that a camera records faithfully: above its noise and below the shoulder of its curve.
constexpr double kLowestLevel = 0.08;
constexpr double kHighestLevel = 0.9;
/// About this many pixels of each pair are measured.
constexpr std::size_t kMeasuredPixels = std::size_t{1} << 18;
/// Fewer samples in range than this, or than this share of those measured, tell nothing: a few pixels that both see
/// in range may be those of something that moved, or of a flare.
constexpr std::size_t kLeastSamples = 100;
constexpr double kLeastShare = 0.002;
constexpr double kMedianShare = 0.5;
/// How far apart the stated and the measured stops may lie, as a factor and beyond it.
constexpr double kStopsFactor = 4;
constexpr double kStopsSlack = 1;
/// A darker image stated as the longer exposure is refused from this much darker on. Two shots of a real camera with
/// the same settings can differ by a third of a stop.
constexpr double kDarkerStops = 0.5;
/// Exposure values closer than this are the same, but for rounding.
constexpr double kEqualStops = 1e-9;
/// Times that are the reciprocal of a whole number are written as such, "1/125 s", up to this one.
constexpr double kLargestReciprocal = 1e6;

/// The log2 of the linear light of each level, by the sRGB curve, or none outside the faithful range.
std::vector<std::optional<double>> MakeLightTable(Depth depth) {
    const int white = GetWhiteLevel(depth);
    std::vector<std::optional<double>> table(static_cast<std::size_t>(white) + 1);
    for (int level = 0; level <= white; ++level) {
        const double value = static_cast<double>(level) / white;
        if (value < kLowestLevel || value > kHighestLevel) continue;
        table[static_cast<std::size_t>(level)] = std::log2(DecodeSrgb(value));
    }
    return table;
}

/// The median of how many stops brighter `brighter` is than `other` in the samples that both see within range, or
/// none where too few are.
std::optional<double> MeasureStops(const Image& brighter, const Image& other) {
    const ImageFormat& format = brighter.GetFormat();
    const std::vector<std::optional<double>> table = MakeLightTable(format.depth);
    const std::size_t pixelCount = brighter.GetIndex(0, format.height);
    const std::size_t step = std::max<std::size_t>(1, pixelCount / kMeasuredPixels);
    std::vector<double> differences;
    std::size_t sampleCount = 0;
    for (int channel = 0; channel < format.GetChannelCount(); ++channel) {
        brighter.VisitPlane(channel, [&]<class Sample>(std::span<const Sample> first) {
            other.VisitPlane(channel, [&]<class OtherSample>(std::span<const OtherSample> second) {
                if constexpr (std::is_same_v<Sample, OtherSample>) {
                    for (std::size_t i = 0; i < pixelCount; i += step) {
                        const std::size_t a = std::min<std::size_t>(first[i], table.size() - 1);
                        const std::size_t b = std::min<std::size_t>(second[i], table.size() - 1);
                        if (table[a] && table[b]) differences.push_back(*table[a] - *table[b]);
                        ++sampleCount;
                    }
                }
            });
        });
    }
    const auto count = static_cast<double>(differences.size());
    if (differences.size() < kLeastSamples || count < kLeastShare * static_cast<double>(sampleCount))
        return std::nullopt;
    return GetQuantile(std::move(differences), kMedianShare);
}

/// How many stops more light `brighter` shows than `other`, by the mean of their levels: a rough measure, which
/// clipping and noise make the smaller, but which any two photographs of one scene give.
double CompareMeanLevels(const Image& brighter, const Image& other) {
    return std::log2(DecodeSrgb(GetMeanLuma(brighter)) / DecodeSrgb(GetMeanLuma(other)));
}

std::string DescribeTime(double seconds) {
    const double reciprocal = 1 / seconds;
    if (seconds < 1 && reciprocal <= kLargestReciprocal && std::abs(reciprocal - std::round(reciprocal)) < 1e-6)
        return "1/" + FormatNumber(std::round(reciprocal)) + " s";
    return FormatNumber(seconds) + " s";
}

/// The time, and the f-number and speed where known: "1/60 s at f/4 and ISO 100".
std::string DescribeExposure(const ExposureData& data) {
    std::string text = DescribeTime(data.seconds);
    if (data.fNumber > 0) text += " at f/" + FormatNumber(data.fNumber);
    if (data.iso > 0) text += (data.fNumber > 0 ? " and ISO " : " at ISO ") + FormatNumber(data.iso);
    return text;
}

std::string DescribePair(const ExposureData& first, const ExposureData& second) {
    const bool hasSettings = first.fNumber > 0 || first.iso > 0;
    return "(" + DescribeExposure(first) + (hasSettings ? ", against " : " against ") + DescribeExposure(second) + ")";
}

std::string FormatStops(double stops) {
    constexpr double kTenths = 10;
    return FormatNumber(std::round(stops * kTenths) / kTenths);
}

/// An image of a bracket as the check sees it.
struct Shot {
    const Exposure* exposure;
    const ImageLabel* label;
};

[[noreturn]] void RefuseBrighter(const Shot& shorter, const Shot& longer) {
    throw BadInput{shorter.label->name + ": it is brighter than " + longer.label->name +
                   ", but is stated as the shorter exposure " +
                   DescribePair(shorter.label->stated, longer.label->stated) + "; give the true times with --times"};
}

/// `longer` is stated as the longer exposure, or as long as `shorter`.
void CheckPair(Shot shorter, Shot longer) {
    const double stated = GetStops(longer.exposure->data) - GetStops(shorter.exposure->data);
    std::optional<double> measured = MeasureStops(*longer.exposure->image, *shorter.exposure->image);
    if (!measured) {
        // Of two stated as equal, either may be the brighter.
        if (stated > kEqualStops &&
            CompareMeanLevels(*longer.exposure->image, *shorter.exposure->image) < -kDarkerStops) {
            RefuseBrighter(shorter, longer);
        }
        return;
    }
    // Of two stated as equal, the brighter is named first.
    if (std::abs(stated) < kEqualStops && *measured < 0) {
        std::swap(shorter, longer);
        measured = -*measured;
    }
    if (stated > 0 && *measured < -kDarkerStops) RefuseBrighter(shorter, longer);
    if (*measured < stated / kStopsFactor - kStopsSlack || *measured > stated * kStopsFactor + kStopsSlack) {
        throw BadInput{longer.label->name + ": it is stated as " + FormatStops(stated) + " stops brighter than " +
                       shorter.label->name + " " + DescribePair(longer.label->stated, shorter.label->stated) +
                       ", but its pixels are " + FormatStops(*measured) +
                       " stops brighter; give the true times with --times"};
    }
}

}  // namespace

void CheckExposures(std::span<const Exposure> bracket, std::span<const ImageLabel> labels) {
    if (std::ranges::any_of(bracket, [](const Exposure& shot) { return !(shot.data.seconds > 0); })) return;

    std::vector<std::size_t> order(bracket.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return GetStops(bracket[i].data); });
    for (std::size_t k = 1; k < order.size(); ++k) {
        CheckPair({&bracket[order[k - 1]], &labels[order[k - 1]]}, {&bracket[order[k]], &labels[order[k]]});
    }
}

}  // namespace StandIn
