#include "engine/merge/reference_agreement.h"

#include "engine/histogram/luminance.h"
#include "engine/merge/float4.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Project {
namespace {

using Orvix::CBasicPixmap;
using Images = std::span<const CBasicPixmap* const>;

/// Every second pixel of every second row tells a level's ratios as well as all of them, in a quarter of the time.
constexpr int kSampleSpacing = 2;
/// A level is known from this many samples. Below it, only the reference's noise is allowed for.
constexpr unsigned kLeastSamples = 32;
/// The share of a level's samples that may lie beyond either end of its range: some parts of a scene do move.
constexpr float kOutlyingShare = 0.1f;
/// However the pictures measure, an image that shows more than this many times the light that the reference's noise
/// allows is a ghost: a background some stops brighter must not pass for a figure before it. Darker, a level spans as
/// far as the pictures show, since a black such as a film's hides all that lies below it.
constexpr float kFarthestWidening = 4;
/// How many levels on either side of a level its span is smoothed with.
constexpr int kSmoothingLevels = 8;
/// A level's span is known only from this many measured levels around it, which one patch of one colour never fills.
constexpr std::ptrdiff_t kLeastMeasuredLevels = 5;

/// Ratios are counted in bins of an eighth of an octave, read straight from a float's exponent and the top bits of
/// its mantissa, over the 32 octaves around 1; a ratio beyond them counts at the end.
constexpr int kMantissaBits = 23;
constexpr int kExponentBias = 127;
constexpr int kBinBits = 3;
constexpr int kBinsPerOctave = 1 << kBinBits;
constexpr int kOctaves = 32;
constexpr int kLowestOctave = -kOctaves / 2;
constexpr int kBinCount = kBinsPerOctave * kOctaves;

using Histogram = std::array<std::uint32_t, kBinCount>;
/// From the start of a bin to its middle, as a ratio: half of an eighth of an octave.
const float kHalfBin = std::exp2(0.5f / kBinsPerOctave);

/// Of a positive ratio.
int FindBin(float ratio) {
    const auto bits = std::bit_cast<std::uint32_t>(ratio);
    const int octave = static_cast<int>(bits >> kMantissaBits) - kExponentBias;
    const int eighth = static_cast<int>(bits >> (kMantissaBits - kBinBits)) & (kBinsPerOctave - 1);
    return std::clamp((octave - kLowestOctave) * kBinsPerOctave + eighth, 0, kBinCount - 1);
}

float GetBinStart(int bin) {
    const float mantissa = 1.0f + static_cast<float>(bin % kBinsPerOctave) / kBinsPerOctave;
    return std::ldexp(mantissa, bin / kBinsPerOctave + kLowestOctave);
}

int GetEntriesPerLevel(std::span<const ReferenceRadiance> table) {
    return static_cast<int>(table.size()) / kLevelCount;
}

float GetWellExposedWeight(std::span<const WeightedRadiance> table) {
    return kWellExposedShare * std::ranges::max(table, {}, &WeightedRadiance::weight).weight;
}

/// For each 8-bit level of the image `against`, how the ratios of the image's well exposed samples to it fall, where
/// `against`'s table, of entries with a radiance, gives it `against`'s radiance, and `counts` tells which of its
/// samples count.
template <class Sample, class Entry, class Counts>
std::vector<Histogram> CountRatios(const PMergeTables& tables, Images images, std::size_t image, std::size_t against,
                                   std::span<const Entry> againstTable, Counts counts) {
    const std::span table = tables.GetImageTable(image);
    const float wellExposed = GetWellExposedWeight(table);
    const int entriesPerLevel = static_cast<int>(againstTable.size()) / kLevelCount;

    std::vector<Histogram> histograms(kLevelCount);
    const CBasicPixmap& own = *images[image];
    const CBasicPixmap& other = *images[against];
    const int channels = IsRgb(own) ? kRgbChannelCount : 1;
    for (int channel = 0; channel < channels; ++channel) {
        for (int y = 0; y < own.GetHeight(); y += kSampleSpacing) {
            const std::span samples = own.GetRow<Sample>(channel, y);
            const std::span otherSamples = other.GetRow<Sample>(channel, y);
            for (int x = 0; x < own.GetWidth(); x += kSampleSpacing) {
                const WeightedRadiance& sample = table[GetTableEntry(samples[x])];
                if (!(sample.weight >= wellExposed)) continue;
                const unsigned entry = GetTableEntry(otherSamples[x]);
                if (!counts(againstTable[entry])) continue;
                const float ratio = sample.radiance / againstTable[entry].radiance;
                if (!(ratio > 0)) continue;
                ++histograms[std::min<unsigned>(entry / entriesPerLevel, kMaxLevel)][FindBin(ratio)];
            }
        }
    }
    return histograms;
}

/// For each 8-bit level of the reference, how the ratios of the image's well exposed samples to it fall.
template <class Sample>
std::vector<Histogram> CountRatios(const PMergeTables& tables, Images images, std::size_t image) {
    return CountRatios<Sample>(tables, images, image, static_cast<std::size_t>(*tables.GetReference()),
                               tables.GetReferenceTable(), [](const ReferenceRadiance&) { return true; });
}

/// For each 8-bit level of the image's neighbour, how the ratios of the image's well exposed samples to its well
/// exposed samples fall.
template <class Sample>
std::vector<Histogram> CountNeighbourRatios(const PMergeTables& tables, Images images, std::size_t image,
                                            std::size_t neighbour) {
    const std::span table = tables.GetImageTable(neighbour);
    const float wellExposed = GetWellExposedWeight(table);
    return CountRatios<Sample>(tables, images, image, neighbour, table,
                               [&](const WeightedRadiance& entry) { return entry.weight >= wellExposed; });
}

/// The bin in which the count of the samples before it and in it first exceeds `count`.
int FindBinAfter(const Histogram& counts, std::uint32_t count) {
    int bin = 0;
    for (std::uint32_t reached = counts[0]; reached <= count; reached += counts[++bin]) {
    }
    return bin;
}

/// The bins that a level's samples span, from the first to the one past the last.
struct BinSpan {
    int least;
    int greatest;
    int middle;
};

/// The bins in which a level's samples lie: all but the outlying shares of them, and beyond each end as far again as
/// that end lies from the middle one. Where the reference cannot tell the scene's levels apart, as in the black of a
/// film, a level thus spans as widely as they do; where only noise spreads it, as narrowly. None when it has too few
/// samples.
std::optional<BinSpan> MeasureSpan(const Histogram& counts) {
    std::uint32_t total = 0;
    for (const std::uint32_t count : counts)
        total += count;
    if (total < kLeastSamples) return std::nullopt;
    const auto outlying = static_cast<std::uint32_t>(kOutlyingShare * static_cast<float>(total));
    const int least = FindBinAfter(counts, outlying);
    const int middle = FindBinAfter(counts, total / 2);
    const int greatest = FindBinAfter(counts, total - 1 - outlying) + 1;
    return BinSpan{std::max(2 * least - middle, 0), std::min(2 * greatest - middle, kBinCount), middle};
}

/// The median span of the measured levels around each level. A response's faults change slowly from level to level,
/// while something that moved may fill a few levels of the reference on its own, as a wall of one colour does; it must
/// not be taken for what the scene shows at them.
MeasuredLevels Smooth(const std::array<std::optional<BinSpan>, kLevelCount>& spans) {
    MeasuredLevels smoothed;
    std::vector<int> least;
    std::vector<int> greatest;
    std::vector<int> middle;
    for (int level = 0; level < kLevelCount; ++level) {
        least.clear();
        greatest.clear();
        middle.clear();
        for (int other = std::max(level - kSmoothingLevels, 0); other <= std::min(level + kSmoothingLevels, kMaxLevel);
             ++other) {
            if (!spans[other]) continue;
            least.push_back(spans[other]->least);
            greatest.push_back(spans[other]->greatest);
            middle.push_back(spans[other]->middle);
        }
        if (std::ssize(least) < kLeastMeasuredLevels) {
            smoothed.ranges[level] = {1, 1};
            smoothed.medians[level] = 0;
            continue;
        }
        const auto median = [](std::vector<int>& bins) {
            std::ranges::nth_element(bins, bins.begin() + bins.size() / 2);
            return GetBinStart(bins[bins.size() / 2]);
        };
        smoothed.ranges[level] = {median(least), median(greatest)};
        // The middle of its bin.
        smoothed.medians[level] = median(middle) * kHalfBin;
    }
    return smoothed;
}

/// Smooth leaves a level whose span is not known at a ratio of 1 either way, which no measured span is.
bool IsMeasured(const AgreementRange& range) {
    return range.least != 1 || range.greatest != 1;
}

/// The measured ranges of each level, widened by what the reference's noise could make of its sample. Below its
/// usable levels the reference's sample says only that the scene is no brighter than it shows.
std::vector<AgreementRange> Widen(const std::array<AgreementRange, kLevelCount>& measured,
                                  std::span<const ReferenceRadiance> reference) {
    const int entriesPerLevel = GetEntriesPerLevel(reference);
    const int noise = kNoiseLevels * entriesPerLevel;
    const int last = static_cast<int>(reference.size()) - 1;
    const auto usable =
        std::ranges::find_if(reference, [](const ReferenceRadiance& entry) { return entry.position >= 0; });
    const int lowestUsable = static_cast<int>(std::min(usable - reference.begin(), std::ptrdiff_t{last}));

    // A brighter level of the reference never shows a darker scene: what an image shows at a level is bounded by the
    // least that it shows at any level above it.
    std::array<float, kLevelCount> ceiling;
    float lowest = std::numeric_limits<float>::infinity();
    for (int level = kMaxLevel; level >= 0; --level) {
        const float own = reference[std::min(level * entriesPerLevel, last)].radiance;
        const AgreementRange& range = measured[level];
        if (own > 0 && IsMeasured(range)) lowest = std::min(lowest, range.greatest * own);
        ceiling[level] = lowest;
    }

    std::vector<AgreementRange> ranges(reference.size());
    for (int entry = 0; entry <= last; ++entry) {
        const float own = reference[entry].radiance;
        if (!(own > 0)) {
            ranges[entry] = {0, std::numeric_limits<float>::infinity()};
            continue;
        }
        const AgreementRange& level = measured[std::min(entry / entriesPerLevel, kMaxLevel)];
        // Not a clamp: a curve that falls would turn its ends around.
        const float brighter = reference[std::min(std::max(entry, lowestUsable) + noise, last)].radiance / own;
        const float bounded = std::min(level.greatest, ceiling[std::min(entry / entriesPerLevel, kMaxLevel)] / own);
        const float greatest = std::max(brighter, std::min(bounded, brighter * kFarthestWidening));
        // A sample that noise may have raised from below the usable levels bounds the scene only as those do.
        if (entry - noise < lowestUsable) {
            ranges[entry] = {0, greatest};
            continue;
        }
        const float darker = reference[entry - noise].radiance / own;
        ranges[entry] = {std::min(darker, level.least), greatest};
    }
    return ranges;
}

/// What was measured of each level, as a range or a median, for every entry of a table of `size` entries.
template <class Measured>
std::vector<Measured> Spread(const std::array<Measured, kLevelCount>& levels, std::size_t size) {
    const std::size_t entriesPerLevel = size / kLevelCount;
    std::vector<Measured> spread(size);
    for (std::size_t entry = 0; entry < size; ++entry)
        spread[entry] = levels[std::min<std::size_t>(entry / entriesPerLevel, kMaxLevel)];
    return spread;
}

/// Within the range by a margin far wider than a product and a division round by, and only where those stay among the
/// normal floats: so a ratio that the merge divides out from a radiance between them never lies beyond the range.
AgreedRadiances FindAgreedRadiances(AgreementRange range, ReferenceRadiance reference) {
    constexpr double kMargin = 0x1p-20;
    constexpr AgreedRadiances kUntold{1.0f, 0.0f};
    const auto isNormal = [](double value) {
        return value >= std::numeric_limits<float>::min() && value <= std::numeric_limits<float>::max();
    };
    if (!(reference.position <= 1.0f) || !isNormal(reference.radiance) || !(range.least >= 0.0f)) return kUntold;
    const double lowest = static_cast<double>(range.least) * reference.radiance * (1 + kMargin);
    const double highest = static_cast<double>(range.greatest) * reference.radiance * (1 - kMargin);
    if (!(lowest == 0 || isNormal(lowest)) || !isNormal(highest)) return kUntold;
    return {static_cast<float>(lowest), static_cast<float>(highest)};
}

/// The steps of AgreementLevel::spanSteps, each found as the shift that it counts finds it, four lanes at a time.
std::uint32_t CountSpanSteps(AgreementRange range, float median) {
    constexpr float kLeastRatio = 1e-30f;
    const auto count = [](Float4 span) {
        std::array<float, Float4::kLaneCount> steps;
        GetSixtyFourthsOfAStop(Max(1.0f, span)).Store<Float4::kLaneCount>(steps.data());
        return (span < kUntoldSpan).IsAll() ? static_cast<std::uint32_t>(steps[0]) : kUntoldSpanSteps;
    };
    const std::uint32_t brighter = count(Float4(range.greatest) / Float4(median));
    // A least ratio of 0 leaves open how dark the scene may be, whatever the median.
    const std::uint32_t darker =
        range.least > 0.0f ? count(Float4(median) / Max(Float4(range.least), kLeastRatio)) : kUntoldSpanSteps;
    return brighter | darker << 16;
}

}  // namespace

