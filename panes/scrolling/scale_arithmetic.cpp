/*
 * Computes how document units become pixels and which scale makes a document fit. DocumentScale
 * multiplies a resolution ratio by a scale on each axis, and its fit functions solve the same
 * product for the scale. RectMapping carries points between two rectangles by the ratio of their
 * sizes. The work is done in double and becomes whole pixels last, through TruncToPixel, so a
 * rounding function passed in acts just before that truncation.
 */
#include "panes/scrolling/scale_arithmetic.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace Orvix {
namespace {

double PixelFitScale(std::int32_t pixels, std::int32_t documentLength, double base, double local) {
    if (pixels < 1 || documentLength <= 0 || base <= 0 || local <= 0) return 1.0;
    // With 144 pixels, 100 units, base 72 and local 144, the document takes 200 pixels at scale 1,
    // so the result is 144 / 200 = 0.72.
    return pixels / (local / base * documentLength);
}

double MapCoordinate(double value, std::int32_t fromLow, std::int32_t fromLength, std::int32_t toLow,
                     std::int32_t toLength) {
    if (fromLength == 0) return toLow;
    // The difference is a double, so neither the product nor the quotient is integer arithmetic.
    // From 0 with length 200 to 10 with length 100, the value 50 becomes 50 * 100 / 200 + 10 = 35.
    return (value - fromLow) * toLength / fromLength + toLow;
}

bool IsUsableScale(double scale) {
    return std::isfinite(scale) && scale > 0;
}

}  // namespace

double KeepValue(double value) {
    return value;
}

std::int32_t TruncToPixel(double value) {
    return SaturateToInt32(value);
}

std::int32_t RoundToPixel(double value) {
    return TruncToPixel(RoundHalfAwayFromZero(value));
}

RealPoint DocumentScale::GetEffectiveScale() const {
    return {localResolution.x / baseResolution.x * scale.x, localResolution.y / baseResolution.y * scale.y};
}

IntPoint DocumentScale::GetPixelSize() const {
    const RealPoint effective = GetEffectiveScale();
    return {RoundToPixel(viewBounds.GetWidth() * effective.x), RoundToPixel(viewBounds.GetHeight() * effective.y)};
}

RealPoint DocumentScale::GetPixelFitScales(IntPoint pixels) const {
    return {PixelFitScale(pixels.x, viewBounds.GetWidth(), baseResolution.x, localResolution.x),
            PixelFitScale(pixels.y, viewBounds.GetHeight(), baseResolution.y, localResolution.y)};
}

double DocumentScale::GetSmallerPixelFitScale(std::int32_t pixels) const {
    const RealPoint scales = GetPixelFitScales({pixels, pixels});
    return std::min(scales.x, scales.y);
}

double DocumentScale::GetLargerPixelFitScale(std::int32_t pixels) const {
    const RealPoint scales = GetPixelFitScales({pixels, pixels});
    return std::max(scales.x, scales.y);
}

std::optional<double> DocumentScale::GetFitScale(IntPoint available) const {
    const double width = viewBounds.GetWidth();
    const double height = viewBounds.GetHeight();
    if (width <= 0 || height <= 0) return std::nullopt;

    const RealPoint base = baseResolution;
    const RealPoint local = localResolution;
    // The width that the document would take if it filled the available height. At equal
    // resolutions, 200 x 100 units in 100 x 100 pixels give 200, which is too wide, so the width
    // decides and the scale is 100 / 200 = 0.5. Rounding first keeps an excess of less than half a
    // pixel from counting as too wide.
    const double widthAtFullHeight =
        RoundHalfAwayFromZero(base.y * local.x * width / (local.y * base.x * height) * available.y);
    const double fit = widthAtFullHeight > available.x ? available.x * base.x / (width * local.x)
                                                       : available.y * base.y / (height * local.y);
    // Turns away the zero or negative result of an area without room, and the infinity or NaN that
    // a zero resolution can produce.
    return IsUsableScale(fit) ? std::optional{fit} : std::nullopt;
}

RealPoint RectMapping::Map(RealPoint point) const {
    return {MapCoordinate(point.x, fFrom.left, fFrom.GetWidth(), fTo.left, fTo.GetWidth()),
            MapCoordinate(point.y, fFrom.top, fFrom.GetHeight(), fTo.top, fTo.GetHeight())};
}

IntPoint RectMapping::Map(IntPoint point, PixelRounding round) const {
    const RealPoint mapped = Map(RealPointFromInt(point));
    return {TruncToPixel(round(mapped.x)), TruncToPixel(round(mapped.y))};
}

IntRect RectMapping::Map(const IntRect& rect, PixelRounding round) const {
    // Each corner is mapped on its own, not as origin plus size, so rectangles that share an edge
    // still share it after rounding.
    const IntPoint topLeft = Map(rect.GetTopLeft(), round);
    const IntPoint bottomRight = Map(rect.GetBottomRight(), round);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

IntRect FitWithinKeepingAspect(IntPoint content, IntPoint limit) {
    if (content.x < 1 || content.y < 1) return {};
    if (content.x <= limit.x && content.y <= limit.y) return IntRect::At({}, content);

    const double aspect = static_cast<double>(content.x) / content.y;
    // Content of 400 x 200 limited to 100 x 100 has aspect 2: full height would need a width of
    // 200, so the width is held at 100 and the height becomes 50.
    const std::int32_t widthAtFullHeight = RoundToPixel(limit.y * aspect);
    const std::int32_t heightAtFullWidth = RoundToPixel(limit.x / aspect);
    return widthAtFullHeight > limit.x ? IntRect{0, 0, limit.x, heightAtFullWidth}
                                       : IntRect{0, 0, widthAtFullHeight, limit.y};
}

}  // namespace Orvix
