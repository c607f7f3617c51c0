// How a size bar moves the boundary between two panes: plain arithmetic, which the bar and its tracker apply and
// tests check without a window.
#pragma once

#include "core/geometry/rect.h"

#include <cstdint>
#include <optional>

namespace Orvix {

// The layout constants of a size bar.
inline constexpr std::int32_t kSizeBar_Vertical = 0;
inline constexpr std::int32_t kSizeBar_Horizontal = 1;
inline constexpr std::int32_t kSizeBar_SnapNone = 0;
/// Towards the first pane: the left one, or the top one.
inline constexpr std::int32_t kSizeBar_SnapLeft = 1;
inline constexpr std::int32_t kSizeBar_SnapRight = 2;
inline constexpr std::int32_t kSizeBar_LimitNone = 0;
/// A pane never gets below its minimum. Any other kind snaps to the minimum, or collapses the pane, near it.
inline constexpr std::int32_t kSizeBar_LimitHard = 1;
inline constexpr std::int32_t kSizeBar_LimitSoft = 2;

/// The axis along which a bar moves: x for a vertical bar, which stands between a left and a right pane, y for a
/// horizontal one. The near edge is the left or top one, the far edge the right or bottom one.
struct SizeBarAxis {
    bool vertical = true;

    std::int32_t Along(IntPoint point) const { return vertical ? point.x : point.y; }
    std::int32_t Near(const IntRect& rect) const { return vertical ? rect.left : rect.top; }
    std::int32_t Far(const IntRect& rect) const { return vertical ? rect.right : rect.bottom; }
    std::int32_t Size(const IntRect& rect) const { return Far(rect) - Near(rect); }
    IntRect Moved(const IntRect& rect, std::int32_t distance) const;
    IntRect WithNear(const IntRect& rect, std::int32_t edge) const;
    IntRect WithFar(const IntRect& rect, std::int32_t edge) const;
};

/// How far the bar lies from the outer edge of the pane on its snap side: from the first pane's near edge with
/// kSizeBar_SnapLeft, else from the second pane's far edge.
std::int32_t SnapSideDistance(SizeBarAxis axis, std::int32_t snapDirection, const IntRect& bar, const IntRect& first,
                              const IntRect& second);

/// The minimum sizes of the two panes (below 1 is none), and how they hold.
struct SizeBarLimits {
    std::int32_t firstMinimum = 0;
    std::int32_t secondMinimum = 0;
    bool hard = false;
};

/// The pane sizes when a drag began; none for a pane that is missing. A negative size counts as 0.
struct SizeBarPress {
    std::optional<std::int32_t> firstSize;
    std::optional<std::int32_t> secondSize;
};

/// Limits a drag of `offset` so that the bar passes the far edge of neither pane.
std::int32_t ClampSizeBarOffset(std::int32_t offset, const SizeBarPress& press);

/// Applies the minimums to an offset from the press: a hard minimum stops the pane; a soft one snaps a pane within
/// 10 pixels of it to the minimum, or else collapses a pane of 1 to 10 pixels to 0. Sizes of 0 and below are left
/// alone, and the soft rules stop at the first pane that changes the offset.
std::int32_t ConstrainSizeBarOffset(std::int32_t offset, const SizeBarPress& press, const SizeBarLimits& limits);

/// How far the bar moves when the drag ends, to settle a pane left between 1 and its minimum: less than half of the
/// minimum collapses it, else it grows to the minimum. At most one pane is settled; 0 when none needs it.
std::int32_t SettleSizeBarShift(std::optional<std::int32_t> firstSize, std::optional<std::int32_t> secondSize,
                                const SizeBarLimits& limits);

/// From `from` toward `to` along a quarter sine, at `t` from 0 to 1, in whole numbers and never beyond either end.
std::int32_t EaseSine(std::int32_t from, std::int32_t to, double t);

}  // namespace Orvix