MeasuredAgreement PReferenceAgreement::Measure(const PMergeTables& tables, Images images) {
    const std::optional reference = tables.GetReference();
    if (!reference) return {};
    const bool deep = tables.GetDepth() == SampleDepth::Sixteen;
    const auto measure = [](const std::vector<Histogram>& counts) {
        std::array<std::optional<BinSpan>, kLevelCount> spans;
        std::ranges::transform(counts, spans.begin(), MeasureSpan);
        return Smooth(spans);
    };
    MeasuredAgreement measured{std::vector<MeasuredLevels>(images.size()), std::vector<MeasuredLevels>(images.size())};
    for (std::size_t image = 0; image < images.size(); ++image) {
        if (static_cast<int>(image) == *reference) continue;
        measured.byReference[image] = measure(deep ? CountRatios<std::uint16_t>(tables, images, image)
                                                   : CountRatios<std::uint8_t>(tables, images, image));
        const auto neighbour = static_cast<std::size_t>(GetNeighbour(static_cast<int>(image), *reference));
        if (static_cast<int>(neighbour) == *reference) continue;
        measured.byNeighbour[image] =
            measure(deep ? CountNeighbourRatios<std::uint16_t>(tables, images, image, neighbour)
                         : CountNeighbourRatios<std::uint8_t>(tables, images, image, neighbour));
    }
    return measured;
}

