#include "engine/merge/radiance_merge.h"

#include "engine/histogram/luminance.h"
#include "engine/merge/ghost_reference.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Project {
namespace {

using Orvix::CBasicPixmap;

/// An image that counts in one channel counts in all, with at least this share of its largest weight.
constexpr float kLeastChannelShare = 0.05f;

enum class Ghosts { Keep, Remove };

/// What the four lanes hold: four adjacent pixels, or at the end of a row one pixel four times.
enum class Lanes { FourPixels, OnePixel };

constexpr unsigned ToLevel(std::uint8_t sample) {
    return sample;
}

constexpr unsigned ToLevel(std::uint16_t sample) {
    return std::min<unsigned>(sample, kMaxDeepLevel);
}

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

template <class Sample, std::size_t kChannels, Ghosts kGhosts>
class RowMerger {
public:
    RowMerger(const PMergeTables& tables, std::span<const CBasicPixmap* const> images, CBasicPixmap& radiance, int y) {
        fSources.reserve(images.size());
        for (std::size_t image = 0; image < images.size(); ++image) {
            Source& source = fSources.emplace_back(tables.GetImageTable(image).data());
            ForEachChannel<kChannels>([&](int c) { source.rows[c] = images[image]->GetRow<Sample>(c, y).data(); });
        }
        ForEachChannel<kChannels>([&](int c) { fResult[c] = radiance.GetRow<float>(c, y).data(); });
        if constexpr (kGhosts == Ghosts::Remove) {
            fReference = &fSources[*tables.GetReference()];
            fReferenceTable = tables.GetReferenceTable().data();
        }
    }

    [[gnu::flatten]] void Merge(std::size_t width) const {
        std::size_t x = 0;
        for (; x + Float4::kLaneCount <= width; x += Float4::kLaneCount) {
            MergePixels<Lanes::FourPixels>(x);
        }
        for (; x < width; ++x) {
            MergePixels<Lanes::OnePixel>(x);
        }
    }

private:
    using Rows = std::array<const Sample*, kChannels>;

    struct Source {
        const WeightedRadiance* table;
        Rows rows{};
    };

    /// The two halves of the table's entries for the pixels at `x`.
    template <Lanes kLanes, class Entry>
    static auto LookUp(const Entry* table, const Rows& rows, std::size_t x) {
        static_assert(sizeof(Entry) == 2 * sizeof(float));
        std::pair<Channels<kChannels>, Channels<kChannels>> halves;
        ForEachChannel<kChannels>([&](std::size_t c) {
            const auto entry = [&](int lane) {
                return table + ToLevel(rows[c][kLanes == Lanes::OnePixel ? x : x + lane]);
            };
            const Float4::Pairs pairs = Float4::LoadPairs(entry(0), entry(1), entry(2), entry(3));
            halves.first[c] = pairs.first;
            halves.second[c] = pairs.second;
        });
        return halves;
    }

    template <Lanes kLanes>
    void MergePixels(std::size_t x) const {
        const WeightedMean<kChannels> mean = Average<kLanes>(x);
        ForEachChannel<kChannels>([&](std::size_t c) {
            if constexpr (kLanes == Lanes::FourPixels) {
                mean.Get(c).Store(fResult[c] + x);
            } else {
                fResult[c][x] = mean.Get(c).GetFirst();
            }
        });

        const Mask4 defined = mean.IsDefined();
        if (defined.IsAll()) [[likely]]
            return;
        for (int lane = 0; lane < (kLanes == Lanes::FourPixels ? Float4::kLaneCount : 1); ++lane) {
            if (!defined.IsSet(lane)) EstimateUnweightedPixel(x + lane);
        }
    }

    template <Lanes kLanes>
    WeightedMean<kChannels> Average(std::size_t x) const {
        WeightedMean<kChannels> mean;
        if constexpr (kGhosts == Ghosts::Keep) {
            for (const Source& source : fSources) {
                const auto [weight, radiance] = LookUp<kLanes>(source.table, source.rows, x);
                mean.Add(weight, radiance);
            }
        } else {
            const auto [position, trusted] = LookUp<kLanes>(fReferenceTable, fReference->rows, x);
            const PGhostReference reference(position, trusted);
            for (const Source& source : fSources) {
                auto [weight, radiance] = LookUp<kLanes>(source.table, source.rows, x);
                if (&source != fReference) Scale(weight, reference.ComputeExposureRatio(radiance));
                mean.Add(weight, radiance);
            }
        }
        return mean;
    }

    /// Where no image counts, the radiance lies between the last image that is too bright and the first that is too
    /// dark.
    [[gnu::noinline, gnu::cold]] void EstimateUnweightedPixel(std::size_t x) const {
        constexpr unsigned kMiddleLevel = sizeof(Sample) == 1 ? kLevelCount / 2 : kMaxDeepLevel / 2;
        std::array<float, kChannels> estimate{};
        for (const Source& source : fSources) {
            const auto entry = [&](const Sample* row) { return source.table[ToLevel(row[x])]; };
            const Sample* dominant = std::ranges::max(source.rows, {}, [&](auto row) { return entry(row).weight; });
            const bool tooDark = ToLevel(dominant[x]) <= kMiddleLevel;
            for (std::size_t c = 0; c < kChannels; ++c) {
                estimate[c] = (tooDark ? estimate[c] : 0) + entry(source.rows[c]).radiance / 2;
            }
            if (tooDark) break;
        }
        ForEachChannel<kChannels>([&](std::size_t c) { fResult[c][x] = estimate[c]; });
    }

    std::vector<Source> fSources;
    std::array<float*, kChannels> fResult;
    const Source* fReference = nullptr;
    const ReferenceRadiance* fReferenceTable = nullptr;
};

template <class Sample, std::size_t kChannels, Ghosts kGhosts>
void MergeRow(const PMergeTables& tables, std::span<const CBasicPixmap* const> images, CBasicPixmap& radiance, int y) {
    RowMerger<Sample, kChannels, kGhosts>(tables, images, radiance, y).Merge(radiance.GetWidth());
}

template <class Sample, std::size_t kChannels>
auto ChooseKernel(const PMergeTables& tables) {
    return tables.GetReference() ? MergeRow<Sample, kChannels, Ghosts::Remove>
                                 : MergeRow<Sample, kChannels, Ghosts::Keep>;
}

template <std::size_t kChannels>
auto ChooseKernel(const PMergeTables& tables) {
    return tables.GetDepth() == SampleDepth::Sixteen ? ChooseKernel<std::uint16_t, kChannels>(tables)
                                                     : ChooseKernel<std::uint8_t, kChannels>(tables);
}

}  // namespace

void MergeRows(const PMergeTables& tables, std::span<const CBasicPixmap* const> images, CBasicPixmap& radiance, int top,
               int bottom) {
    const auto mergeRow = IsRgb(radiance) ? ChooseKernel<kRgbChannelCount>(tables) : ChooseKernel<1>(tables);
    for (int y = top; y < bottom; ++y) {
        mergeRow(tables, images, radiance, y);
    }
}

}  // namespace Project
