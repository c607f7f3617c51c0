// Points and rectangles to and from the system's own records.
#pragma once

#include "core/geometry/rect.h"
#include "core/platform/win32.h"

namespace Orvix {

constexpr POINT ToNative(IntPoint point) {
    return {point.x, point.y};
}

constexpr RECT ToNative(const IntRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

constexpr IntPoint FromNative(POINT point) {
    return {point.x, point.y};
}

constexpr IntRect FromNative(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace Orvix