PReferenceAgreement::PReferenceAgreement(const PMergeTables& tables, const MeasuredAgreement& measured) {
    const std::optional reference = tables.GetReference();
    if (!reference) return;
    const std::size_t count = measured.byReference.size();
    fRanges.resize(count);
    fMedians.resize(count);
    fNeighbourLevels.resize(count);
    fLevels.resize(count);
    fAgreedRadiances.resize(count);
    for (std::size_t image = 0; image < count; ++image) {
        if (static_cast<int>(image) == *reference) continue;
        fRanges[image] = Widen(measured.byReference[image].ranges, tables.GetReferenceTable());
        fMedians[image] = Spread(measured.byReference[image].medians, tables.GetReferenceTable().size());
        for (std::size_t level = 0; level < fRanges[image].size(); ++level) {
            const auto [least, greatest] = fRanges[image][level];
            fLevels[image].push_back({least, greatest, fMedians[image][level],
                                      CountSpanSteps(fRanges[image][level], fMedians[image][level])});
            fAgreedRadiances[image].push_back(
                FindAgreedRadiances(fRanges[image][level], tables.GetReferenceTable()[level]));
        }
        const int neighbour = GetNeighbour(static_cast<int>(image), *reference);
        if (neighbour == *reference) continue;
        const std::size_t size = tables.GetImageTable(static_cast<std::size_t>(neighbour)).size();
        const std::vector<AgreementRange> ranges = Spread(measured.byNeighbour[image].ranges, size);
        const std::vector<float> medians = Spread(measured.byNeighbour[image].medians, size);
        for (std::size_t entry = 0; entry < size; ++entry)
            fNeighbourLevels[image].push_back({ranges[entry].least, ranges[entry].greatest, medians[entry],
                                               CountSpanSteps(ranges[entry], medians[entry])});
    }
}

}  // namespace Project
