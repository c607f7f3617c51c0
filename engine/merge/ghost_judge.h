#pragma once

#include "engine/merge/ghost_reference.h"
#include "engine/merge/ghost_regions.h"
#include "engine/merge/ghost_work.h"
#include "engine/merge/judged_rows.h"
#include "engine/merge/merge_tables.h"
#include "engine/merge/misaligned_agreement.h"
#include "engine/merge/reference_agreement.h"
#include "engine/merge/run_groups.h"
#include "engine/merge/sample_edges.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Project {

/// Judges every image but the ghost reference against it, rows at a time, for the merge of those rows: the factor that
/// each pixel's own samples give the image, and where it shows a ghost, decided over the pixel's neighbourhood. Keeps
/// what it finds in the working rows of a PGhostWork, which it borrows with the tables, the agreement and the images.
template <class Sample, std::size_t kChannels>
class PGhostJudge : PRunGroups<Sample, kChannels> {
    using Base = PRunGroups<Sample, kChannels>;
    using Base::fAgreement;
    using Base::fImageOffset;
    using Base::fImages;
    using Base::ForEachRun;
    using Base::fReferenceRows;
    using Base::fReferences;
    using Base::fTables;
    using Base::fWidth;
    using Base::GetRows;
    using typename Base::Images;
    using typename Base::Levels;
    using typename Base::Rows;
    using IntPoint = Orvix::IntPoint;

public:
    /// For the merge of rows of `radiance`.
    PGhostJudge(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images,
                const Orvix::CBasicPixmap& radiance, PGhostWork& work)
        : Base(tables, agreement, images, radiance),
          fMisaligned(tables, agreement, images),
          fReferenceEdges(kRunWidth),
          fDoubted(kGroupsPerRun),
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

    /// Judges every image against the reference in the rows from `top` up to `bottom`, and as far beyond them as a
    /// ghost's region reaches, and finds where each shows a ghost, for the merge of those rows. Since the rows
    /// beyond are judged as the rows themselves, the decision is the same however the picture is cut into rows. The
    /// rows beyond need only their shares, and the first of them keep those of the last call where it judged the same.
    void FindGhosts(int top, int bottom) {
        const int height = fImages[static_cast<std::size_t>(*fTables.GetReference())]->GetHeight();
        const int judgedTop = std::max(top - kGhostRegionReach, -fImageOffset);
        const int judgedBottom = std::min(bottom + kGhostRegionReach, height - fImageOffset);
        const int rows = judgedBottom - judgedTop;
        const int kept = fJudged.CountSame(fTables, fAgreement, fImages, kChannels, judgedTop + fImageOffset, rows);
        const auto width = static_cast<std::ptrdiff_t>(fWidth);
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
            fRegions.Find(fShares[image], fWidth, rows, top - judgedTop, bottom - judgedTop, fGhosts[image]);
        }
        // Those that the rows beyond the next call's first begin with, where it goes on from this one.
        const int remembered = std::min(2 * kGhostRegionReach, rows);
        fJudged.Keep(fTables, fAgreement, fImages, kChannels, judgedBottom - remembered + fImageOffset, remembered,
                     rows - remembered);
    }

    /// Where the factors and ghosts of the pixel `offset` from the run's `start` lie.
    std::size_t GetJudgedIndex(IntPoint start, int offset) const {
        return static_cast<std::size_t>(start.y - fJudgedTop) * static_cast<std::size_t>(fWidth) +
               static_cast<std::size_t>(start.x + offset);
    }

    /// Of the rows that FindGhosts judged last, indexed as GetJudgedIndex counts: the factor that each pixel's own
    /// samples give the image, and 1 where it shows a ghost, 0 elsewhere. Empty for the reference.
    std::span<const float> GetFactors(int image) const { return fFactors[image]; }
    std::span<const float> GetGhosts(int image) const { return fGhosts[image]; }

private:
    /// What a row is judged for: the factors of the rows merged, the shares of every row that a region reaches.
    enum class Judging { Factors, Shares, Both };

    template <Judging kJudging>
    void JudgeRow(int y) {
        ForEachRun(y,
                   [&]<int kGroupWidth>(IntPoint start, int width) { JudgeRun<kGroupWidth, kJudging>(start, width); });
    }

    /// The factor that each pixel's own samples, and its neighbours' where misalignment may explain them, give each
    /// image but the reference, and how far its light shifts from the reference's, as `kJudging` asks.
    template <int kGroupWidth, Judging kJudging>
    [[gnu::flatten]] void JudgeRun(IntPoint start, int width) {
        constexpr bool kFactors = kJudging != Judging::Shares;
        constexpr bool kShares = kJudging != Judging::Factors;
        const std::size_t groupCount = static_cast<std::size_t>(width / kGroupWidth);
        const int reference = *fTables.GetReference();
        this->template ReadReference<kGroupWidth>(start, groupCount);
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
                        Float4 share =
                            trusted.ComputeShift(radiance, medians, greatest, spanSteps, weight, !hasNeighbour);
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
        const auto bounds = LookUp<kGroupWidth>(agreed, fReferenceRows, group);
        const Channels<kChannels>& lowest = bounds.first;
        const Channels<kChannels>& highest = bounds.second;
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

    PMisalignedAgreement<Sample, kChannels> fMisaligned;
    /// Where the reference shows an edge in the run being judged.
    PSampleEdges<Sample, kChannels> fReferenceEdges;
    /// Of the run being judged, for the image being judged: the groups in which it may not agree with the reference.
    std::vector<std::uint32_t> fDoubted;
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
};

}  // namespace Project
