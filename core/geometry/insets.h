#pragma once

#include "core/geometry/rect.h"

namespace Orvix {

/// How far each edge of a rectangle is moved inward.
struct Insets {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    static constexpr Insets Uniform(std::int32_t width) { return {width, width, width, width}; }

    /// What the insets leave of a rectangle.
    constexpr IntRect GetInterior(const IntRect& outer) const {
        return {outer.left + left, outer.top + top, outer.right - right, outer.bottom - bottom};
    }
    /// The rectangle of which they leave this much.
    constexpr IntRect GetOuter(const IntRect& inner) const {
        return {inner.left - left, inner.top - top, inner.right + right, inner.bottom + bottom};
    }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace Orvix
