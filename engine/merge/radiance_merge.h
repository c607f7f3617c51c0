#pragma once

#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <span>

namespace Project {

/// Merges the rows from `top` up to `bottom`, counted from the pixmaps' tops, into the colour planes of `radiance`,
/// which has 32-bit samples. `images` are those that the tables were made for, and at least as large as `radiance`;
/// `agreement` was measured on them, as a whole and not a part at a time.
void MergeRows(const PMergeTables& tables, const PReferenceAgreement& agreement,
               std::span<const Orvix::CBasicPixmap* const> images, Orvix::CBasicPixmap& radiance, int top, int bottom);

}  // namespace Project
