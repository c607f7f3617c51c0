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

/// Rows judged for ghosts at a time, besides those that the regions reach beyond them: few enough for the factors of
/// every image to stay small, many enough that the rows beyond cost little.
constexpr int kJudgedRows = 32;

enum class Ghosts { Keep, Remove };
/// What a row is judged for: the factors of the rows merged, the shares of every row that a region reaches.
enum class Judging { Factors, Shares, Both };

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
    RunMerger(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, CBasicPixmap& radiance,
              PGhostWork& work)
        : fTables(tables),
          fAgreement(agreement),
          fImages(images),
          fRadiance(radiance),
          fMisaligned(tables, agreement, images),
          fMeans(kGroupsPerRun),
          fReferences(kGroupsPerRun),
          fLostWeights(kGroupsPerRun),
          fReferenceSamples(kGroupsPerRun),
          fShownBrighter(kGroupsPerRun),
          fBrightestShown(kGroupsPerRun),
          fReferenceEdges(kRunWidth),
          fDoubted(kGroupsPerRun),
          fImageOffset(images.empty() ? 0 : radiance.GetBounds().top - images.front()->GetBounds().top),
          fFactors(work.factors),
          fShares(work.shares),
          fGhosts(work.ghosts),
          fRegions(work.regions),
          fJudged(work.judged) {
        for (std::size_t image = 0; image < images.size(); ++image) {
            const std::span table = tables.GetImageTable(image);
            fWellExposed.push_back(kWellExposedShare * std::ranges::max(table, {}, &WeightedRadiance::weight).weight);
        }
        fFactors.resize(images.size());
        fShares.resize(images.size());
        fGhosts.resize(images.size());
    }

    void MergeRow(int y) {
        ForEachRun(y, [&]<int kGroupWidth>(IntPoint start, int width) { MergeRun<kGroupWidth>(start, width); });
    }

    /// Judges every image against the reference in the rows from `top` up to `bottom`, and as far beyond them as a
    /// ghost's region reaches, and finds where each shows a ghost; MergeRow then merges those rows. Since the rows
    /// beyond are judged as the rows themselves, the decision is the same however the picture is cut into rows. The
    /// rows beyond need only their shares, and the first of them keep those of the last call where it judged the same.
    void FindGhosts(int top, int bottom) {
        const int height = fImages[static_cast<std::size_t>(*fTables.GetReference())]->GetHeight();
        const int judgedTop = std::max(top - kGhostRegionReach, -fImageOffset);
        const int judgedBottom = std::min(bottom + kGhostRegionReach, height - fImageOffset);
        const int rows = judgedBottom - judgedTop;
        const int kept = fJudged.CountSame(fTables, fAgreement, fImages, kChannels, judgedTop + fImageOffset, rows);
        const auto width = static_cast<std::ptrdiff_t>(fRadiance.GetWidth());
        const auto size = static_cast<std::size_t>(width * rows);
        for (int image = 0; image < std::ssize(fImages); ++image) {
            if (image == *fTables.GetReference()) continue;
            std::vector<float>& shares = fShares[image];
            if (kept > 0 && fJudged.GetWorkingRow() > 0) {
                const auto keptShares = shares.begin() + width * fJudged.GetWorkingRow();
                std::copy(keptShares, keptShares + width * kept, shares.begin());
            }
            fFactors[image].resize(size);
            shares.resize(size);
            fGhosts[image].resize(size);
        }
        fJudgedTop = judgedTop;
        for (int y = judgedTop; y < judgedBottom; ++y) {
            const bool merged = top <= y && y < bottom;
            if (y - judgedTop < kept) {
                if (merged) JudgeRow<Judging::Factors>(y);
            } else if (merged) {
                JudgeRow<Judging::Both>(y);
            } else {
                JudgeRow<Judging::Shares>(y);
            }
        }
        for (int image = 0; image < std::ssize(fImages); ++image) {
            if (image == *fTables.GetReference()) continue;
            fRegions.Find(fShares[image], fRadiance.GetWidth(), rows, top - judgedTop, bottom - judgedTop,
                          fGhosts[image]);
        }
        // Those that the rows beyond the next call's first begin with, where it goes on from this one.
        const int remembered = std::min(2 * kGhostRegionReach, rows);
        fJudged.Keep(fTables, fAgreement, fImages, kChannels, judgedBottom - remembered + fImageOffset, remembered,
                     rows - remembered);
    }

