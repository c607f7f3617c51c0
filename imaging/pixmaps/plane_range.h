#pragma once

#include <algorithm>

namespace Orvix {

/// Consecutive planes of a pixmap.
struct PlaneRange {
    /// As a count: every plane from the first on.
    static constexpr int kToLast = -1;

    int first = 0;
    int count = kToLast;

    /// The planes that this range means in a pixmap of `planeCount` planes. A first plane past the end is the last.
    [[nodiscard]] constexpr PlaneRange ClampedTo(int planeCount) const {
        if (planeCount < 1) return {0, 0};
        const int start = std::clamp(first, 0, planeCount - 1);
        const int available = planeCount - start;
        return {start, count < 0 ? available : std::min(count, available)};
    }

    friend constexpr bool operator==(PlaneRange, PlaneRange) = default;
};

inline constexpr PlaneRange kAllPlanes{};

}  // namespace Orvix
