/*
 * Solves scrolling one axis at a time. Each rectangle is split into a horizontal and a vertical
 * span, helpers answer for a single span, and the public functions join the answers into points
 * and rectangles. A positive distance moves towards the right or the bottom and exposes a strip
 * there.
 */
#include "windows/views/scroll_plan.h"

#include "windows/views/span.h"

namespace Orvix {
namespace {

Span Horizontal(const IntRect& rect) {
    return {rect.left, rect.right};
}

Span Vertical(const IntRect& rect) {
    return {rect.top, rect.bottom};
}

std::int32_t Reveal(Span bounds, Span span, RevealWhen when) {
    const bool partly = when == RevealWhen::PartlyHidden;
    const bool fits = span.GetLength() < bounds.GetLength();
    const std::int32_t toLowEdge = span.low - bounds.low;
    const std::int32_t toHighEdge = span.high - bounds.high;
    // With bounds 0 to 100, a span of -20 to 10 gives -20 when partly hidden is enough, but 0
    // under WhollyHidden, as some of it shows.
    if (toLowEdge < 0 && (partly || span.high <= bounds.low)) return fits ? toLowEdge : toHighEdge;
    if (toHighEdge > 0 && (partly || span.low >= bounds.high)) return fits ? toHighEdge : toLowEdge;
    return 0;
}

// A span that sticks out on both sides, or on neither, stays put. With bounds 0 to 100, 90 to 130
// gives 110 - 50 = 60, while the oversized 50 to 250 gives 50, which fills the bounds.
std::int32_t Center(Span bounds, Span span) {
    const bool before = span.low < bounds.low && span.high < bounds.high;
    const bool beyond = span.low >= bounds.low && span.high > bounds.high;
    if (!before && !beyond) return 0;
    if (span.GetLength() < bounds.GetLength()) return span.GetMiddle() - bounds.GetMiddle();
    return before ? span.high - bounds.high : span.low - bounds.low;
}

Span Exposed(Span area, std::int32_t delta) {
    return delta > 0 ? Span::UpTo(area.high, delta) : Span::From(area.low, -delta);
}

}  // namespace

IntPoint GetRevealDistance(const IntRect& bounds, const IntRect& rect, RevealWhen when) {
    return {Reveal(Horizontal(bounds), Horizontal(rect), when), Reveal(Vertical(bounds), Vertical(rect), when)};
}

IntPoint GetCenteringDistance(const IntRect& bounds, const IntRect& rect) {
    return {Center(Horizontal(bounds), Horizontal(rect)), Center(Vertical(bounds), Vertical(rect))};
}

ExposedStrips GetExposedStrips(const IntRect& area, IntPoint delta) {
    const Span columns = Exposed(Horizontal(area), delta.x);
    const Span rows = Exposed(Vertical(area), delta.y);
    // The side strip leaves out the band's rows. A 100 by 100 area at the origin, scrolled by (10,
    // 20), has its band in rows 80 to 100 and its side in columns 90 to 100, rows 0 to 80.
    const Span otherRows = delta.y > 0 ? Span{area.top, rows.low} : Span{rows.high, area.bottom};
    return {.side = {columns.low, otherRows.low, columns.high, otherRows.high},
            .band = {area.left, rows.low, area.right, rows.high}};
}

}  // namespace Orvix
