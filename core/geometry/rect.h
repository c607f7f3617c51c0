#pragma once

#include "core/geometry/point.h"

#include <algorithm>

namespace Orvix {

/// A rectangle whose right and bottom edges lie just outside it.
template <class T>
struct Rect {
    T left = 0;
    T top = 0;
    T right = 0;
    T bottom = 0;

    static constexpr Rect At(Point<T> origin, Point<T> size) {
        return {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
    }

    constexpr T GetWidth() const { return right - left; }
    constexpr T GetHeight() const { return bottom - top; }
    constexpr Point<T> GetSize() const { return {GetWidth(), GetHeight()}; }
    constexpr Point<T> GetTopLeft() const { return {left, top}; }
    constexpr Point<T> GetBottomRight() const { return {right, bottom}; }
    constexpr bool IsEmpty() const { return !(left < right && top < bottom); }

    constexpr bool Contains(Point<T> point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    constexpr bool Contains(const Rect& other) const {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }

    [[nodiscard]] constexpr Rect OffsetBy(Point<T> offset) const {
        return {left + offset.x, top + offset.y, right + offset.x, bottom + offset.y};
    }
    /// Negative amounts grow the rectangle.
    [[nodiscard]] constexpr Rect InsetBy(T dx, T dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

    /// All zero when the two do not overlap.
    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }
    /// The smallest rectangle that holds both; an empty one does not count.
    [[nodiscard]] constexpr Rect Union(const Rect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

using IntRect = Rect<std::int32_t>;
using RealRect = Rect<double>;

constexpr IntRect TruncToIntRect(const RealRect& rect) {
    const IntPoint topLeft = TruncToIntPoint(rect.GetTopLeft());
    const IntPoint bottomRight = TruncToIntPoint(rect.GetBottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

constexpr RealRect RealRectFromInt(const IntRect& rect) {
    const RealPoint topLeft = RealPointFromInt(rect.GetTopLeft());
    const RealPoint bottomRight = RealPointFromInt(rect.GetBottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace Orvix
