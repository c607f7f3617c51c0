#pragma once

#include "core/geometry/insets.h"
#include "layout/vocabulary/control_constants.h"
#include "layout/vocabulary/pane_constants.h"
#include "layout/vocabulary/view_constants.h"

#include <optional>

namespace Orvix {

/// The sizes of a scroller's bars: native ones, or drawn ones of a style.
struct ScrollerBarMetrics {
    /// Native bars for style 0, else drawn bars of that style.
    static ScrollerBarMetrics For(std::int32_t scrollbarStyle);

    /// What a bar takes from the scrolled area.
    std::int32_t GetReserve() const { return thickness - overlap; }

    std::int32_t thickness = 0;
    /// How far a bar reaches beyond the interior's edges.
    std::int32_t overlap = 0;
    /// Of a bar that the layout leaves unsized.
    std::int32_t defaultLength = 0;
};

/// Where a scroller puts its bars, its size box and its scrolled pane, from its attributes. Plain arithmetic: the
/// scroller makes its children from it, and tests need no window.
///
/// `interior` is the frame pane's interior and `frame` the scroller's content frame, both in the scroller's
/// coordinates; `gaps` are the room kept free beside the bars on each side.
class CScrollerGeometry {
public:
    CScrollerGeometry(const IntRect& interior, const IntRect& frame, ScrollerAttributes attributes,
                      const ScrollerBarMetrics& bars, const Insets& gaps);

    /// Empty when the attributes ask for no such child.
    std::optional<IntRect> GetHorizontalBar() const;
    std::optional<IntRect> GetVerticalBar() const;
    std::optional<IntRect> GetSizeBox() const;
    /// A size box that only fills the corner between two bars: no grip, no resizing.
    bool IsSizeBoxFiller() const;
    /// How far the scrolled area lies inside the scroller's content frame.
    Insets GetPaneInsets() const;
    /// One of the kInterior_ kinds of a scroller, or nothing for another kind.
    std::optional<IntRect> GetInterior(InteriorKind kind) const;

private:
    bool HasSizeBox() const;

    IntRect fInterior;
    IntRect fFrame;
    ScrollerAttributes fAttributes;
    ScrollerBarMetrics fBars;
    Insets fGaps;
};

/// What a scroller of these attributes and bars needs beside its frame's bands when the layout gives it no size.
IntPoint GetScrollerNaturalSize(const Insets& margins, ScrollerAttributes attributes, const ScrollerBarMetrics& bars,
                                const Insets& gaps);

}  // namespace Orvix
