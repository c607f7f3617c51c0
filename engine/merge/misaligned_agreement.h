#pragma once

#include "engine/merge/ghost_reference.h"
#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"
#include "engine/response/levels.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace Project {

/// Whether an image that disagrees with the ghost reference at a pixel shows what the reference shows a pixel away. A
/// tripod holds the frames of a still scene only to about a pixel, so along a sharp edge each of them sees its own mix
/// of the two sides, and the mix of one need not lie within the range of the other's.
///
/// The two must agree both ways: the image's sample with what the reference shows around the pixel, and the
/// reference's sample with what the image shows around it. Something that moved fails the second, since around the
/// reference's figure the other image shows only what lies behind it; so a figure keeps its edge, and only a still edge
/// passes. Borrows the tables, the agreement and the images.
template <class Sample, std::size_t kChannels>
class PMisalignedAgreement {
public:
    PMisalignedAgreement(const PMergeTables& tables, const PReferenceAgreement& agreement,
                         std::span<const Orvix::CBasicPixmap* const> images)
        : fTables(tables), fAgreement(agreement), fImages(images) {}

    /// The factor, from 0 to 1, for the weights of `image` at `pixel`, where the pixel's own samples give it
    /// `centreFactor` and the reference shows an edge, as PSampleEdges finds one. Across an edge a pixel may show any
    /// mix of the two sides, so an image agrees when its sample lies within the span of what the reference allows
    /// around the pixel, and the reference's sample within the span of what the image shows around it. A neighbour
    /// that only noise tells from the pixel shows no edge, and would only widen a span for the noise's sake; it is
    /// left out.
    [[gnu::noinline]] float ComputeFactor(int image, Orvix::IntPoint pixel, float centreFactor) const {
        const auto own = static_cast<std::size_t>(image);
        const std::span table = fTables.GetImageTable(own);
        // Unless the image too shows an edge here, neither span reaches beyond the pixel's own samples.
        const Samples samples = Gather(*fImages[own], pixel);
        const Neighbours shown = FindEdges(samples, GetNoiseEntries(table.size()));
        if (shown == 0) return centreFactor;
        const std::span trustedTable = fTables.GetReferenceTable();
        const std::span ranges = fAgreement.GetRanges(own);
        const Samples trusted = Gather(*fImages[static_cast<std::size_t>(*fTables.GetReference())], pixel);
        const Neighbours allowing = FindEdges(trusted, GetNoiseEntries(trustedTable.size()));

        float deviation = 0;
        for (std::size_t c = 0; c < kChannels; ++c) {
            Span allowed = Allow(trustedTable, ranges, trusted[kCentre][c]);
            const Span atCentre = allowed;
            const float sample = table[samples[kCentre][c]].radiance;
            Span around{sample, sample};
            for (std::size_t n = 0; n < kNeighbours; ++n) {
                if (allowing >> n & 1) allowed.Join(Allow(trustedTable, ranges, trusted[n][c]));
                if (shown >> n & 1) around.Join(Show(table, samples[n][c]));
            }
            deviation = std::max({deviation, Deviate(sample, allowed), Deviate(around, atCentre)});
        }
        const PGhostReference<kChannels> centre = MakeReference(trustedTable, trusted[kCentre]);
        float factors[Float4::kLaneCount];
        centre.ComputeFactor(deviation).template Store<Float4::kLaneCount>(factors);
        return std::max(centreFactor, factors[0]);
    }

private:
    static constexpr std::size_t kNeighbours = 9;
    static constexpr std::size_t kCentre = 4;
    /// Table entries, of the pixels of a 3 x 3 square row by row, by channel; at the picture's edges, those within it.
    using Samples = std::array<std::array<unsigned, kChannels>, kNeighbours>;
    /// Some of the nine, bit `n` for neighbour `n`.
    using Neighbours = unsigned;

    /// Radiances from `least` to `greatest`.
    struct Span {
        float least;
        float greatest;

        void Join(const Span& other) {
            least = std::min(least, other.least);
            greatest = std::max(greatest, other.greatest);
        }
    };

    Samples Gather(const Orvix::CBasicPixmap& pixmap, Orvix::IntPoint pixel) const {
        const std::array<int, 3> columns{std::max(pixel.x - 1, 0), pixel.x,
                                         std::min(pixel.x + 1, pixmap.GetWidth() - 1)};
        Samples samples;
        for (int row = 0; row < 3; ++row) {
            const int y = std::clamp(pixel.y + row - 1, 0, pixmap.GetHeight() - 1);
            for (std::size_t c = 0; c < kChannels; ++c) {
                const Sample* line = pixmap.GetRow<Sample>(static_cast<int>(c), y).data();
                for (std::size_t column = 0; column < columns.size(); ++column)
                    samples[3 * static_cast<std::size_t>(row) + column][c] = GetTableEntry(line[columns[column]]);
            }
        }
        return samples;
    }

    /// What a still scene may show where the reference shows `entry`. A clipped sample says only that the scene is no
    /// darker, and one that shows no light nothing at all.
    static Span Allow(std::span<const ReferenceRadiance> table, std::span<const AgreementRange> ranges,
                      unsigned entry) {
        const auto [position, radiance] = table[entry];
        if (!(radiance > 0)) return {0, kUnbounded};
        const float greatest = position > 1 ? kUnbounded : radiance * ranges[entry].greatest;
        return {radiance * ranges[entry].least, greatest};
    }

    /// What an image's sample shows. One that weighs nothing lies lost in the image's black or white, and may stand
    /// for anything darker or brighter.
    static Span Show(std::span<const WeightedRadiance> table, unsigned entry) {
        const auto [weight, radiance] = table[entry];
        if (weight > kNegligibleWeight) return {radiance, radiance};
        return entry < table.size() / 2 ? Span{0, radiance} : Span{radiance, kUnbounded};
    }

    /// How far `shown` lies from `allowed`, as a share of the nearer end; 0 where they meet.
    static float Deviate(const Span& shown, const Span& allowed) {
        if (shown.greatest < allowed.least) return (allowed.least - shown.greatest) / allowed.least;
        if (shown.least > allowed.greatest) return shown.least / allowed.greatest - 1;
        return 0;
    }
    static float Deviate(float shown, const Span& allowed) { return Deviate(Span{shown, shown}, allowed); }

    /// The neighbours that lie farther than `noise` from the centre in some channel, bit `n` for neighbour `n`.
    static Neighbours FindEdges(const Samples& samples, unsigned noise) {
        Neighbours edges = 0;
        for (std::size_t n = 0; n < kNeighbours; ++n) {
            for (std::size_t c = 0; c < kChannels; ++c) {
                const unsigned a = samples[n][c];
                const unsigned b = samples[kCentre][c];
                if ((a > b ? a - b : b - a) > noise) edges |= Neighbours{1} << n;
            }
        }
        return edges;
    }

    static PGhostReference<kChannels> MakeReference(std::span<const ReferenceRadiance> table,
                                                    const std::array<unsigned, kChannels>& entries) {
        Channels<kChannels> position;
        Channels<kChannels> radiance;
        for (std::size_t c = 0; c < kChannels; ++c) {
            position[c] = table[entries[c]].position;
            radiance[c] = table[entries[c]].radiance;
        }
        return {position, radiance};
    }

    /// Of a table of `size` entries.
    static unsigned GetNoiseEntries(std::size_t size) {
        return static_cast<unsigned>(kNoiseLevels * (size / kLevelCount));
    }

    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    const PMergeTables& fTables;
    const PReferenceAgreement& fAgreement;
    std::span<const Orvix::CBasicPixmap* const> fImages;
};

}  // namespace Project
