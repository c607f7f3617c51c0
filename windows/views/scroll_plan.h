// How far to scroll, and what a scroll exposes.
#pragma once

#include "core/geometry/rect.h"

namespace Orvix {

/// How much of a rectangle must be out of sight before it is revealed.
enum class RevealWhen { WhollyHidden, PartlyHidden };

/// The shortest scroll that brings the rectangle into the bounds, or fills them with it.
IntPoint GetRevealDistance(const IntRect& bounds, const IntRect& rect, RevealWhen when);
/// The scroll that centres a rectangle which sticks out on one side, or fills the bounds with it.
IntPoint GetCenteringDistance(const IntRect& bounds, const IntRect& rect);

/// What comes into view when an area scrolls by less than its size. The two do not overlap; either may be empty.
struct ExposedStrips {
    IntRect side;
    IntRect band;  ///< at the top or the bottom, across the whole width
};

ExposedStrips GetExposedStrips(const IntRect& area, IntPoint delta);

}  // namespace Orvix
