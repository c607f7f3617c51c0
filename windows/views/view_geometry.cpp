/*
 * Works out how a view's frame, bounds, extent and content frame answer to a change of the parent,
 * a new content frame or a scroll. A table of two axes lets the same span arithmetic serve x and
 * y, with the bind flags choosing the rule. FollowParent changes nothing and answers edge
 * movements; the caller applies them to the location and hands them to ResizeBounds. UpdateExtent
 * must come after ResizeBounds or Reframe, since the extent is stale until then. It ends, like
 * Reframe, in Scroll, which moves either the bounds or the content.
 */
#include "windows/views/view_geometry.h"

#include "windows/views/span.h"

#include <algorithm>

namespace Orvix {
namespace {

/// One axis: how to reach it in a rectangle or a point, and the bind flags that speak of it.
struct Axis {
    Span Of(const IntRect& rect) const { return {rect.*low, rect.*high}; }
    // Treats the movements as a rectangle to reuse the same members. The low and high of the span
    // are then the movements of the two edges, and its length is the growth.
    Span Of(const EdgeDeltas& change) const {
        return Of(IntRect{change.left, change.top, change.right, change.bottom});
    }
    void Set(IntRect& rect, Span span) const {
        rect.*low = span.low;
        rect.*high = span.high;
    }

