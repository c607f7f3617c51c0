// The small types that the operations of a view take and give.
#pragma once

#include "core/geometry/point.h"
#include "drawing/values/fill.h"

namespace Orvix {

/// Whether a search stops at the nearest generation.
enum class Search { Shallow, Deep };

/// When a change reaches the screen: with the window's next update, or before the call returns.
enum class Repaint { Later, Now };

/// Whether the view is repainted after a change of its content frame.
enum class Invalidate { No, Yes };

/// Whether a scroll ends in OnScrolled, which is how scroll bars hear of it.
enum class ScrollNotice { Silent, Notify };

/// What a scroll moves: the view's visible region, or the clip that the caller has set on the focused port.
enum class ScrollArea { Visible, CurrentClip };

/// The part that a view takes in holding the keyboard target. Each role includes those before it.
enum class TargetRole {
    None,
    Target,    ///< may lie on the path to the target
    Bullseye,  ///< may be the target
    TabStop,   ///< is reached by Tab
};

enum class TabDirection { Forward, Backward };

enum class WheelAxis { X = 1, Y, Both };

/// How a scroll repaints. Without either flag it copies what stays visible, and draws the rest in one piece.
struct ScrollMode {
    bool entire = false;  ///< copies nothing
    bool chunky = false;  ///< draws the exposed strips one by one, from the top down
};

/// What a scroll did.
struct ScrollReport {
    IntPoint delta;
    IntPoint position;
    IntPoint range;
    IntPoint size;  ///< of the bounds

    friend bool operator==(const ScrollReport&, const ScrollReport&) = default;
};

/// What erases a view, and the local point at which its pattern begins.
struct BackFill {
    CFill fill;
    IntPoint origin{};
};

}  // namespace Orvix
