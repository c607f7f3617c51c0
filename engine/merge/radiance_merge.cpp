#include "engine/merge/radiance_merge.h"

#include "engine/histogram/luminance.h"
#include "engine/merge/ghost_reference.h"
#include "engine/merge/misaligned_agreement.h"
#include "engine/merge/sample_edges.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Project {
namespace {

using Orvix::CBasicPixmap;
using Orvix::IntPoint;
using Images = std::span<const CBasicPixmap* const>;

/// In pixels: few enough for their sums to stay in the first-level cache.
constexpr int kRunWidth = 1024;
constexpr std::size_t kGroupsPerRun = kRunWidth / Float4::kLaneCount;

/// An image that counts in one channel counts in all, with at least this share of its largest weight.
constexpr float kLeastChannelShare = 0.05f;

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
class RunMerger {
public:
    RunMerger(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, CBasicPixmap& radiance)
        : fTables(tables),
          fAgreement(agreement),
          fImages(images),
          fRadiance(radiance),
          fMisaligned(tables, agreement, images),
          fMeans(kGroupsPerRun),
          fReferences(kGroupsPerRun),
          fLostWeights(kGroupsPerRun),
          fReferenceSamples(kGroupsPerRun),
          fReferenceEdges(kRunWidth) {}

    void MergeRow(int y) {
        const int width = fRadiance.GetWidth();
        const int quadsEnd = width - width % Float4::kLaneCount;
        for (int x = 0; x < quadsEnd; x += kRunWidth) {
            MergeRun<Float4::kLaneCount>({x, y}, std::min(kRunWidth, quadsEnd - x));
        }
        if (quadsEnd < width) MergeRun<1>({quadsEnd, y}, width - quadsEnd);
    }

private:
    using Rows = std::array<const Sample*, kChannels>;

    /// A group is the `kGroupWidth` pixels that share a Float4: four, or at the end of a row one in every lane.
    template <int kGroupWidth>
    [[gnu::flatten]] void MergeRun(IntPoint start, int width) {
        const std::span means = std::span(fMeans).first(width / kGroupWidth);
        std::ranges::fill(means, WeightedMean<kChannels>{});

        const std::optional reference = fTables.GetReference();
        if (reference) {
            fReferenceRows = GetRows(*reference, start);
            ReadReference<kGroupWidth>(means.size());
            fReferenceEdges.Find(*fImages[*reference], start, width);
        }
        if (reference) std::ranges::fill(std::span(fLostWeights).first(means.size()), Channels<kChannels>{});
        for (int image = 0; image < std::ssize(fImages); ++image) {
            if (reference && image != reference) {
                AddImage<kGroupWidth, Ghosts::Remove>(image, start, means);
            } else {
                AddImage<kGroupWidth, Ghosts::Keep>(image, start, means);
            }
        }
        if (reference) {
            for (std::size_t group = 0; group < means.size(); ++group)
                means[group].Add(fLostWeights[group], fReferenceSamples[group]);
        }
        WriteRun<kGroupWidth>(start, means);
    }

    template <int kGroupWidth>
    void ReadReference(std::size_t groupCount) {
        const ReferenceRadiance* table = fTables.GetReferenceTable().data();
        for (std::size_t group = 0; group < groupCount; ++group) {
            const auto [position, radiance] = LookUp<kGroupWidth>(table, fReferenceRows, group);
            fReferences[group] = {position, radiance};
        }
    }

    template <int kGroupWidth, Ghosts kGhosts>
    void AddImage(int image, IntPoint start, std::span<WeightedMean<kChannels>> means) {
        const WeightedRadiance* table = fTables.GetImageTable(image).data();
        const AgreementRange* ranges = kGhosts == Ghosts::Remove ? fAgreement.GetRanges(image).data() : nullptr;
        const Rows rows = GetRows(image, start);
        for (std::size_t group = 0; group < means.size(); ++group) {
            auto [weight, radiance] = LookUp<kGroupWidth>(table, rows, group);
            if constexpr (kGhosts == Ghosts::Remove) {
                const auto [least, greatest] = LookUp<kGroupWidth>(ranges, fReferenceRows, group);
                const PGhostReference<kChannels>& trusted = fReferences[group];
                const Float4 deviation = trusted.ComputeDeviation(radiance, least, greatest);
                Float4 factor = trusted.ComputeFactor(deviation);
                // An image whose sample weighs nothing, as one that is clipped, adds nothing whatever its factor.
                // Misalignment explains a doubt only on an edge of the reference.
                const int offset = static_cast<int>(group) * kGroupWidth;
                const Mask4 doubted = trusted.Doubts(deviation) & (GetLargest(weight) > kNegligibleWeight) &
                                      GetReferenceEdges<kGroupWidth>(offset);
                if (doubted.IsAny()) [[unlikely]] {
                    factor = ForgiveMisalignment<kGroupWidth>(image, start, offset, doubted, factor);
                }
                const Float4 lost = (1.0f - factor).Where(trusted.TakesLostWeight());
                ForEachChannel<kChannels>([&](std::size_t c) { fLostWeights[group][c] += weight[c] * lost; });
                Scale(weight, factor);
            } else if (fTables.GetReference() == image) {
                fReferenceSamples[group] = radiance;
            }
            means[group].Add(weight, radiance);
        }
    }

