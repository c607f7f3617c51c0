// Where a window goes, given its frame's thickness and the area that it is placed in. No window is needed.
#pragma once

#include "core/geometry/insets.h"
#include "core/platform/win32.h"
#include "windows/placement/window_placement.h"

namespace Orvix {

/// The outer frame around a client frame.
IntRect AddFrame(const IntRect& client, const Insets& frame);
/// What a frame adds to the width and to the height.
IntPoint GetFrameSize(const Insets& frame);

/// The client frame that the placement's size, position and slop ask for.
IntRect GetRequestedFrame(const WindowPlacement& placement, const IntRect& workArea, const Insets& frame);
/// The client frame in which the placement has a window open. Whatever a stored record holds, the answer is one that
/// a window can have.
IntRect GetOpeningFrame(const WindowPlacement& placement, const IntRect& workArea, const Insets& frame);

/// By the shortest way. Of a rectangle that is too large, the top-left corner stays inside.
IntRect MoveInside(const IntRect& rect, const IntRect& area);
/// Keeps the top-left corner.
IntRect ShrinkToFit(const IntRect& rect, IntPoint room, IntPoint minimum);

// These two give the top-left corner.
IntPoint CenterIn(const IntRect& area, IntPoint size);
/// With the given fractions of the free room left of it and above it.
IntPoint PlaceInFreeRoom(const IntRect& area, IntPoint size, RealPoint fractions);

/// Makes the system's limits for the outer size keep to those of the client size.
void ApplySizeLimits(MINMAXINFO& limits, IntPoint minimum, IntPoint maximum, const Insets& frame);

}  // namespace Orvix
