#include "engine/merge/merge_tables.h"

#include "engine/merge/level_response.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Project {
namespace {

using LevelWeights = std::array<float, kLevelCount>;

constexpr int kHighestShadowLevel = 25;
/// In the shadows a level weighs at most this share of the next.
constexpr float kShadowFalloff = 0.95f;
/// Just enough to count.
constexpr float kLeastWeight = 0.000105f;
static_assert(kLeastWeight > kNegligibleWeight);
/// How far inside their ranges two adjacent exposures must still overlap, in levels.
constexpr int kOverlapMargin = 12;
/// Of its largest weight, what the ghost reference keeps where it is clipped.
constexpr float kClippedReferenceShare = 0.1f;

/// The levels at which an image counts. Its weight fades out towards each end that another image takes over.
struct WeightWindow {
    LevelRange levels;
    bool fadesIntoShadows;
    bool fadesIntoHighlights;

    bool Fades(int level) const {
        const int middle = (levels.high + levels.low) / 2;
        return (fadesIntoShadows || level > middle) && (fadesIntoHighlights || level < middle);
    }

    /// 1 - u^12, where u runs from -1 to 1 across the window.
    float GetFade(int level) const {
        const float u = 2 * levels.GetPosition(level) - 1;
        const float fourthPower = (u * u) * (u * u);
        return 1 - fourthPower * fourthPower * fourthPower;
    }
};

float GetExposureFactor(const ExposureProfile& image) {
    return std::pow(2.0f, -image.exposureValue);
}

/// The radiance up to which an image can be relied on.
float GetReach(const PLevelResponse& response, const ExposureProfile& image) {
    return GetExposureFactor(image) * response.GetExposure(std::max(0, image.usable.high - kOverlapMargin));
}

/// An image gives up its noisy shadows as far as the brighter image before it reaches.
int FindLowestNeededLevel(const PLevelResponse& response, const ExposureProfile& image, float brighterReach) {
    const float factor = GetExposureFactor(image);
    int level = kHighestShadowLevel;
    while (level > image.usable.low && factor * response.GetExposure(level + kOverlapMargin) >= brighterReach) {
        --level;
    }
    return std::max(level, image.usable.low);
}

/// A level weighs its exposure over the curve's slope: the inverse of the relative error that one level's noise makes.
LevelWeights WeighLevels(const PLevelResponse& response, const WeightWindow& window) {
    LevelWeights weights;
    for (int level = kMaxLevel; level >= 0; --level) {
        float weight = response.GetExposure(level) / response.GetSlope(level);
        if (level <= kHighestShadowLevel) weight = std::min(weight, kShadowFalloff * weights[level + 1]);
        // In this order, so that the 0 / 0 of a flat curve gives way too.
        weight = std::max(kLeastWeight, weight);
        if (window.Fades(level)) weight = std::max(0.0f, weight * window.GetFade(level));
        weights[level] = weight;
    }
    return weights;
}

/// The ghost reference says what the scene shows, so where it is clipped it keeps a weight that the fade would take
/// from it, at the end of its usable levels and beyond. Else the images that disagree with it would be all that is
/// left, however far their weights are scaled down: beside a clipped reference even a far darker image keeps some
/// hundredths of its weight. An image that agrees keeps some seven tenths of its own, and so still outweighs it.
void KeepClippedReferenceWeights(LevelWeights& weights, LevelRange usable) {
    const float kept = std::max(kLeastWeight, kClippedReferenceShare * std::ranges::max(weights));
    for (int level = usable.high; level <= kMaxLevel; ++level) {
        weights[level] = std::max(weights[level], kept);
    }
}

/// Below its usable levels the reference tells only that the scene is no brighter than its least usable level shows,
/// so the other images are held against that. Noise that darkens one of its samples then makes no image a ghost.
void BoundNoisyReference(std::vector<ReferenceRadiance>& table, LevelRange usable) {
    const std::size_t least = static_cast<std::size_t>(usable.low) * (table.size() / kLevelCount);
    for (std::size_t entry = 0; entry < least; ++entry) {
        table[entry].radiance = table[least].radiance;
    }
}

/// Pairs the radiance of each level with what `describe` says of the 8-bit level, which is 256 for the deep 32768.
template <class Entry, class Describe>
std::vector<Entry> Tabulate(const std::vector<float>& exposures, const ExposureProfile& image, Describe describe) {
    const float factor = GetExposureFactor(image);
    const int entriesPerLevel = static_cast<int>(exposures.size()) / kLevelCount;
    std::vector<Entry> table(exposures.size());
    for (int entry = 0; entry < std::ssize(table); ++entry) {
        table[entry] = {describe(entry / entriesPerLevel), exposures[entry] * factor};
    }
    return table;
}

}  // namespace

PMergeTables::PMergeTables(const PResponsePolynomial& curve, std::span<const ExposureProfile> images,
                           std::optional<int> reference, SampleDepth depth)
    : fDepth(depth), fReference(reference) {
    const PLevelResponse response(curve);
    const std::vector<float> exposures = response.Tabulate(depth);

    float brighterReach = 0;
    for (int index = 0; index < std::ssize(images); ++index) {
        const ExposureProfile& image = images[index];
        const int low = index == reference ? image.usable.low : FindLowestNeededLevel(response, image, brighterReach);
        LevelWeights weights = WeighLevels(response, {.levels = {low, image.usable.high},
                                                      .fadesIntoShadows = &image != &images.front(),
                                                      .fadesIntoHighlights = &image != &images.back()});
        if (index == reference) KeepClippedReferenceWeights(weights, image.usable);
        fImageTables.push_back(Tabulate<WeightedRadiance>(
            exposures, image, [&](int level) { return weights[std::min(level, kMaxLevel)]; }));
        brighterReach = GetReach(response, image);
    }

    if (reference) {
        const ExposureProfile& image = images[*reference];
        fReferenceTable =
            Tabulate<ReferenceRadiance>(exposures, image, [&](int level) { return image.usable.GetPosition(level); });
        BoundNoisyReference(fReferenceTable, image.usable);
    }
}

}  // namespace Project
