#include "host/toning/shadow_floor.h"

#include "host/images/level_survey.h"
#include "host/images/srgb_curve.h"
#include "host/system/quantile.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace StandIn {
namespace {

/// Pixels read to find the floor in the longest photograph, on an even grid.
constexpr double kFloorPixels = 1 << 18;
/// The share of the shortest photograph's pixels below which lies its black: the level that the camera, or the film
/// and its scanner, gives to no light at all. A short photograph shows most of a wide scene there.
constexpr double kBlackShare = 0.001;
/// The share of the longest photograph's darkest pixels whose noise is measured.
constexpr double kNoiseShare = 0.02;
/// A sample rises out of the noise this many of its deviations above black.
constexpr double kNoiseDeviations = 3;
/// The tone that the floor is measured from lies this share of the pixels above it: dark, but with pixels enough to
/// find it again in the radiance.
constexpr double kReferenceShare = 0.005;
constexpr double kMedianShare = 0.5;
/// The median absolute difference of two neighbours, over the deviation of one pixel's noise.
const double kDifferenceToDeviation = 1.4826 / std::sqrt(2.0);
/// The deviation of rounding to whole levels, in levels, which even a camera free of noise has.
const double kRoundingDeviation = 1 / std::sqrt(12.0);

/// The shortest and the longest photograph, told by their levels, which every bracket has, whether its exposures are
/// known or typed in; none unless two or more of one size give their pixels.
std::optional<std::pair<const Image*, const Image*>> FindShortestAndLongest(std::span<const Exposure> bracket) {
    std::vector<const Image*> photographs;
    for (const Exposure& exposure : bracket)
        if (exposure.image) photographs.push_back(exposure.image.get());
    if (photographs.size() < 2) return std::nullopt;
    const ImageFormat& format = photographs.front()->GetFormat();
    for (const Image* photograph : photographs) {
        const ImageFormat& other = photograph->GetFormat();
        if (other.width != format.width || other.height != format.height) return std::nullopt;
    }
    std::vector<double> means;
    for (const Image* photograph : photographs)
        means.push_back(GetMeanLuma(*photograph));
    const Image* shortest = photographs[std::ranges::min_element(means) - means.begin()];
    const Image* longest = photographs[std::ranges::max_element(means) - means.begin()];
    if (shortest == longest) return std::nullopt;
    return std::pair{shortest, longest};
}

/// The level that the camera, or the film and its scanner, gives to no light at all, from 0 to 1.
double FindBlack(const Image& shortest) {
    std::vector<double> levels;
    ForEachGridPixel(shortest.GetFormat(), kFloorPixels,
                     [&](int x, int y) { levels.push_back(GetLuma(shortest, x, y)); });
    return GetQuantile(levels, kBlackShare);
}

/// The longest photograph's pixels on a grid, from 0 to 1, and how far each differs from its neighbour on the right.
struct LongestSamples {
    std::vector<double> levels;
    std::vector<double> differences;
};

LongestSamples SampleLongest(const Image& longest) {
    LongestSamples samples;
    ForEachGridPixel(longest.GetFormat(), kFloorPixels, [&](int x, int y) {
        samples.levels.push_back(GetLuma(longest, x, y));
        samples.differences.push_back(std::abs(samples.levels.back() - GetLuma(longest, x + 1, y)));
    });
    return samples;
}

/// The deviation of the noise where the longest photograph is darkest, from 0 to 1: there its samples hold least of
/// the scene's own detail. Never less than that of rounding to the photograph's levels.
double FindNoiseDeviation(const LongestSamples& samples, Depth depth) {
    const double darkest = GetQuantile(samples.levels, kNoiseShare);
    std::vector<double> darkDifferences;
    for (std::size_t i = 0; i < samples.levels.size(); ++i)
        if (samples.levels[i] <= darkest) darkDifferences.push_back(samples.differences[i]);
    const double rounding = kRoundingDeviation / GetWhiteLevel(depth);
    return std::max(rounding, kDifferenceToDeviation * GetQuantile(darkDifferences, kMedianShare));
}

}  // namespace

std::optional<ShadowFloor> ShadowFloor::Estimate(std::span<const Exposure> bracket) {
    const std::optional<std::pair<const Image*, const Image*>> ends = FindShortestAndLongest(bracket);
    if (!ends) return std::nullopt;
    const auto [shortest, longest] = *ends;
    const double black = FindBlack(*shortest);
    // A bracket whose shortest photograph is white everywhere tells nothing of its shadows.
    if (!(black < 1)) return std::nullopt;
    const LongestSamples samples = SampleLongest(*longest);
    if (samples.levels.empty()) return std::nullopt;

    const double floor = black + kNoiseDeviations * FindNoiseDeviation(samples, longest->GetFormat().depth);
    const auto hidden = std::ranges::count_if(samples.levels, [&](double level) { return level < floor; });
    const double hiddenShare = static_cast<double>(hidden) / static_cast<double>(samples.levels.size());
    const double referenceShare = std::min(hiddenShare + kReferenceShare, 1.0);
    const double reference = GetQuantile(samples.levels, referenceShare);
    // The light above the camera's black, as the display's encoding takes levels back to it: near enough to a
    // camera's response in the shadows for the stop or two that the toe works over.
    const auto lightOf = [&](double level) { return DecodeSrgb(std::max(level - black, 0.0) / (1 - black)); };
    const double stops = std::log2(std::max(lightOf(reference), lightOf(floor)) / lightOf(floor));
    return ShadowFloor{floor, hiddenShare, referenceShare, stops};
}

}  // namespace StandIn