private:
    using Rows = std::array<const Sample*, kChannels>;

    /// The agreement's ranges, medians and the steps of their spans at the levels of a group's samples.
    struct Levels {
        Channels<kChannels> least;
        Channels<kChannels> greatest;
        Channels<kChannels> medians;
        Channels<kChannels> spanSteps;
    };

    template <Judging kJudging>
    void JudgeRow(int y) {
        ForEachRun(y,
                   [&]<int kGroupWidth>(IntPoint start, int width) { JudgeRun<kGroupWidth, kJudging>(start, width); });
    }

    /// Calls `step` with the start and width of each run of row `y`, and the width of its groups.
    template <class Step>
    void ForEachRun(int y, Step step) {
        const int width = fRadiance.GetWidth();
        const int quadsEnd = width - width % Float4::kLaneCount;
        for (int x = 0; x < quadsEnd; x += kRunWidth) {
            step.template operator()<Float4::kLaneCount>(IntPoint{x, y}, std::min(kRunWidth, quadsEnd - x));
        }
        if (quadsEnd < width) step.template operator()<1>(IntPoint{quadsEnd, y}, width - quadsEnd);
    }

    /// Where the factors and ghosts of the pixel `offset` from the run's `start` lie.
    std::size_t GetJudgedIndex(IntPoint start, int offset) const {
        return static_cast<std::size_t>(start.y - fJudgedTop) * static_cast<std::size_t>(fRadiance.GetWidth()) +
               static_cast<std::size_t>(start.x + offset);
    }

    /// Of the `kGroupWidth` pixels from `values` on, or of the one in every lane.
    template <int kGroupWidth>
    static Float4 LoadGroup(const float* values) {
        if constexpr (kGroupWidth == 1) {
            return Float4(*values);
        } else {
            return Float4::Load(values);
        }
    }

    /// The factor that each pixel's own samples, and its neighbours' where misalignment may explain them, give each
    /// image but the reference, and how far its light shifts from the reference's, as `kJudging` asks.
    template <int kGroupWidth, Judging kJudging>
    [[gnu::flatten]] void JudgeRun(IntPoint start, int width) {
        constexpr bool kFactors = kJudging != Judging::Shares;
        constexpr bool kShares = kJudging != Judging::Factors;
        const std::size_t groupCount = static_cast<std::size_t>(width / kGroupWidth);
        const int reference = *fTables.GetReference();
        fReferenceRows = GetRows(reference, start);
        ReadReference<kGroupWidth>(groupCount);
        if constexpr (kFactors) fReferenceEdges.Find(*fImages[reference], {start.x, start.y + fImageOffset}, width);
        for (int image = 0; image < std::ssize(fImages); ++image) {
            if (image == reference) continue;
            const WeightedRadiance* table = fTables.GetImageTable(image).data();
            const AgreementLevel* levels = fAgreement.GetLevels(image).data();
            const AgreedRadiances* agreed = fAgreement.GetAgreedRadiances(image).data();
            const Rows rows = GetRows(image, start);
            // The image beside it on the way to the reference, which tells how dark the scene is where the
            // reference's noise hides it.
            const int neighbour = GetNeighbour(image, reference);
            const bool hasNeighbour = neighbour != reference;
            const Rows neighbourRows = hasNeighbour ? GetRows(neighbour, start) : rows;
            float* factors = fFactors[image].data() + GetJudgedIndex(start, 0);
            float* shares = fShares[image].data() + GetJudgedIndex(start, 0);
            std::size_t doubted = 0;
            for (std::size_t group = 0; group < groupCount; ++group) {
                const auto [weight, radiance] = LookUp<kGroupWidth>(table, rows, group);
                const PGhostReference<kChannels>& trusted = fReferences[group];
                const int offset = static_cast<int>(group) * kGroupWidth;
                // As often as not an image's samples weigh too little to tell anything in all four pixels, and
                // ComputeShift gives 0 for those.
                const bool tells = (GetLargest(weight) > kNegligibleWeight).IsAny();
                Levels agreement;
                if (kShares && tells) agreement = LookUpLevels<kGroupWidth>(levels, fReferenceRows, group);
                if constexpr (kFactors) {
                    // Where the image surely agrees, its factor is 1, and nothing is doubted; where its sample weighs
                    // nothing at all, no factor changes what it adds.
                    const bool agrees = kShares && tells
                                            ? (IsWeightless(weight) |
                                               trusted.SurelyAgrees(radiance, agreement.least, agreement.greatest))
                                                  .IsAll()
                                            : NeedsNoFactor<kGroupWidth>(agreed, weight, radiance, group);
                    // The others are judged after the run, in a pass of their own: so the pass through every
                    // group does not guess wrong at which of them need it, as often as the noise has it.
                    Float4(1.0f).template Store<kGroupWidth>(factors + offset);
                    fDoubted[doubted] = static_cast<std::uint32_t>(group);
                    doubted += agrees ? 0 : 1;
                }
                if constexpr (kShares) {
                    if (!tells) {
                        Float4().template Store<kGroupWidth>(shares + offset);
                    } else {
                        const auto& [least, greatest, medians, spanSteps] = agreement;
                        Float4 share = trusted.ComputeShift(radiance, medians, greatest, spanSteps, weight);
                        // The neighbour is heard only where the reference's noise hides the scene's darkness and
                        // the image shows the pixel well.
                        if (hasNeighbour && !(GetSmallest(least) > 0.0f).IsAll() &&
                            !(GetLargest(weight) < fWellExposed[static_cast<std::size_t>(image)]).IsAll())
                            [[unlikely]] {
                            share = JudgeByNeighbour<kGroupWidth>(trusted, share, image, neighbour, neighbourRows,
                                                                  group, radiance, weight, medians, least);
                        }
                        share.template Store<kGroupWidth>(shares + offset);
                    }
                }
            }
            for (const std::uint32_t group : std::span(fDoubted).first(doubted)) {
                const auto [weight, radiance] = LookUp<kGroupWidth>(table, rows, group);
                JudgeFactor<kGroupWidth>(image, start, group, fReferences[group], weight, radiance, factors);
            }
        }
    }

    /// `share`, as PGhostReference::ComputeDarkerShift finds it where the image `neighbour` tells how dark the scene
    /// is, of the group `group` of the run whose rows of the neighbour are `neighbourRows`.
    template <int kGroupWidth>
    Float4 JudgeByNeighbour(const PGhostReference<kChannels>& trusted, Float4 share, int image, int neighbour,
                            const Rows& neighbourRows, std::size_t group, const Channels<kChannels>& radiance,
                            const Channels<kChannels>& weight, const Channels<kChannels>& medians,
                            const Channels<kChannels>& least) const {
        const auto [neighbourWeight, neighbourRadiance] =
            LookUp<kGroupWidth>(fTables.GetImageTable(neighbour).data(), neighbourRows, group);
        const Levels pair =
            LookUpLevels<kGroupWidth>(fAgreement.GetNeighbourLevels(image).data(), neighbourRows, group);
        const Mask4 tells = ~(GetLargest(weight) < fWellExposed[static_cast<std::size_t>(image)]) &
                            ~(GetLargest(neighbourWeight) < fWellExposed[static_cast<std::size_t>(neighbour)]);
        const Levels neighbourLevels =
            LookUpLevels<kGroupWidth>(fAgreement.GetLevels(neighbour).data(), fReferenceRows, group);
        return trusted.ComputeDarkerShift(share, radiance, least, neighbourRadiance, pair.medians, pair.least, medians,
                                          neighbourLevels.medians, tells);
    }

    /// Whether, in every lane of a group, the image's sample weighs nothing or its `radiance` surely agrees with the
    /// reference in every channel.
    template <int kGroupWidth>
    bool NeedsNoFactor(const AgreedRadiances* agreed, const Channels<kChannels>& weight,
                       const Channels<kChannels>& radiance, std::size_t group) const {
        const Mask4 weightless = IsWeightless(weight);
        if (weightless.IsAll()) return true;
        const auto [lowest, highest] = LookUp<kGroupWidth>(agreed, fReferenceRows, group);
        Mask4 agrees = ~Mask4();
        ForEachChannel<kChannels>(
            [&](std::size_t c) { agrees = agrees & (lowest[c] <= radiance[c]) & (radiance[c] <= highest[c]); });
        return (agrees | weightless).IsAll();
    }

    /// The lanes in which a sample weighs nothing at all in every channel.
    static Mask4 IsWeightless(const Channels<kChannels>& weight) {
        Mask4 weightless = ~Mask4();
        ForEachChannel<kChannels>(
            [&](std::size_t c) { weightless = weightless & (weight[c] <= 0.0f) & (Float4(0.0f) <= weight[c]); });
        return weightless;
    }

    /// The factor of an image's `group` of the run from `start`, into `factors` from the run's start.
    template <int kGroupWidth>
    void JudgeFactor(int image, IntPoint start, std::size_t group, const PGhostReference<kChannels>& trusted,
                     const Channels<kChannels>& weight, const Channels<kChannels>& radiance, float* factors) const {
        const auto [least, greatest] = LookUp<kGroupWidth>(fAgreement.GetRanges(image).data(), fReferenceRows, group);
        const int offset = static_cast<int>(group) * kGroupWidth;
        const Float4 deviation = trusted.ComputeDeviation(radiance, least, greatest);
        Float4 factor = trusted.ComputeFactor(deviation);
        // An image whose sample weighs nothing, as one that is clipped, adds nothing whatever its factor.
        // Misalignment explains a doubt only on an edge of the reference.
        const Mask4 doubted = trusted.Doubts(deviation) & (GetLargest(weight) > kNegligibleWeight) &
                              GetReferenceEdges<kGroupWidth>(offset);
        if (doubted.IsAny()) [[unlikely]] {
            factor = ForgiveMisalignment<kGroupWidth>(image, start, offset, doubted, factor);
        }
        factor.template Store<kGroupWidth>(factors + offset);
    }

    /// A group is the `kGroupWidth` pixels that share a Float4: four, or at the end of a row one in every lane.
    template <int kGroupWidth>
    [[gnu::flatten]] void MergeRun(IntPoint start, int width) {
        const std::span means = std::span(fMeans).first(width / kGroupWidth);
        std::ranges::fill(means, WeightedMean<kChannels>{});

        const std::optional reference = fTables.GetReference();
        if (reference) {
            fReferenceRows = GetRows(*reference, start);
            ReadReference<kGroupWidth>(means.size());
        }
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

    template <int kGroupWidth>
    void ReadReference(std::size_t groupCount) {
        const ReferenceRadiance* table = fTables.GetReferenceTable().data();
        for (std::size_t group = 0; group < groupCount; ++group) {
            const auto [position, radiance] = LookUp<kGroupWidth>(table, fReferenceRows, group);
            fReferences[group] = {position, radiance};
        }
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
            const Rows rows = GetRows(image, start);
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
        const Rows rows = GetRows(image, start);
        const std::size_t judged = kGhosts == Ghosts::Remove ? GetJudgedIndex(start, 0) : 0;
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
                Mask4 ghost = LoadGroup<kGroupWidth>(fGhosts[image].data() + at) > 0.0f;
                if (anyClipped) [[unlikely]] {
                    ghost = ghost & (~clipped | trusted.FallsShortOfClipped(radiance) |
                                     trusted.FallsFarShort(radiance, fBrightestShown[group]));
                }
                const Float4 factor = LoadGroup<kGroupWidth>(fFactors[image].data() + at).Replace(ghost, 0.0f);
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
            lanes[lane] =
                fMisaligned.ComputeFactor(image, {start.x + offset + lane, start.y + fImageOffset}, lanes[lane]);
        }
        // A group narrower than four repeats its pixel in every lane.
        if (kGroupWidth == 1) lanes.fill(lanes[0]);
        return Float4::Load(lanes.data());
    }

    template <int kGroupWidth>
    static Levels LookUpLevels(const AgreementLevel* table, const Rows& rows, std::size_t group) {
        Levels levels;
        ForEachChannel<kChannels>([&](std::size_t c) {
            const auto entry = [&](int lane) {
                return table + GetTableEntry(rows[c][group * kGroupWidth + lane % kGroupWidth]);
            };
            const Float4::Quads quads = Float4::LoadQuads(entry(0), entry(1), entry(2), entry(3));
            levels.least[c] = quads.first;
            levels.greatest[c] = quads.second;
            levels.medians[c] = quads.third;
            levels.spanSteps[c] = quads.fourth;
        });
        return levels;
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

    /// Of the images' row that holds row `start.y` of the radiance.
    Rows GetRows(int image, IntPoint start) const {
        Rows rows;
        ForEachChannel<kChannels>(
            [&](int c) { rows[c] = &fImages[image]->GetRow<Sample>(c, start.y + fImageOffset)[start.x]; });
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
    /// Where the reference is clipped in every channel and another image shows at least as much light as clips it.
    std::vector<Mask4> fShownBrighter;
    /// Where the reference is clipped, the most light that another image whose sample counts shows.
    std::vector<Float4> fBrightestShown;
    /// Where the reference shows an edge in the run being judged.
    PSampleEdges<Sample, kChannels> fReferenceEdges;
    /// Of the run being judged, for the image being judged: the groups in which it may not agree with the reference.
    std::vector<std::uint32_t> fDoubted;
    /// How many rows the images' top lies above the radiance's.
    int fImageOffset;
    /// Indexed as the images, of the rows that FindGhosts judged last, from `fJudgedTop` of the radiance on: the factor
    /// that each pixel's own samples give the image, the share of its span by which its light shifts, and 1 where it
    /// shows a ghost, 0 elsewhere. Empty for the reference.
    std::vector<std::vector<float>>& fFactors;
    std::vector<std::vector<float>>& fShares;
    std::vector<std::vector<float>>& fGhosts;
    PGhostRegions& fRegions;
    PJudgedRows& fJudged;
    /// Indexed as the images: the least weight of a sample that shows its pixel well.
    std::vector<float> fWellExposed;
    int fJudgedTop = 0;
    /// Those of the run being merged.
    Rows fReferenceRows{};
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
