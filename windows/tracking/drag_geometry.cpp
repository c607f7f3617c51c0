#include "windows/tracking/drag_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace Orvix {
namespace {

std::int32_t Lengthen(std::int32_t distance, std::int32_t minimum) {
    if (distance == 0) return 0;
    return distance < 0 ? std::min(distance, -minimum) : std::max(distance, minimum);
}

}  // namespace

IntPoint ClampInside(IntPoint point, const IntRect& rect) {
    // Not std::clamp: the rectangle may be empty.
    return {std::max(std::min(point.x, rect.right - 1), rect.left),
            std::max(std::min(point.y, rect.bottom - 1), rect.top)};
}

IntPoint GetOvershoot(IntPoint point, const IntRect& rect, IntPoint minimum) {
    const IntPoint beyond = point - ClampInside(point, rect);
    return {Lengthen(beyond.x, minimum.x), Lengthen(beyond.y, minimum.y)};
}

IntPoint ConstrainToAxis(IntPoint movement, CModifierKeys modifiers) {
    if (!modifiers.Has(kModifier_Shift)) return movement;
    const bool horizontal = modifiers.Has(kModifier_Alt) ||
                            (!modifiers.Has(kModifier_Command) && std::abs(movement.x) > std::abs(movement.y));
    return horizontal ? IntPoint{movement.x, 0} : IntPoint{0, movement.y};
}

}  // namespace Orvix
