/*
 * Computes the rectangles of a scroller's bars, corner box, gaps and scrolled area, and its
 * natural size, from attributes and bar metrics. ScrollerBarMetrics::For supplies the metrics, and
 * most rectangles build on the reserve, which is a bar's thickness less its overlap. The bars, the
 * gaps beside them and the pane insets must agree on that reserve, so a change to one rectangle
 * usually needs a matching change in the others. Nothing here alters state after construction.
 */
#include "panes/scrolling/scroller_geometry.h"

#include "controls/scroll_bars/custom_scrollbar.h"
#include "windows/size_box/size_box.h"

namespace Orvix {
namespace {

constexpr std::int32_t kNativeBarLength = 64;

/// What a scroller needs along one axis beside its bands: a bar of that axis with its gaps, else the thickness of
/// the bar across it, else a size box.
std::int32_t GetNaturalLength(bool hasBar, bool hasCrossBar, bool hasSizeBox, const ScrollerBarMetrics& bars,
                              std::int32_t gaps) {
    // The order matters: a bar along the axis needs more than the bar across it. With a default
    // length of 64 and gaps of 10 and 20, the result is 94.
    if (hasBar) return bars.defaultLength + gaps;
    if (hasCrossBar) return bars.thickness;
    if (hasSizeBox) return CSizeBox::kSize.x;
    return 0;
}

}  // namespace

ScrollerBarMetrics ScrollerBarMetrics::For(std::int32_t scrollbarStyle) {
    // Native bars have no overlap, so their reserve is their full thickness.
    if (scrollbarStyle == 0) return {StandardScrollBarThickness(), 0, kNativeBarLength};
    const auto style = static_cast<ScrollbarStyle>(scrollbarStyle);
    return {CCustomScrollbar::ThicknessForSize(style), CCustomScrollbar::OffsetForSize(style),
            CCustomScrollbar::LengthForSize(style)};
}

CScrollerGeometry::CScrollerGeometry(const IntRect& interior, const IntRect& frame, ScrollerAttributes attributes,
                                     const ScrollerBarMetrics& bars, const Insets& gaps)
    : fInterior(interior), fFrame(frame), fAttributes(attributes), fBars(bars), fGaps(gaps) {}

// Has with two flags asks for both, so two bars bring a box even when the attributes do not name
// one.
bool CScrollerGeometry::HasSizeBox() const {
    return fAttributes.Has(kScroller_SizeBox) || fAttributes.Has(kScroller_XBar | kScroller_YBar);
}

// Naming the size box outright makes it a real one, even between two bars.
bool CScrollerGeometry::IsSizeBoxFiller() const {
    return fAttributes.Has(kScroller_XBar | kScroller_YBar) && !fAttributes.Has(kScroller_SizeBox);
}

// Lies along the bottom edge. With an interior of 0, 0, 200, 100, a thickness of 17 and an overlap
// of 1, the reserve is 16 and a bar alone gets -1, 84, 201, 101.
std::optional<IntRect> CScrollerGeometry::GetHorizontalBar() const {
    if (!fAttributes.Has(kScroller_XBar)) return std::nullopt;
    const auto [l, t, r, b] = fInterior;
    const std::int32_t o = fBars.overlap;
    const std::int32_t reserve = fBars.GetReserve();
    // The bar runs the full width only when nothing else occupies the corner. In the example a
    // vertical bar ends it at 185, one pixel into the other bar, which starts at 184.
    const bool alone = !fAttributes.HasAny(kScroller_YBar | kScroller_SizeBox);
    IntRect bar{l - o, b - reserve, alone ? r + o : r - reserve + o, b + o};
    // A gap takes away the overlap at that end, so the bar starts exactly where the gap stops.
    if (fGaps.left > 0) bar.left = l + fGaps.left;
    // Taking off the overlap as well leaves the full gap: 201 becomes 170 for a gap of 30, or 185
    // becomes 154 beside a vertical bar.
    if (fGaps.right > 0) bar.right -= fGaps.right + o;
    return bar;
}

// The same arithmetic turned to the right edge, with top and bottom in place of left and right.
std::optional<IntRect> CScrollerGeometry::GetVerticalBar() const {
    if (!fAttributes.Has(kScroller_YBar)) return std::nullopt;
    const auto [l, t, r, b] = fInterior;
    const std::int32_t o = fBars.overlap;
    const std::int32_t reserve = fBars.GetReserve();
    const bool alone = !fAttributes.HasAny(kScroller_XBar | kScroller_SizeBox);
    IntRect bar{r - reserve, t - o, r + o, alone ? b + o : b - reserve + o};
    if (fGaps.top > 0) bar.top = t + fGaps.top;
    if (fGaps.bottom > 0) bar.bottom -= fGaps.bottom + o;
    return bar;
}

std::optional<IntRect> CScrollerGeometry::GetSizeBox() const {
    if (!HasSizeBox()) return std::nullopt;
    const std::int32_t o = fBars.overlap;
    const std::int32_t reserve = fBars.GetReserve();
    // Reserve plus overlap makes each side one bar thickness long, so the box fills the corner.
    return IntRect{fInterior.right - reserve, fInterior.bottom - reserve, fInterior.right + o, fInterior.bottom + o};
}

// Adds the frame's bands to the room of the bars. A band of 2 and a reserve of 16 give 18 on the
// right. A size box without bars takes nothing from the pane.
Insets CScrollerGeometry::GetPaneInsets() const {
    const std::int32_t reserve = fBars.GetReserve();
    return {fInterior.left - fFrame.left, fInterior.top - fFrame.top,
            fFrame.right - fInterior.right + (fAttributes.Has(kScroller_YBar) ? reserve : 0),
            fFrame.bottom - fInterior.bottom + (fAttributes.Has(kScroller_XBar) ? reserve : 0)};
}

std::optional<IntRect> CScrollerGeometry::GetInterior(InteriorKind kind) const {
    const auto [l, t, r, b] = fInterior;
    const IntRect& f = fFrame;
    const std::int32_t reserve = fBars.GetReserve();
    // These mirror the tests for a lone bar above; both must change together, or a gap would no
    // longer meet the end of its bar.
    const bool besideVertical = fAttributes.HasAny(kScroller_YBar | kScroller_SizeBox);
    const bool besideHorizontal = fAttributes.HasAny(kScroller_XBar | kScroller_SizeBox);
    switch (kind) {
        case kInterior_ScrollerPane: return GetPaneInsets().GetInterior(f);
        // Each insert band spans the whole side of the frame, so neighbouring bands share their
        // corners.
        case kInterior_FrameInsertTop: return IntRect{f.left, f.top, f.right, t};
        case kInterior_FrameInsertLeft: return IntRect{f.left, f.top, l, f.bottom};
        case kInterior_FrameInsertBottom: return IntRect{f.left, b, f.right, f.bottom};
        case kInterior_FrameInsertRight: return IntRect{r, f.top, f.right, f.bottom};
        // A gap of 0 gives a rectangle of no width, not an empty optional.
        case kInterior_ScrollerGapLeft: return IntRect{l, b - reserve, l + fGaps.left, b};
        case kInterior_ScrollerGapTop: return IntRect{r - reserve, t, r, t + fGaps.top};
        case kInterior_ScrollerGapRight: {
            const IntRect gap{r - fGaps.right, b - reserve, r, b};
            // Moves the gap clear of the corner: 170 to 200 becomes 154 to 184 in the example
            // above, just where the shortened bar ends.
            return besideVertical ? gap.OffsetBy({-reserve, 0}) : gap;
        }
        case kInterior_ScrollerGapBottom: {
            const IntRect gap{r - reserve, b - fGaps.bottom, r, b};
            return besideHorizontal ? gap.OffsetBy({0, -reserve}) : gap;
        }
    }
    // Lets CScroller fall back to the frame pane for kinds not handled here.
    return std::nullopt;
}

IntPoint GetScrollerNaturalSize(const Insets& margins, ScrollerAttributes attributes, const ScrollerBarMetrics& bars,
                                const Insets& gaps) {
    const bool x = attributes.Has(kScroller_XBar);
    const bool y = attributes.Has(kScroller_YBar);
    const bool box = attributes.Has(kScroller_SizeBox);
    return {margins.left + margins.right + GetNaturalLength(x, y, box, bars, gaps.left + gaps.right),
            margins.top + margins.bottom + GetNaturalLength(y, x, box, bars, gaps.top + gaps.bottom)};
}

}  // namespace Orvix
