#pragma once

#include "core/base/numbers.h"
#include "core/geometry/rect.h"

namespace Orvix {

/// The spot of a picture that is laid on a point, in fractions of the picture's width and height.
struct ImageAnchor {
    double x = 0;
    double y = 0;
    double (*round)(double) = FloorValue;

    IntRect Place(IntPoint size, IntPoint point) const {
        return IntRect::At(point - TruncToIntPoint({round(size.x * x), round(size.y * y)}), size);
    }
};

inline constexpr ImageAnchor kAnchor_TopLeft{0, 0};
inline constexpr ImageAnchor kAnchor_Center{0.5, 0.5};

}  // namespace Orvix
