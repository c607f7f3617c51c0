// The arithmetic that the trackers share.
#pragma once

#include "core/geometry/rect.h"
#include "core/input/modifier_keys.h"

namespace Orvix {

/// The rectangle's nearest pixel.
IntPoint ClampInside(IntPoint point, const IntRect& rect);

/// How far the point is from that pixel on each axis: 0, or at least the minimum in either direction.
IntPoint GetOvershoot(IntPoint point, const IntRect& rect, IntPoint minimum);

/// Shift keeps a movement to one axis: with Alt to x, with the command key to y, and otherwise to its longer one.
IntPoint ConstrainToAxis(IntPoint movement, CModifierKeys modifiers);

}  // namespace Orvix