    /// Where the reference shows an edge among the pixels of the group `offset` from the run's start.
    template <int kGroupWidth>
    Mask4 GetReferenceEdges(int offset) const {
        if constexpr (kGroupWidth == 1) {
            return fReferenceEdges.IsEdge(offset) ? ~Mask4() : Mask4();
        } else {
            return fReferenceEdges.GetEdges(offset);
        }
    }

    /// `factor` where the frames may stand a pixel apart, in the lanes of `doubted`, whose pixels, `offset` and on
    /// from the run's `start`, lie on an edge of the reference, raised as far as that explains.
    template <int kGroupWidth>
    Float4 ForgiveMisalignment(int image, IntPoint start, int offset, Mask4 doubted, Float4 factor) const {
        std::array<float, Float4::kLaneCount> lanes;
        factor.Store<Float4::kLaneCount>(lanes.data());
        for (int lane = 0; lane < kGroupWidth; ++lane) {
            if (!doubted.IsSet(lane)) continue;
            lanes[lane] = fMisaligned.ComputeFactor(image, {start.x + offset + lane, start.y}, lanes[lane]);
        }
        // A group narrower than four repeats its pixel in every lane.
        if (kGroupWidth == 1) lanes.fill(lanes[0]);
        return Float4::Load(lanes.data());
    }

    /// The two halves of the table's entries for a group's samples.
    template <int kGroupWidth, class Entry>
    static auto LookUp(const Entry* table, const Rows& rows, std::size_t group) {
        static_assert(sizeof(Entry) == 2 * sizeof(float));
        std::pair<Channels<kChannels>, Channels<kChannels>> halves;
        ForEachChannel<kChannels>([&](std::size_t c) {
            const auto entry = [&](int lane) {
                return table + GetTableEntry(rows[c][group * kGroupWidth + lane % kGroupWidth]);
            };
            const Float4::Pairs pairs = Float4::LoadPairs(entry(0), entry(1), entry(2), entry(3));
            halves.first[c] = pairs.first;
            halves.second[c] = pairs.second;
        });
        return halves;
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
            const Rows samples = GetRows(image, pixel);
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
        const Rows samples = GetRows(reference, pixel);
        const std::span table = fTables.GetImageTable(reference);
        ForEachChannel<kChannels>(
            [&](int c) { fRadiance.GetRow<float>(c, pixel.y)[pixel.x] = table[GetTableEntry(*samples[c])].radiance; });
    }

    Rows GetRows(int image, IntPoint start) const {
        Rows rows;
        ForEachChannel<kChannels>([&](int c) { rows[c] = &fImages[image]->GetRow<Sample>(c, start.y)[start.x]; });
        return rows;
    }

    const PMergeTables& fTables;
    const PReferenceAgreement& fAgreement;
    Images fImages;
    CBasicPixmap& fRadiance;
    PMisalignedAgreement<Sample, kChannels> fMisaligned;
    std::vector<WeightedMean<kChannels>> fMeans;
    std::vector<PGhostReference<kChannels>> fReferences;
    /// Of the run being merged: what the other images lost as ghosts, which the reference's own sample takes where its
    /// table gives it little or no weight of its own, and that sample.
    std::vector<Channels<kChannels>> fLostWeights;
    std::vector<Channels<kChannels>> fReferenceSamples;
    /// Where the reference shows an edge in the run being merged.
    PSampleEdges<Sample, kChannels> fReferenceEdges;
    /// Those of the run being merged.
    Rows fReferenceRows{};
};

template <class Sample, std::size_t kChannels>
void MergeRowsOf(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images,
                 CBasicPixmap& radiance, int top, int bottom) {
    RunMerger<Sample, kChannels> merger(tables, agreement, images, radiance);
    for (int y = top; y < bottom; ++y) {
        merger.MergeRow(y);
    }
}

template <std::size_t kChannels>
auto ChooseKernel(SampleDepth depth) {
    return depth == SampleDepth::Sixteen ? MergeRowsOf<std::uint16_t, kChannels> : MergeRowsOf<std::uint8_t, kChannels>;
}

}  // namespace

void MergeRows(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, CBasicPixmap& radiance,
               int top, int bottom) {
    const SampleDepth depth = tables.GetDepth();
    const auto kernel = IsRgb(radiance) ? ChooseKernel<kRgbChannelCount>(depth) : ChooseKernel<1>(depth);
    kernel(tables, agreement, images, radiance, top, bottom);
}

}  // namespace Project
