#pragma once

#include <cmath>
#include <cstdint>

namespace Orvix {

/// A position, a size or an offset.
template <class T>
struct Point {
    T x = 0;
    T y = 0;

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point offset) { return *this = *this + offset; }
    constexpr Point& operator-=(Point offset) { return *this = *this - offset; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

using IntPoint = Point<std::int32_t>;
using FloatPoint = Point<float>;
using RealPoint = Point<double>;

constexpr IntPoint TruncToIntPoint(RealPoint point) {
    return {static_cast<std::int32_t>(point.x), static_cast<std::int32_t>(point.y)};
}

inline IntPoint FloorToIntPoint(RealPoint point) {
    return TruncToIntPoint({std::floor(point.x), std::floor(point.y)});
}

/// Truncates toward zero.
constexpr IntPoint IntPointFromFloat(FloatPoint point) {
    return TruncToIntPoint({point.x, point.y});
}

constexpr FloatPoint FloatPointFromInt(IntPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

constexpr RealPoint RealPointFromInt(IntPoint point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

}  // namespace Orvix
