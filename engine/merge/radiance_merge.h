#pragma once

#include "engine/merge/ghost_regions.h"
#include "engine/merge/ghost_work.h"
#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <span>
#include <vector>

namespace Project {

/// How many rows of the images beyond those of a band the merge of the band looks at: for the regions of ghosts, and
/// the square around each of their pixels.
inline constexpr int kMergeReach = kGhostRegionReach + 1;

/// Merges the rows from `top` up to `bottom`, counted from the top of `radiance`, into its colour planes, which have
/// 32-bit samples. `images` are those that the tables were made for, as wide as `radiance`, all with the same bounds,
/// which hold its rows and, where the picture has them, kMergeReach more on either side: so a band of a picture is
/// merged as the whole would be. `agreement` was measured on them, as a whole and not a part at a time.
/// `work` holds what the merge needs from one call to the next.
void MergeRows(const PMergeTables& tables, const PReferenceAgreement& agreement,
               std::span<const Orvix::CBasicPixmap* const> images, Orvix::CBasicPixmap& radiance, int top, int bottom,
               PGhostWork& work);
/// As above, with working rows of its own.
inline void MergeRows(const PMergeTables& tables, const PReferenceAgreement& agreement,
                      std::span<const Orvix::CBasicPixmap* const> images, Orvix::CBasicPixmap& radiance, int top,
                      int bottom) {
    PGhostWork work;
    MergeRows(tables, agreement, images, radiance, top, bottom, work);
}

}  // namespace Project
