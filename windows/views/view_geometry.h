#pragma once

#include "core/geometry/rect.h"
#include "layout/vocabulary/view_constants.h"

namespace Orvix {

/// How far each edge of a rectangle moves to the right or down.
struct EdgeDeltas {
    static constexpr EdgeDeltas Between(const IntRect& from, const IntRect& to) {
        return {to.left - from.left, to.top - from.top, to.right - from.right, to.bottom - from.bottom};
    }

    friend constexpr bool operator==(const EdgeDeltas&, const EdgeDeltas&) = default;

    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// Where a view lies and what it shows. Plain arithmetic: the view adds its children and the painting.
/// On an axis that does not scroll, UpdateExtent makes the extent and the content frame equal to the bounds.
struct ViewGeometry {
    /// In the parent's coordinates.
    IntRect GetFrame() const { return IntRect::At(location, bounds.GetSize()); }

    /// How the frame must change after the parent's content frame changed by `change` into `parent`.
    EdgeDeltas FollowParent(const IntRect& parent, const EdgeDeltas& change) const;
    /// Gives the bounds the size of a changed frame, keeping the local coordinates of the pinned sides.
    void ResizeBounds(const EdgeDeltas& change);
    /// Derives the extent from the content frame, and brings the bounds inside it.
    void UpdateExtent();
    /// On the axes that scroll: takes a new content frame, and shows it from the point `origin` of it.
    void Reframe(const IntRect& content, IntPoint origin);

    IntPoint GetScrollPosition() const { return bounds.GetTopLeft() - extent.GetTopLeft(); }
    IntPoint GetScrollRange() const { return extent.GetSize() - bounds.GetSize(); }
    IntPoint ClampScrollPosition(IntPoint position) const;
    RealPoint ClampScrollPositionReal(RealPoint position) const;
    /// Does not clamp.
    void Scroll(IntPoint delta);

    IntPoint location;  ///< the top-left corner, in the parent's coordinates
    IntRect bounds;     ///< the part of the local coordinates that is shown
    IntRect extent;     ///< where the bounds may lie
    IntRect contentFrame;
    ViewBinding binding;
    /// The bounds stay and the content moves, so that what is drawn has small coordinates however large the content.
    bool bigCoordinates = false;
};

}  // namespace Orvix
