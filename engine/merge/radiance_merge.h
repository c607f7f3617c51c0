#pragma once

#include "engine/merge/merge_tables.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <span>

namespace Project {

/// Merges the rows from `top` up to `bottom`, counted from the pixmaps' tops, into the colour planes of `radiance`,
/// which has 32-bit samples. `images` are those that the tables were made for, and at least as large as `radiance`.
void MergeRows(const PMergeTables& tables, std::span<const Orvix::CBasicPixmap* const> images,
               Orvix::CBasicPixmap& radiance, int top, int bottom);

}  // namespace Project
