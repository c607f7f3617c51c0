#include "host/program/exposure_check.h"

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
/// Fewer samples in range than this tell nothing.
constexpr std::size_t kLeastSamples = 100;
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
    for (int channel = 0; channel < format.GetChannelCount(); ++channel) {
        brighter.VisitPlane(channel, [&]<class Sample>(std::span<const Sample> first) {
            other.VisitPlane(channel, [&]<class OtherSample>(std::span<const OtherSample> second) {
                if constexpr (std::is_same_v<Sample, OtherSample>) {
                    for (std::size_t i = 0; i < pixelCount; i += step) {
                        const std::size_t a = std::min<std::size_t>(first[i], table.size() - 1);
                        const std::size_t b = std::min<std::size_t>(second[i], table.size() - 1);
                        if (table[a] && table[b]) differences.push_back(*table[a] - *table[b]);
                    }
                }
            });
        });
    }
    if (differences.size() < kLeastSamples) return std::nullopt;
    return GetQuantile(std::move(differences), kMedianShare);
}

std::string DescribeTime(double seconds) {
    const double reciprocal = 1 / seconds;
    if (seconds < 1 && reciprocal <= kLargestReciprocal && std::abs(reciprocal - std::round(reciprocal)) < 1e-6)
        return "1/" + FormatNumber(std::round(reciprocal)) + " s";
    return FormatNumber(seconds) + " s";
}

/// Their times, with the f-numbers and speeds where those differ.
std::string DescribePair(const ExposureData& first, const ExposureData& second) {
    const auto describe = [&](const ExposureData& data) {
        std::string text = DescribeTime(data.seconds);
        if (first.fNumber != second.fNumber) text += " at f/" + FormatNumber(data.fNumber);
        if (first.iso != second.iso) text += ", ISO " + FormatNumber(data.iso);
        return text;
    };
    return "(" + describe(first) + " against " + describe(second) + ")";
}

std::string FormatStops(double stops) {
    constexpr double kTenths = 10;
    return FormatNumber(std::round(stops * kTenths) / kTenths);
}

}  // namespace

void CheckExposures(std::span<const Exposure> bracket, std::span<const std::string> names) {
    if (std::ranges::any_of(bracket, [](const Exposure& shot) { return !(shot.data.seconds > 0); })) return;

    std::vector<std::size_t> order(bracket.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return GetStops(bracket[i].data); });
    for (std::size_t k = 1; k < order.size(); ++k) {
        std::size_t shorterIndex = order[k - 1];
        std::size_t longerIndex = order[k];
        std::optional<double> measured = MeasureStops(*bracket[longerIndex].image, *bracket[shorterIndex].image);
        if (!measured) continue;
        const double stated = GetStops(bracket[longerIndex].data) - GetStops(bracket[shorterIndex].data);
        // Of two stated as equal, the brighter is named first.
        if (std::abs(stated) < kEqualStops && *measured < 0) {
            std::swap(shorterIndex, longerIndex);
            measured = -*measured;
        }

        const Exposure& shorter = bracket[shorterIndex];
        const Exposure& longer = bracket[longerIndex];
        const std::string& shorterName = names[shorterIndex];
        const std::string& longerName = names[longerIndex];
        if (stated > 0 && *measured < -kDarkerStops) {
            throw BadInput{shorterName + ": it is brighter than " + longerName +
                           ", but is stated as the shorter exposure " + DescribePair(shorter.data, longer.data) +
                           "; give the true times with --times"};
        }
        if (*measured < stated / kStopsFactor - kStopsSlack || *measured > stated * kStopsFactor + kStopsSlack) {
            throw BadInput{longerName + ": it is stated as " + FormatStops(stated) + " stops brighter than " +
                           shorterName + " " + DescribePair(longer.data, shorter.data) + ", but its pixels are " +
                           FormatStops(*measured) + " stops brighter; give the true times with --times"};
        }
    }
}

}  // namespace StandIn
