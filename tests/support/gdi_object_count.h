#pragma once

namespace Orvix {

/// How many brushes, pens, fonts, bitmaps, regions, palettes and device contexts this process has alive.
/// The system keeps some of its own from their first use on: draw once before taking the count to compare with.
int CountGdiObjects();

}  // namespace Orvix