    std::int32_t IntRect::*low;
    std::int32_t IntRect::*high;
    std::int32_t IntPoint::*coordinate;
    ViewBinding sizeable, centered, boundLow, boundHigh, scrollable, pinLow, pinHigh, limitLow, limitHigh;
};

constexpr Axis kAxes[] = {
    {&IntRect::left, &IntRect::right, &IntPoint::x, kBind_XSizeable, kBind_XCenter, kBind_Left, kBind_Right,
     kBind_XScrollable, kBind_PinLeft, kBind_PinRight, kBind_LimitLeft, kBind_LimitRight},
    {&IntRect::top, &IntRect::bottom, &IntPoint::y, kBind_YSizeable, kBind_YCenter, kBind_Top, kBind_Bottom,
     kBind_YScrollable, kBind_PinTop, kBind_PinBottom, kBind_LimitTop, kBind_LimitBottom},
};

// `parent` is the span after the change, and the view is placed anew from its middle rather than
// moved from its old frame.
Span FollowCenter(const Axis& axis, ViewBinding binding, std::int32_t length, Span parent, Span change) {
    const std::int32_t middle = parent.GetMiddle();
    std::int32_t lowGrowth = 0;
    std::int32_t highGrowth = 0;
    if (binding.Has(axis.sizeable)) {
        // Subtracting the change gives the old parent, and so the shift of the middle. For a
        // parent going from 0..100 to 0..140 the middle moves by 20 and each half grows by 20. A
        // sizeable view 30 long becomes 70 long at 35..105, with 35 free on each side as before.
        const std::int32_t shift = middle - Span{parent.low - change.low, parent.high - change.high}.GetMiddle();
        lowGrowth = shift - change.low;
        highGrowth = change.high - shift;
    }

    // A view bound to one side has an edge on the middle, and grows with that half of the parent
    // alone.
    if (binding.Has(axis.boundLow)) return Span::UpTo(middle, length + lowGrowth);
    if (binding.Has(axis.boundHigh)) return Span::From(middle, length + highGrowth);
    const std::int32_t grown = length + lowGrowth + highGrowth;
    return Span::From(middle - grown / 2, grown);
}

// When the parent's high edge moves by 40, a sizeable view without a bound flag grows by 40, a
// fixed one bound high moves by 40, and a fixed one with no bound flag stays.
Span FollowEdges(const Axis& axis, ViewBinding binding, Span frame, Span change) {
    if (binding.Has(axis.sizeable)) {
        if (binding.Has(axis.boundLow)) return {frame.low + change.low, frame.high};
        if (binding.Has(axis.boundHigh)) return {frame.low, frame.high + change.high};
        return {frame.low + change.low, frame.high + change.high};
    }
    if (binding.Has(axis.boundLow)) return frame.OffsetBy(change.low);
    if (binding.Has(axis.boundHigh)) return frame.OffsetBy(change.high);
    return frame;
}

Span Resize(const Axis& axis, ViewBinding binding, Span bounds, Span change) {
    // This test needs both pins. For bounds 50..150 and edges moving by 10 and 30, both pins give
    // 60..180, the high pin alone gives 30..150, and otherwise the low side holds with 50..170.
    if (binding.Has(axis.pinLow | axis.pinHigh)) return {bounds.low + change.low, bounds.high + change.high};
    const std::int32_t length = bounds.GetLength() + change.GetLength();
    return binding.Has(axis.pinHigh) ? Span::UpTo(bounds.high, length) : Span::From(bounds.low, length);
}

/// The content, widened to the length that is shown.
Span GetScrollExtent(const Axis& axis, ViewBinding binding, Span content, std::int32_t shown) {
    // Without a limit flag the spare length is split: content 0..60 shown in 100 gives an extent
    // of -20..80, which centers the content.
    const std::int32_t spare = shown - content.GetLength();
    if (spare <= 0) return content;
    if (binding.Has(axis.limitLow)) return Span::From(content.low, shown);
    if (binding.Has(axis.limitHigh)) return Span::UpTo(content.high, shown);
    return Span::From(content.low - spare / 2, shown);
}

// Positive moves the bounds up the axis, negative down, zero means they fit. For an extent of
// 0..300, bounds at 250..350 need -50. The extent is at least as long as the bounds, so meeting
// one edge cannot break the other.
std::int32_t GetDistanceInto(Span extent, Span bounds) {
    if (bounds.low < extent.low) return extent.low - bounds.low;
    return std::min(0, extent.high - bounds.high);
}

template <class T>
Point<T> ClampToRange(Point<T> position, Point<T> range) {
    // Zero is applied last, so it wins over a negative range.
    return {std::max(T{}, std::min(position.x, range.x)), std::max(T{}, std::min(position.y, range.y))};
}

}  // namespace

EdgeDeltas ViewGeometry::FollowParent(const IntRect& parent, const EdgeDeltas& change) const {
    const IntRect frame = GetFrame();
    IntRect followed;
    for (const Axis& axis : kAxes) {
        const Span own = axis.Of(frame);
        axis.Set(followed, binding.Has(axis.centered)
                               ? FollowCenter(axis, binding, own.GetLength(), axis.Of(parent), axis.Of(change))
                               : FollowEdges(axis, binding, own, axis.Of(change)));
    }
    return EdgeDeltas::Between(frame, followed);
}

void ViewGeometry::ResizeBounds(const EdgeDeltas& change) {
    for (const Axis& axis : kAxes) {
        axis.Set(bounds, Resize(axis, binding, axis.Of(bounds), axis.Of(change)));
    }
}

void ViewGeometry::UpdateExtent() {
    IntPoint correction;
    for (const Axis& axis : kAxes) {
        const Span shown = axis.Of(bounds);
        // This must precede the extent, which is derived from the content frame. On such an axis
        // the correction then comes out as zero.
        if (!binding.Has(axis.scrollable)) axis.Set(contentFrame, shown);
        axis.Set(extent, GetScrollExtent(axis, binding, axis.Of(contentFrame), shown.GetLength()));
        correction.*axis.coordinate = GetDistanceInto(axis.Of(extent), shown);
    }
    Scroll(correction);
}

void ViewGeometry::Reframe(const IntRect& content, IntPoint origin) {
    IntPoint distance;
    for (const Axis& axis : kAxes) {
        if (!binding.Has(axis.scrollable)) continue;
        axis.Set(contentFrame, axis.Of(content));
        // An axis that does not scroll was skipped above and keeps a distance of zero, so Scroll
        // leaves it alone.
        distance.*axis.coordinate = origin.*axis.coordinate - bounds.*axis.low;
    }
    Scroll(distance);
}

IntPoint ViewGeometry::ClampScrollPosition(IntPoint position) const {
    return ClampToRange(position, GetScrollRange());
}

RealPoint ViewGeometry::ClampScrollPositionReal(RealPoint position) const {
    return ClampToRange(position, RealPointFromInt(GetScrollRange()));
}

void ViewGeometry::Scroll(IntPoint delta) {
    // Both ways raise the scroll position by delta, since it is the bounds' corner less the
    // extent's.
    if (bigCoordinates) {
        extent = extent.OffsetBy(-delta);
        contentFrame = contentFrame.OffsetBy(-delta);
    } else {
        bounds = bounds.OffsetBy(delta);
    }
}

}  // namespace Orvix
