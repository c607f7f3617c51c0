#include "engine/merge/radiance_merge.h"

#include "engine/merge/ghost_judge.h"
#include "engine/merge/ghost_reference.h"
#include "engine/merge/run_groups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Project {
namespace {

using Orvix::CBasicPixmap;
using Orvix::IntPoint;
using Images = std::span<const CBasicPixmap* const>;

/// An image that counts in one channel counts in all, with at least this share of its largest weight.
constexpr float kLeastChannelShare = 0.05f;

/// Rows judged for ghosts at a time, besides those that the regions reach beyond them: few enough for the factors of
/// every image to stay small, many enough that the rows beyond cost little.
constexpr int kJudgedRows = 32;

enum class Ghosts { Keep, Remove };

/// The weighted mean of the radiances of four pixels, gathered one image at a time.
template <std::size_t kChannels>
class WeightedMean {
public:
    void Add(const Channels<kChannels>& weight, const Channels<kChannels>& radiance) {
        const Float4 largest = GetLargest(weight);
        const Mask4 counts = largest > kNegligibleWeight;
        const Float4 least = kLeastChannelShare * largest;
        ForEachChannel<kChannels>([&](std::size_t c) {
            const Float4 raised = Max(weight[c], least).Where(counts);
            fSum[c] += radiance[c] * raised;
            fWeight[c] += raised;
        });
    }

    /// The pixels in which any image has counted.
    Mask4 IsDefined() const { return fWeight[0] > 0.0f; }
    Float4 Get(std::size_t channel) const { return fSum[channel] / fWeight[channel]; }

private:
    Channels<kChannels> fSum;
    Channels<kChannels> fWeight;
};

/// Merges a run of pixels at a time, one image after another. So only one image's rows and table are being read at any
/// moment, and the caches cope as well with seventy images as with three.
template <class Sample, std::size_t kChannels>
class RunMerger : PRunGroups<Sample, kChannels> {
    using Base = PRunGroups<Sample, kChannels>;
    using Base::fImages;
    using Base::ForEachRun;
    using Base::fReferences;
    using Base::fTables;
    using Base::GetRows;

public:
    RunMerger(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, CBasicPixmap& radiance,
              PGhostWork& work)
        : Base(tables, agreement, images, radiance),
          fRadiance(radiance),
          fJudge(tables, agreement, images, radiance, work),
          fMeans(kGroupsPerRun),
          fLostWeights(kGroupsPerRun),
          fReferenceSamples(kGroupsPerRun),
          fShownBrighter(kGroupsPerRun),
          fBrightestShown(kGroupsPerRun) {}

    void MergeRow(int y) {
        ForEachRun(y, [&]<int kGroupWidth>(IntPoint start, int width) { MergeRun<kGroupWidth>(start, width); });
    }

    /// Judges the rows from `top` up to `bottom` for ghosts, for MergeRow to merge them.
    void FindGhosts(int top, int bottom) { fJudge.FindGhosts(top, bottom); }

private:
    /// A group is the `kGroupWidth` pixels that share a Float4: four, or at the end of a row one in every lane.
    template <int kGroupWidth>
    [[gnu::flatten]] void MergeRun(IntPoint start, int width) {
        const std::span means = std::span(fMeans).first(width / kGroupWidth);
        std::ranges::fill(means, WeightedMean<kChannels>{});

        const std::optional reference = fTables.GetReference();
        if (reference) this->template ReadReference<kGroupWidth>(start, means.size());
        if (reference) {
            std::ranges::fill(std::span(fLostWeights).first(means.size()), Channels<kChannels>{});
            std::ranges::fill(std::span(fShownBrighter).first(means.size()), Mask4());
            FindBrightestShown<kGroupWidth>(*reference, start, means.size());
        }
        // The reference comes last, since where it is clipped what the others show decides what it adds.
        for (int image = 0; image < std::ssize(fImages); ++image) {
            if (reference && image != reference) AddImage<kGroupWidth, Ghosts::Remove>(image, start, means);
            if (!reference) AddImage<kGroupWidth, Ghosts::Keep>(image, start, means);
        }
        if (reference) {
            AddImage<kGroupWidth, Ghosts::Keep>(*reference, start, means);
            for (std::size_t group = 0; group < means.size(); ++group)
                means[group].Add(fLostWeights[group], fReferenceSamples[group]);
        }
        WriteRun<kGroupWidth>(start, means);
    }

