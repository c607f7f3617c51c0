/*
 * Computes how far a size bar may move, without touching a view or keeping anything between calls.
 * A positive offset moves the bar towards the second pane, so it adds to the first pane's size and
 * takes from the second's. A drag step passes its offset through ClampSizeBarOffset and then
 * ConstrainSizeBarOffset, and the end of the drag asks SettleSizeBarShift for a last correction.
 */
#include "panes/size_bars/size_bar_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Orvix {
namespace {

constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();
/// How near its minimum a soft pane snaps to it, and how small it collapses.
constexpr std::int32_t kSoftReach = 10;
/// A quarter turn, as a single-precision number.
constexpr double kQuarterTurn = static_cast<double>(1.57079637F);

std::int32_t NotNegative(std::int32_t size) {
    return std::max(size, 0);
}

}  // namespace

IntRect SizeBarAxis::Moved(const IntRect& rect, std::int32_t distance) const {
    return rect.OffsetBy(vertical ? IntPoint{distance, 0} : IntPoint{0, distance});
}

IntRect SizeBarAxis::WithNear(const IntRect& rect, std::int32_t edge) const {
    IntRect result = rect;
    (vertical ? result.left : result.top) = edge;
    return result;
}

IntRect SizeBarAxis::WithFar(const IntRect& rect, std::int32_t edge) const {
    IntRect result = rect;
    (vertical ? result.right : result.bottom) = edge;
    return result;
}

std::int32_t SnapSideDistance(SizeBarAxis axis, std::int32_t snapDirection, const IntRect& bar, const IntRect& first,
                              const IntRect& second) {
    if (snapDirection == kSizeBar_SnapLeft) return axis.Near(bar) - axis.Near(first);
    return axis.Far(second) - axis.Far(bar);
}

// The room is the smaller of what one pane can lose and what the other can gain before its size
// overflows. With panes of 120 and 300, an offset of -150 finds a room of 120 and returns -120.
std::int32_t ClampSizeBarOffset(std::int32_t offset, const SizeBarPress& press) {
    // Both panes may shrink to 0 and grow without a bound.
    if (offset < 0) {
        std::int32_t room = press.firstSize ? NotNegative(*press.firstSize) : kNoLimit;
        if (press.secondSize) room = std::min(room, kNoLimit - NotNegative(*press.secondSize));
        return std::max(offset, -NotNegative(room));
    }
    std::int32_t room = press.firstSize ? kNoLimit - NotNegative(*press.firstSize) : kNoLimit;
    if (press.secondSize) room = std::min(room, NotNegative(*press.secondSize));
    return std::min(offset, NotNegative(room));
}

std::int32_t ConstrainSizeBarOffset(std::int32_t offset, const SizeBarPress& press, const SizeBarLimits& limits) {
    std::int32_t result = offset;
    if (limits.firstMinimum >= 1 && press.firstSize) {
        const std::int32_t size = *press.firstSize + offset;
        const std::int32_t shortfall = limits.firstMinimum - size;
        if (limits.hard) {
            if (shortfall > 0) result += shortfall;
        } else if (std::abs(shortfall) <= kSoftReach) {
            // With a minimum of 100 and a pane of 120, an offset of -25 leaves 95, which is 5
            // short, and returns -20; one of -112 leaves 8 and returns -120 below, a collapse to
            // 0.
            return result + shortfall;
        } else if (size >= 1 && size <= kSoftReach) {
            return result - size;
        }
    }
    if (limits.secondMinimum >= 1 && press.secondSize) {
        const std::int32_t size = *press.secondSize - offset;
        // The signs are mirrored, as this pane grows when the offset falls: a size of 95 against a
        // minimum of 100 gives -5, which pulls the bar back by 5.
        const std::int32_t excess = size - limits.secondMinimum;
        if (limits.hard) {
            if (excess < 0) result += excess;
        } else if (std::abs(excess) <= kSoftReach) {
            result += excess;
        } else if (size >= 1 && size <= kSoftReach) {
            result += size;
        }
    }
    return result;
}

std::int32_t SettleSizeBarShift(std::optional<std::int32_t> firstSize, std::optional<std::int32_t> secondSize,
                                const SizeBarLimits& limits) {
    const std::int32_t m1 = limits.firstMinimum;
    if (m1 >= 1 && firstSize && *firstSize >= 1 && *firstSize < m1) {
        // With a minimum of 100, a pane of 40 gives -40 and collapses, and one of 60 gives 40 and
        // grows to 100. The half is rounded down, so with a minimum of 25 a pane of 12 still
        // grows.
        return *firstSize < m1 / 2 ? -*firstSize : m1 - *firstSize;
    }
    const std::int32_t m2 = limits.secondMinimum;
    if (m2 >= 1 && secondSize && *secondSize >= 1 && *secondSize < m2) {
        return *secondSize >= m2 / 2 ? *secondSize - m2 : *secondSize;
    }
    return 0;
}

std::int32_t EaseSine(std::int32_t from, std::int32_t to, double t) {
    const double step = std::round(std::sin(t * kQuarterTurn) * (static_cast<double>(to) - from));
    const double eased = static_cast<double>(from) + step;
    return static_cast<std::int32_t>(std::max<double>(std::min<double>(eased, to), from));
}

}  // namespace Orvix
