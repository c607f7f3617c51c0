#pragma once

#include "core/geometry/rect.h"

#include <cstdint>
#include <optional>

namespace Orvix {

/// How a computed coordinate becomes a whole pixel: the function runs first, and the result is truncated.
using PixelRounding = double (*)(double);

/// The rounding that leaves the value alone, so that conversion only truncates.
double KeepValue(double value);

/// Truncates toward zero into the 32-bit range; NaN becomes 0.
std::int32_t TruncToPixel(double value);
/// Rounds halves away from zero into the 32-bit range; NaN becomes 0.
std::int32_t RoundToPixel(double value);

/// What places a document in a scale pane: its rectangle in units of its own, and how those units become pixels.
/// Plain arithmetic: the pane stores one and draws with it, and tests need no window.
struct DocumentScale {
    /// Pixels per document unit on each axis: local resolution / base resolution × scale.
    RealPoint GetEffectiveScale() const;
    /// The size of the content frame that shows the view bounds at the effective scale.
    IntPoint GetPixelSize() const;

    /// Per axis, the scale at which that many pixels hold the whole document; 1.0 where it cannot be said (fewer than
    /// one pixel, an empty document, a resolution that is not positive).
    RealPoint GetPixelFitScales(IntPoint pixels) const;
    double GetSmallerPixelFitScale(std::int32_t pixels) const;
    double GetLargerPixelFitScale(std::int32_t pixels) const;

    /// The one scale for both axes at which the whole document fits the available pixels, limited by the axis that is
    /// shorter. Empty when the document or the area is empty, or the scale would not be positive.
    std::optional<double> GetFitScale(IntPoint available) const;

    friend bool operator==(const DocumentScale&, const DocumentScale&) = default;

    IntRect viewBounds;
    RealPoint scale{1, 1};
    /// Document units per inch.
    RealPoint baseResolution{72, 72};
    /// Pixels per inch at which the document is shown.
    RealPoint localResolution{72, 72};
};

/// Maps coordinates from one rectangle onto another: each axis is scaled by the ratio of the two sizes. A source that
/// is empty on an axis maps every coordinate to the target's left or top edge.
class RectMapping {
public:
    RectMapping(const IntRect& from, const IntRect& to) : fFrom(from), fTo(to) {}

    RealPoint Map(RealPoint point) const;
    IntPoint Map(IntPoint point, PixelRounding round) const;
    IntRect Map(const IntRect& rect, PixelRounding round) const;

private:
    IntRect fFrom;
    IntRect fTo;
};

/// The rectangle at the origin that a content of `content` pixels takes when it is limited to `limit`, its aspect
/// kept; the content's own size when it fits, and empty when it is empty.
IntRect FitWithinKeepingAspect(IntPoint content, IntPoint limit);

}  // namespace Orvix