    /// Where the reference is clipped, the most light that any other image whose sample counts shows, in each group
    /// of the run from `start`.
    template <int kGroupWidth>
    void FindBrightestShown(int reference, IntPoint start, std::size_t groupCount) {
        const std::span brightest = std::span(fBrightestShown).first(groupCount);
        std::ranges::fill(brightest, Float4());
        const auto isClipped = [](const PGhostReference<kChannels>& trusted) { return trusted.IsClipped().IsAny(); };
        if (std::ranges::none_of(std::span(fReferences).first(groupCount), isClipped)) return;
        for (int image = 0; image < std::ssize(fImages); ++image) {
            if (image == reference) continue;
            const WeightedRadiance* table = fTables.GetImageTable(image).data();
            const auto rows = GetRows(image, start);
            for (std::size_t group = 0; group < groupCount; ++group) {
                if (!isClipped(fReferences[group])) continue;
                const auto [weight, radiance] = LookUp<kGroupWidth>(table, rows, group);
                brightest[group] = Max(brightest[group], fReferences[group].MeasureShownLight(radiance, weight));
            }
        }
    }

    template <int kGroupWidth, Ghosts kGhosts>
    void AddImage(int image, IntPoint start, std::span<WeightedMean<kChannels>> means) {
        const WeightedRadiance* table = fTables.GetImageTable(image).data();
        const auto rows = GetRows(image, start);
        const std::size_t judged = kGhosts == Ghosts::Remove ? fJudge.GetJudgedIndex(start, 0) : 0;
        for (std::size_t group = 0; group < means.size(); ++group) {
            auto [weight, radiance] = LookUp<kGroupWidth>(table, rows, group);
            if constexpr (kGhosts == Ghosts::Remove) {
                const std::size_t at = judged + group * kGroupWidth;
                // Where an image shows a ghost, it gives all its weight up, and the reference takes it: however dark or
                // noisy, the reference's own sample then wins over what the ghost shows, in every channel at once.
                // Where the reference is clipped it tells only that the scene is no darker: there the ghost is an image
                // that shows less light than clips it, or a stop less than another, and the others say what is there.
                const PGhostReference<kChannels>& trusted = fReferences[group];
                const Mask4 clipped = trusted.IsClipped();
                const bool anyClipped = clipped.IsAny();
                Mask4 ghost = LoadGroup<kGroupWidth>(fJudge.GetGhosts(image).data() + at) > 0.0f;
                if (anyClipped) [[unlikely]] {
                    ghost = ghost & (~clipped | trusted.FallsShortOfClipped(radiance) |
                                     trusted.FallsFarShort(radiance, fBrightestShown[group]));
                }
                const Float4 factor = LoadGroup<kGroupWidth>(fJudge.GetFactors(image).data() + at).Replace(ghost, 0.0f);
                if (const Mask4 loses = trusted.TakesLostWeight() | (ghost & ~clipped); loses.IsAny()) {
                    const Float4 lost = (1.0f - factor).Where(loses);
                    ForEachChannel<kChannels>([&](std::size_t c) { fLostWeights[group][c] += weight[c] * lost; });
                }
                Scale(weight, factor);
                if (anyClipped) [[unlikely]] {
                    fShownBrighter[group] =
                        fShownBrighter[group] | (trusted.IsClippedWhole() & ~trusted.FallsShortOfClipped(radiance) &
                                                 (GetLargest(weight) > kNegligibleWeight));
                }
            } else if (fTables.GetReference() == image) {
                fReferenceSamples[group] = radiance;
                // A sample clipped in every channel tells only that the scene is no darker than white: where an
                // image shows at least that much light, it tells what is there, and the reference's white would only
                // darken it and wash its colour out.
                const Mask4 told = fShownBrighter[group];
                ForEachChannel<kChannels>([&](std::size_t c) { weight[c] = weight[c].Replace(told, 0.0f); });
            }
            means[group].Add(weight, radiance);
        }
    }

