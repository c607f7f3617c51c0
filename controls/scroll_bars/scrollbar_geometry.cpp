/*
 * Works out in the constructor where the arrows, track and thumb of a scroll bar lie, and answers
 * later questions from those stored rectangles. StartOf, EndOf and Span reduce the work to one
 * axis, so the same arithmetic serves vertical and horizontal bars. The steps run from the outside
 * in: arrows, the track left between them, then the thumb on it. An early return leaves the later
 * parts empty, and the queries read an empty thumb as no offset, no travel and no page areas.
 */
#include "controls/scroll_bars/scrollbar_geometry.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace Orvix {
namespace {

struct StyleMetrics {
    std::int32_t arrowLength;
    std::int32_t minimumThumbLength;
};

constexpr StyleMetrics kFerrantMetrics{14, 15};
constexpr StyleMetrics kFerrantMiniMetrics{10, 8};
constexpr StyleMetrics kPlainMetrics{18, 18};

constexpr StyleMetrics MetricsOf(ScrollbarStyle style) {
    switch (style) {
        case kScrollbarStyle_Ferrant: return kFerrantMetrics;
        case kScrollbarStyle_FerrantMini: return kFerrantMiniMetrics;
        default: return kPlainMetrics;
    }
}

/// Rounds a length to whole pixels between 0 and `limit`; one that is no number counts as 0.
std::int32_t ToPixels(double length, std::int32_t limit) {
    const double rounded = RoundHalfAwayFromZero(length);
    // The negated test also catches NaN, and with the limit check below it keeps the cast away
    // from lengths that do not fit the integer.
    if (!(rounded > 0)) return 0;
    return rounded < limit ? static_cast<std::int32_t>(rounded) : limit;
}

}  // namespace

std::int32_t CScrollbarGeometry::ArrowLength(ScrollbarStyle style) {
    return MetricsOf(style).arrowLength;
}

std::int32_t CScrollbarGeometry::MinimumThumbLength(ScrollbarStyle style) {
    return MetricsOf(style).minimumThumbLength;
}

CScrollbarGeometry::CScrollbarGeometry(const IntRect& frame, bool vertical, ScrollbarStyle style,
                                       const ScrollbarNumbers& numbers)
    : fFrame(frame), fVertical(vertical), fMinimum(numbers.minimum), fMaximum(numbers.maximum), fTrack(frame) {
    CNumber range = numbers.maximum - numbers.minimum;
    CNumber offset = numbers.value - numbers.minimum;
    // A range that runs downwards is mirrored: minimum 100, maximum 0 and value 75 become range
    // 100 and offset 25, so the thumb sits a quarter of the way along.
    if (range < 0) {
        range = -range;
        offset = -offset;
    }
    // Written so that numbers that are none fail the tests too.
    if (!(range > 0)) return;
    double proportion = std::abs(numbers.page) / (std::abs(numbers.page) + range);
    // An infinite page gives infinity over infinity, which is NaN; it then counts as a page that
    // fills the track.
    if (!(proportion <= 1)) proportion = 1;
    const double position = offset > 0 ? std::min(offset, range) / range : 0;

    const std::int32_t start = StartOf(frame);
    const std::int32_t end = std::max(start, EndOf(frame));
    const std::int32_t length = end - start;
    // On a bar 20 pixels long, 14-pixel arrows shrink to 10 each: they meet without overlapping
    // and leave no track.
    const std::int32_t arrow = std::min(ArrowLength(style), length / 2);
    fDecrement = Span(start, start + arrow);
    fIncrement = Span(end - arrow, end);
    fTrack = Span(start + arrow, end - arrow);

    const std::int32_t trackLength = length - 2 * arrow;
    const std::int32_t minimumThumb = MinimumThumbLength(style);
    if (trackLength < minimumThumb) return;
    const std::int32_t thumbLength = std::max(minimumThumb, ToPixels(trackLength * proportion, trackLength));
    const std::int32_t travel = trackLength - thumbLength;
    // For a bar from 0 to 200 with 14-pixel arrows, range 100, page 100 and offset 25, track
    // length is 172, thumb and travel are 86 each, and 21.5 rounds to 22, so the thumb runs from
    // 36 to 122.
    const std::int32_t thumbStart = start + arrow + ToPixels(travel * position, travel);
    fThumb = Span(thumbStart, thumbStart + thumbLength);
}

IntRect CScrollbarGeometry::Span(std::int32_t start, std::int32_t end) const {
    return fVertical ? IntRect{fFrame.left, start, fFrame.right, end} : IntRect{start, fFrame.top, end, fFrame.bottom};
}

std::int32_t CScrollbarGeometry::ThumbCentre() const {
    return StartOf(fThumb) + (EndOf(fThumb) - StartOf(fThumb)) / 2;
}

IntRect CScrollbarGeometry::GetPartRect(ScrollbarPart part, bool splitAtCentre) const {
    switch (part) {
        case ScrollbarPart::Track: return fTrack;
        case ScrollbarPart::Thumb: return fThumb;
        case ScrollbarPart::DecrementArrow: return fDecrement;
        case ScrollbarPart::IncrementArrow: return fIncrement;
        case ScrollbarPart::PageBefore:
            if (fThumb.IsEmpty()) return {};
            return Span(StartOf(fTrack), splitAtCentre ? ThumbCentre() : StartOf(fThumb));
        case ScrollbarPart::PageAfter:
            if (fThumb.IsEmpty()) return {};
            return Span(splitAtCentre ? ThumbCentre() : EndOf(fThumb), EndOf(fTrack));
        default: return {};
    }
}

ScrollbarPart CScrollbarGeometry::HitTest(IntPoint point) const {
    // The track is tested last because its rectangle also covers the thumb and the page areas.
    for (const ScrollbarPart part : {ScrollbarPart::Thumb, ScrollbarPart::DecrementArrow, ScrollbarPart::IncrementArrow,
                                     ScrollbarPart::PageBefore, ScrollbarPart::PageAfter, ScrollbarPart::Track}) {
        if (GetPartRect(part, false).Contains(point)) return part;
    }
    return ScrollbarPart::None;
}

std::int32_t CScrollbarGeometry::GetThumbOffset() const {
    return fThumb.IsEmpty() ? 0 : StartOf(fThumb) - StartOf(fTrack);
}

std::int32_t CScrollbarGeometry::GetThumbTravel() const {
    return fThumb.IsEmpty() ? 0 : (EndOf(fTrack) - StartOf(fTrack)) - (EndOf(fThumb) - StartOf(fThumb));
}

// Reverses the thumb's placement, but whole pixels lose detail: with travel 86 over 0 to 100,
// value 25 lies at offset 22, which maps back to about 25.6.
CNumber CScrollbarGeometry::ValueForThumbOffset(double offset) const {
    const std::int32_t travel = GetThumbTravel();
    if (travel < 1) return fMinimum;
    const double along = offset > 0 ? std::min<double>(offset, travel) : 0;
    return fMinimum + (fMaximum - fMinimum) * along / travel;
}

}  // namespace Orvix
