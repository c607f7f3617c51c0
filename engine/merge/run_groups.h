#pragma once

#include "engine/merge/channels.h"
#include "engine/merge/ghost_reference.h"
#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace Project {

/// In pixels: few enough for the sums of a run to stay in the first-level cache.
inline constexpr int kRunWidth = 1024;
inline constexpr std::size_t kGroupsPerRun = kRunWidth / Float4::kLaneCount;

/// The samples of an image from a pixel of a row on, in each channel.
template <class Sample, std::size_t kChannels>
using SampleRows = std::array<const Sample*, kChannels>;

/// The agreement's ranges, medians and the steps of their spans at the levels of a group's samples.
template <std::size_t kChannels>
struct GroupLevels {
    Channels<kChannels> least;
    Channels<kChannels> greatest;
    Channels<kChannels> medians;
    Channels<kChannels> spanSteps;
};

/// Of the `kGroupWidth` pixels from `values` on, or of the one in every lane.
template <int kGroupWidth>
Float4 LoadGroup(const float* values) {
    if constexpr (kGroupWidth == 1) {
        return Float4(*values);
    } else {
        return Float4::Load(values);
    }
}

/// The table's entry for the sample, in `row`, of the pixel in lane `lane` of a group; a group narrower than four
/// repeats its pixel in every lane.
template <int kGroupWidth, class Entry, class Sample>
const Entry* FindGroupEntry(const Entry* table, const Sample* row, std::size_t group, int lane) {
    return table + GetTableEntry(row[group * kGroupWidth + static_cast<std::size_t>(lane % kGroupWidth)]);
}

template <int kGroupWidth, class Sample, std::size_t kChannels>
GroupLevels<kChannels> LookUpLevels(const AgreementLevel* table, const SampleRows<Sample, kChannels>& rows,
                                    std::size_t group) {
    GroupLevels<kChannels> levels;
    ForEachChannel<kChannels>([&](std::size_t c) {
        const auto entry = [&](int lane) { return FindGroupEntry<kGroupWidth>(table, rows[c], group, lane); };
        const Float4::Quads quads = Float4::LoadQuads(entry(0), entry(1), entry(2), entry(3));
        levels.least[c] = quads.first;
        levels.greatest[c] = quads.second;
        levels.medians[c] = quads.third;
        levels.spanSteps[c] = quads.fourth;
    });
    return levels;
}

/// The two halves of the table's entries for a group's samples.
template <int kGroupWidth, class Entry, class Sample, std::size_t kChannels>
auto LookUp(const Entry* table, const SampleRows<Sample, kChannels>& rows, std::size_t group) {
    static_assert(sizeof(Entry) == 2 * sizeof(float));
    std::pair<Channels<kChannels>, Channels<kChannels>> halves;
    ForEachChannel<kChannels>([&](std::size_t c) {
        const auto entry = [&](int lane) { return FindGroupEntry<kGroupWidth>(table, rows[c], group, lane); };
        const Float4::Pairs pairs = Float4::LoadPairs(entry(0), entry(1), entry(2), entry(3));
        halves.first[c] = pairs.first;
        halves.second[c] = pairs.second;
    });
    return halves;
}

/// The ghost reference's first `groupCount` groups from `rows` on, into `references`.
template <int kGroupWidth, class Sample, std::size_t kChannels>
void ReadReferences(const PMergeTables& tables, const SampleRows<Sample, kChannels>& rows, std::size_t groupCount,
                    std::span<PGhostReference<kChannels>> references) {
    const ReferenceRadiance* table = tables.GetReferenceTable().data();
    for (std::size_t group = 0; group < groupCount; ++group) {
        const auto [position, radiance] = LookUp<kGroupWidth>(table, rows, group);
        references[group] = {position, radiance};
    }
}

/// How the merge and ghost removal go through a bracket: a row a run of pixels at a time, and within a run a group at
/// a time, the pixels that share a Float4: four, or at the end of a row one in every lane. Finds the images' rows of a
/// run, and keeps the ghost reference's pixels of the run being worked on. Borrows the tables, the agreement and the
/// images.
template <class Sample, std::size_t kChannels>
class PRunGroups {
protected:
    using Images = std::span<const Orvix::CBasicPixmap* const>;
    using Rows = SampleRows<Sample, kChannels>;
    using Levels = GroupLevels<kChannels>;

    /// Of the rows of `radiance`, which lie within those of `images`.
    PRunGroups(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images,
               const Orvix::CBasicPixmap& radiance)
        : fTables(tables),
          fAgreement(agreement),
          fImages(images),
          fWidth(radiance.GetWidth()),
          fImageOffset(images.empty() ? 0 : radiance.GetBounds().top - images.front()->GetBounds().top),
          fReferences(kGroupsPerRun) {}

    /// Calls `step` with the start and width of each run of row `y`, and the width of its groups.
    template <class Step>
    void ForEachRun(int y, Step step) const {
        const int quadsEnd = fWidth - fWidth % Float4::kLaneCount;
        for (int x = 0; x < quadsEnd; x += kRunWidth) {
            step.template operator()<Float4::kLaneCount>(Orvix::IntPoint{x, y}, std::min(kRunWidth, quadsEnd - x));
        }
        if (quadsEnd < fWidth) step.template operator()<1>(Orvix::IntPoint{quadsEnd, y}, fWidth - quadsEnd);
    }

    /// Reads the ghost reference's rows and pixels of the run from `start`, `groupCount` groups of them.
    template <int kGroupWidth>
    void ReadReference(Orvix::IntPoint start, std::size_t groupCount) {
        fReferenceRows = GetRows(*fTables.GetReference(), start);
        ReadReferences<kGroupWidth>(fTables, fReferenceRows, groupCount, std::span(fReferences));
    }

    /// Of the images' row that holds row `start.y` of the radiance.
    Rows GetRows(int image, Orvix::IntPoint start) const {
        Rows rows;
        ForEachChannel<kChannels>(
            [&](int c) { rows[c] = &fImages[image]->GetRow<Sample>(c, start.y + fImageOffset)[start.x]; });
        return rows;
    }

    const PMergeTables& fTables;
    const PReferenceAgreement& fAgreement;
    Images fImages;
    int fWidth;
    /// How many rows the images' top lies above the radiance's.
    int fImageOffset;
    /// Of the run being worked on, as ReadReference read them, and its rows.
    std::vector<PGhostReference<kChannels>> fReferences;
    Rows fReferenceRows{};
};

}  // namespace Project
