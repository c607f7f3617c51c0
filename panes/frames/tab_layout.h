#pragma once

#include "core/geometry/rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Orvix {

/// The measures of a tabbed frame's strip, for text tabs or icon tabs. Plain numbers, fixed when the frame is made.
struct TabMetrics {
    /// `fontHeight` is the label font's ascent and descent; only icon tabs use it.
    static TabMetrics ForTextTabs();
    static TabMetrics ForIconTabs(std::int32_t fontHeight);

    bool icons = false;
    std::int32_t stripHeight = 0;
    std::int32_t firstTabOffset = 0;    ///< of the first tab's left edge from the frame's inner left
    std::int32_t stripRightMargin = 0;  ///< kept free at the strip's right end
    std::int32_t tabTopOffset = 0;      ///< of the tabs' tops below the frame's inner top
    std::int32_t squeezeSpacing = 0;    ///< the least distance between neighbouring left edges in a squeezed strip
    std::int32_t titleAllowance = 0;    ///< added to a title's width
    std::int32_t minimumTabWidth = 0;
    std::int32_t tabOverlap = 0;  ///< how far a tab starts before the previous one ends; negative for a gap
};

/// Where one tab lies, in the frame's coordinates.
struct TabPlace {
    IntRect rect;
    /// What a click hits: text tabs leave out their slanted ends.
    IntRect hit;

    friend bool operator==(const TabPlace&, const TabPlace&) = default;
};

/// The strip of a tabbed frame whose frame rectangle (its bounds inset by 1) is `frame`.
IntRect GetTabStrip(const IntRect& frame, const TabMetrics& metrics);

/// Lays out the shown tabs from left to right. `titleWidths` are the titles measured in the bold label font, one for
/// each shown tab; icon tabs ignore them. When the tabs do not fit they are squeezed together, keeping their left
/// edges `squeezeSpacing` apart, so that the last ends at the strip's right end.
std::vector<TabPlace> LayOutTabs(const IntRect& frame, const TabMetrics& metrics,
                                 std::span<const std::int32_t> titleWidths);

}  // namespace Orvix