    template <int kGroupWidth>
    void WriteRun(IntPoint start, std::span<const WeightedMean<kChannels>> means) {
        std::array<float*, kChannels> rows;
        ForEachChannel<kChannels>([&](int c) { rows[c] = fRadiance.GetRow<float>(c, start.y).data(); });
        int x = start.x;
        for (const WeightedMean<kChannels>& mean : means) {
            ForEachChannel<kChannels>([&](std::size_t c) { mean.Get(c).template Store<kGroupWidth>(rows[c] + x); });
            if (const Mask4 defined = mean.IsDefined(); !defined.IsAll()) [[unlikely]] {
                for (int lane = 0; lane < kGroupWidth; ++lane) {
                    if (defined.IsSet(lane)) continue;
                    if (const std::optional reference = fTables.GetReference()) {
                        TakeReferencePixel(*reference, {x + lane, start.y});
                    } else {
                        EstimateUnweightedPixel({x + lane, start.y});
                    }
                }
            }
            x += kGroupWidth;
        }
    }

    /// Where no image counts, the radiance lies between the last image that is too bright and the first that is too
    /// dark.
    [[gnu::noinline]] void EstimateUnweightedPixel(IntPoint pixel) {
        constexpr unsigned kMiddleLevel = sizeof(Sample) == 1 ? kLevelCount / 2 : kMaxDeepLevel / 2;
        std::array<float, kChannels> estimate{};
        bool tooDark = false;
        for (int image = 0; image < std::ssize(fImages) && !tooDark; ++image) {
            const auto samples = GetRows(image, pixel);
            const auto entry = [&](const Sample* sample) {
                return fTables.GetImageTable(image)[GetTableEntry(*sample)];
            };
            const Sample* dominant = std::ranges::max(samples, {}, [&](auto sample) { return entry(sample).weight; });
            tooDark = *dominant <= kMiddleLevel;
            for (std::size_t c = 0; c < kChannels; ++c) {
                estimate[c] = (tooDark ? estimate[c] : 0) + entry(samples[c]).radiance / 2;
            }
        }
        ForEachChannel<kChannels>([&](int c) { fRadiance.GetRow<float>(c, pixel.y)[pixel.x] = estimate[c]; });
    }

    /// Where no image counts though there is a ghost reference, every other image has been found to show a ghost, and
    /// the reference shows what is there, lost in noise as it may be.
    [[gnu::noinline]] void TakeReferencePixel(int reference, IntPoint pixel) {
        const auto samples = GetRows(reference, pixel);
        const std::span table = fTables.GetImageTable(reference);
        ForEachChannel<kChannels>(
            [&](int c) { fRadiance.GetRow<float>(c, pixel.y)[pixel.x] = table[GetTableEntry(*samples[c])].radiance; });
    }

    CBasicPixmap& fRadiance;
    PGhostJudge<Sample, kChannels> fJudge;
    std::vector<WeightedMean<kChannels>> fMeans;
    /// Of the run being merged: what the other images lost as ghosts, which the reference's own sample takes where its
    /// table gives it little or no weight of its own, and that sample.
    std::vector<Channels<kChannels>> fLostWeights;
    std::vector<Channels<kChannels>> fReferenceSamples;
    /// Where the reference is clipped in every channel and another image shows at least as much light as clips it.
    std::vector<Mask4> fShownBrighter;
    /// Where the reference is clipped, the most light that another image whose sample counts shows.
    std::vector<Float4> fBrightestShown;
};

template <class Sample, std::size_t kChannels>
void MergeRowsOf(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images,
                 CBasicPixmap& radiance, int top, int bottom, PGhostWork& work) {
    RunMerger<Sample, kChannels> merger(tables, agreement, images, radiance, work);
    for (int first = top; first < bottom; first += kJudgedRows) {
        const int end = std::min(first + kJudgedRows, bottom);
        if (tables.GetReference()) merger.FindGhosts(first, end);
        for (int y = first; y < end; ++y) {
            merger.MergeRow(y);
        }
    }
}

template <std::size_t kChannels>
auto ChooseKernel(SampleDepth depth) {
    return depth == SampleDepth::Sixteen ? MergeRowsOf<std::uint16_t, kChannels> : MergeRowsOf<std::uint8_t, kChannels>;
}

}  // namespace

void MergeRows(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, CBasicPixmap& radiance,
               int top, int bottom, PGhostWork& work) {
    const SampleDepth depth = tables.GetDepth();
    const auto kernel = IsRgb(radiance) ? ChooseKernel<kRgbChannelCount>(depth) : ChooseKernel<1>(depth);
    kernel(tables, agreement, images, radiance, top, bottom, work);
}

}  // namespace Project
