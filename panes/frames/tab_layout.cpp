#include "panes/frames/tab_layout.h"

#include <algorithm>

namespace Orvix {
namespace {

/// Text tabs are slanted at both ends, over these widths.
constexpr std::int32_t kTextSlantLeft = 5;
constexpr std::int32_t kTextSlantRight = 14;
/// Icon tabs take clicks a little beyond their edges.
constexpr std::int32_t kIconHitOutset = 2;
/// Below the frame's inner top, the bottom of icon tabs.
constexpr std::int32_t kIconTabBottom = 25;
/// Icon tabs leave this much room for their icon above the label font.
constexpr std::int32_t kIconStripExtra = 30;

std::int32_t TabWidth(const TabMetrics& metrics, std::int32_t titleWidth, std::int32_t largest) {
    if (metrics.icons) return metrics.minimumTabWidth;
    const std::int32_t wanted = titleWidth + metrics.titleAllowance;
    return wanted < metrics.minimumTabWidth ? metrics.minimumTabWidth : std::min(wanted, largest);
}

struct Placed {
    std::int32_t left;
    std::int32_t width;
};

/// Moves the tabs left so that the last ends at `xmax`: their left edges in proportion, and then their right edges
/// under bounds that shrink by the spacing from the last tab backwards.
void Squeeze(std::vector<Placed>& tabs, std::int32_t x0, std::int32_t xmax, std::int32_t spacing) {
    const Placed& last = tabs.back();
    const std::int32_t span = last.left - x0;
    // A single tab has no span to scale: it only moves under the bound.
    if (span > 0) {
        const std::int32_t squeezed = span - (last.left + last.width - xmax);
        std::int32_t least = x0;
        for (Placed& tab : tabs) {
            tab.left = std::max(x0 + ((tab.left - x0) * squeezed + span / 2) / span, least);
            least = tab.left + spacing;
        }
    }
    std::int32_t bound = xmax;
    for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab) {
        tab->left = std::min(tab->left + tab->width, bound) - tab->width;
        bound -= spacing;
    }
}

}  // namespace

TabMetrics TabMetrics::ForTextTabs() {
    return {.icons = false,
            .stripHeight = 16,
            .firstTabOffset = 0,
            .stripRightMargin = 2,
            .tabTopOffset = 1,
            .squeezeSpacing = 8,
            .titleAllowance = 37,
            .minimumTabWidth = 43,
            .tabOverlap = 24};
}

TabMetrics TabMetrics::ForIconTabs(std::int32_t fontHeight) {
    return {.icons = true,
            .stripHeight = fontHeight + kIconStripExtra,
            .firstTabOffset = 2,
            .stripRightMargin = 2,
            .tabTopOffset = 1,
            .squeezeSpacing = 10,
            .titleAllowance = 22,
            .minimumTabWidth = 22,
            .tabOverlap = -2};
}

IntRect GetTabStrip(const IntRect& frame, const TabMetrics& metrics) {
    return {frame.left, frame.top, frame.right, frame.top + metrics.stripHeight};
}

std::vector<TabPlace> LayOutTabs(const IntRect& frame, const TabMetrics& metrics,
                                 std::span<const std::int32_t> titleWidths) {
    const auto count = static_cast<std::int32_t>(titleWidths.size());
    if (count == 0) return {};
    const std::int32_t x0 = frame.left + metrics.firstTabOffset;
    const std::int32_t xmax = frame.right - metrics.stripRightMargin;
    const std::int32_t top = frame.top + metrics.tabTopOffset;
    const std::int32_t bottom = frame.top + (metrics.icons ? kIconTabBottom : metrics.stripHeight);

    std::int32_t room = xmax - x0;
    if (count > 1) room -= metrics.squeezeSpacing * (count - 1);
    const std::int32_t largest = std::max(room, metrics.minimumTabWidth);

    std::vector<Placed> tabs;
    std::int32_t x = x0;
    for (const std::int32_t titleWidth : titleWidths) {
        const std::int32_t width = TabWidth(metrics, titleWidth, largest);
        tabs.push_back({x, width});
        x += width - metrics.tabOverlap;
    }
    if (tabs.back().left + tabs.back().width > xmax) Squeeze(tabs, x0, xmax, metrics.squeezeSpacing);

    const IntRect strip = GetTabStrip(frame, metrics);
    std::vector<TabPlace> places;
    for (const Placed& tab : tabs) {
        const IntRect rect{tab.left, top, tab.left + tab.width, bottom};
        const IntRect hit = metrics.icons
                                ? IntRect{rect.left - kIconHitOutset, top, rect.right + kIconHitOutset, bottom}
                                : IntRect{rect.left + kTextSlantLeft, top, rect.right - kTextSlantRight, bottom};
        places.push_back({rect, hit.Intersection(strip)});
    }
    return places;
}

}  // namespace Orvix
