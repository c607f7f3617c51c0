// The cursors that the framework and the plug-in show. Each is made on first use, and lasts as long as the module.
#pragma once

#include "windows/cursors/cursor.h"

namespace Orvix {

CCursor& GetArrowCursor();
CCursor& GetIBeamCursor();
CCursor& GetCrossCursor();
CCursor& GetHandCursor();
CCursor& GetClosedHandCursor();
CCursor& GetZoomInCursor();
CCursor& GetZoomOutCursor();
CCursor& GetZoomCursor();
CCursor& GetSizeBoxCursor();
/// Arrows to the left and right.
CCursor& GetSplitHorizontalCursor();
/// Arrows up and down.
CCursor& GetSplitVerticalCursor();
/// Where a click opens a menu.
CCursor& GetMenuArrowCursor();
/// Where a drag changes a field's value.
CCursor& GetScrubCursor();

// Animated, and each at a frame of its own.
CCursor& GetWaitCursor();
CCursor& GetPreviewWaitCursor();

}  // namespace Orvix
