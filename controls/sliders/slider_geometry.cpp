/*
 * Works out where the parts of a drawn slider lie and converts between values and pixels, using
 * fixed tables of measures. SliderMetrics::For picks a table, and CSliderGeometry adds its insets
 * to the frame's ends and sends the results through Piece, which places them by axis and thumb
 * edge. The free functions turn a value range into a number of positions, a length or an offset on
 * the track. Rectangles are half-open, while a TrackRange includes its end.
 */
#include "controls/sliders/slider_geometry.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvix {
namespace {

// clang-format off
constexpr SliderMetrics kStandardSmall{
    .thickness = 12, .endAllowance = 13, .trackInset = 6, .thumbBefore = 3, .thumbAfter = 4,
    .thumbCrossFrom = 1, .thumbCrossTo = 12, .thumbCrossSize = 12,
    .grooveEndsInset = 4, .grooveCapsEnd = 6, .grooveCrossFrom = 3, .grooveCrossTo = 7,
    .fillEndsInset = 6, .fillCrossFrom = 4, .fillCrossTo = 6, .hasNotch = false};
constexpr SliderMetrics kStandardLarge{
    .thickness = 16, .endAllowance = 17, .trackInset = 8, .thumbBefore = 4, .thumbAfter = 5,
    .thumbCrossFrom = 0, .thumbCrossTo = 16, .thumbCrossSize = 16,
    .grooveEndsInset = 6, .grooveCapsEnd = 8, .grooveCrossFrom = 5, .grooveCrossTo = 9,
    .fillEndsInset = 8, .fillCrossFrom = 6, .fillCrossTo = 8, .hasNotch = false};
constexpr SliderMetrics kBlock{
    .thickness = 16, .endAllowance = 9, .trackInset = 4, .thumbBefore = 4, .thumbAfter = 5,
    .thumbCrossFrom = 0, .thumbCrossTo = 16, .thumbCrossSize = 16,
    .grooveEndsInset = 3, .grooveCapsEnd = 4, .grooveCrossFrom = 6, .grooveCrossTo = 10,
    .fillEndsInset = 4, .fillCrossFrom = 7, .fillCrossTo = 9, .hasNotch = true};
constexpr SliderMetrics kTarnhollow{
    .thickness = 12, .endAllowance = 13, .trackInset = 6, .thumbBefore = 6, .thumbAfter = 7,
    .thumbCrossFrom = 0, .thumbCrossTo = 12, .thumbCrossSize = 12,
    .grooveEndsInset = 4, .grooveCapsEnd = 7, .grooveCrossFrom = 3, .grooveCrossTo = 9,
    .fillEndsInset = 6, .fillCrossFrom = 6, .fillCrossTo = 12, .hasNotch = false};
// clang-format on

/// The notch of a thumb that has one: three pixels along, and this far off the thumb's edge.
constexpr std::int32_t kNotchBefore = 1;
constexpr std::int32_t kNotchAfter = 2;
constexpr std::int32_t kNotchCrossFrom = 4;
constexpr std::int32_t kNotchCrossTo = 14;

/// How much deeper than the thumb a press still takes hold.
constexpr std::int32_t kTrackBandMargin = 2;

constexpr std::int32_t kNearAlong = 100;
constexpr std::int32_t kNearAcross = 50;

}  // namespace

// In a range that ends before it starts, std::clamp would have undefined behaviour, so the upper
// bound is raised to the start and the start wins.
std::int32_t TrackRange::Clamp(std::int32_t position) const {
    return std::clamp(position, start, std::max(start, end));
}

SliderDirection SliderDirection::FromOrientation(ControlOrientation orientation) {
    return {.vertical = orientation == kControlOrient_Vertical || orientation == kControlOrient_Left ||
                        orientation == kControlOrient_Right,
            .reversed = orientation == kControlOrient_Right || orientation == kControlOrient_Down};
}

// Hands out a reference to a static constant, so CSliderGeometry can keep it as a reference. The
// size matters for the default case alone.
const SliderMetrics& SliderMetrics::For(SliderStyle style, ControlSize size) {
    switch (style) {
        case kSlider_Block: return kBlock;
        case kSlider_Tarnhollow: return kTarnhollow;
        default: return size == kControlSize_Large ? kStandardLarge : kStandardSmall;
    }
}

// Cross distances run inward from the thumb's edge; at the right or bottom edge they are
// subtracted, which swaps the two. With the bottom at 12, crossFrom 1 and crossTo 12 give 0 to 11;
// reversed, with the top at 0, they give 1 to 12.
IntRect CSliderGeometry::Piece(std::int32_t alongFrom, std::int32_t alongTo, std::int32_t crossFrom,
                               std::int32_t crossTo) const {
    const IntRect& f = fFrame;
    if (fDirection.vertical) {
        return fDirection.reversed ? IntRect{f.left + crossFrom, alongFrom, f.left + crossTo, alongTo}
                                   : IntRect{f.right - crossTo, alongFrom, f.right - crossFrom, alongTo};
    }
    return fDirection.reversed ? IntRect{alongFrom, f.top + crossFrom, alongTo, f.top + crossTo}
                               : IntRect{alongFrom, f.bottom - crossTo, alongTo, f.bottom - crossFrom};
}

TrackRange CSliderGeometry::GetTrackRange() const {
    const std::int32_t start = GetStart() + fMetrics.trackInset;
    // The end is the last usable pixel, hence the extra 1: a frame from 0 to 113 with inset 6
    // gives 6 to 106, which is 101 positions. A frame that is too short gives a span of 0, not a
    // negative one.
    return {start, std::max(start, GetEnd() - fMetrics.trackInset - 1)};
}

IntRect CSliderGeometry::GetGroove() const {
    const SliderMetrics& m = fMetrics;
    return Piece(GetStart() + m.grooveEndsInset, GetEnd() - m.grooveEndsInset, m.grooveCrossFrom, m.grooveCrossTo);
}

CSliderGeometry::GroovePieces CSliderGeometry::GetGroovePieces() const {
    const SliderMetrics& m = fMetrics;
    const std::int32_t start = GetStart(), end = GetEnd();
    const auto piece = [&](std::int32_t from, std::int32_t to) {
        return Piece(from, to, m.grooveCrossFrom, m.grooveCrossTo);
    };
    return {.startCap = piece(start + m.grooveEndsInset, start + m.grooveCapsEnd),
            .middle = piece(start + m.grooveCapsEnd, end - m.grooveCapsEnd),
            .endCap = piece(end - m.grooveCapsEnd, end - m.grooveEndsInset)};
}

IntRect CSliderGeometry::GetThumb(std::int32_t position) const {
    const SliderMetrics& m = fMetrics;
    return Piece(position - m.thumbBefore, position + m.thumbAfter, m.thumbCrossFrom, m.thumbCrossTo);
}

IntRect CSliderGeometry::GetTick(std::int32_t position) const {
    return Piece(position, position + 1, 0, fMetrics.thumbCrossSize);
}

IntRect CSliderGeometry::GetFill() const {
    const SliderMetrics& m = fMetrics;
    const IntRect fill =
        Piece(GetStart() + m.fillEndsInset, GetEnd() - m.fillEndsInset, m.fillCrossFrom, m.fillCrossTo);
    return fill.IsEmpty() ? IntRect{} : fill;
}

IntRect CSliderGeometry::GetNotch(std::int32_t position) const {
    if (!fMetrics.hasNotch) return {};
    const IntRect notch = Piece(position - kNotchBefore, position + kNotchAfter, kNotchCrossFrom, kNotchCrossTo);
    return notch.IsEmpty() ? IntRect{} : notch;
}

IntRect CSliderGeometry::GetTrackBand() const {
    // In each table the thumb's cross size equals the thickness, so the margin counts just in a
    // frame thicker than that; otherwise the intersection cuts it off.
    return Piece(GetStart(), GetEnd(), 0, fMetrics.thumbCrossSize + kTrackBandMargin).Intersection(fFrame);
}

IntRect GetNearArea(const IntRect& frame, bool vertical) {
    return vertical ? frame.InsetBy(-kNearAcross, -kNearAlong) : frame.InsetBy(-kNearAlong, -kNearAcross);
}

std::int32_t CountPositions(double minimum, double maximum, std::int32_t lowest, std::int32_t highest) {
    const double count = std::abs(RoundHalfAwayFromZero(maximum) - RoundHalfAwayFromZero(minimum)) + 1;
    // Written as a negated comparison so that a NaN count also ends up at the lowest. The cast
    // below then sees a number that fits.
    if (!(count >= lowest)) return lowest;
    return count > highest ? highest : static_cast<std::int32_t>(count);
}

std::int32_t LengthForPositions(std::int32_t positions, const SliderMetrics& metrics) {
    // Adds in 64 bits, so a huge number of positions is capped instead of overflowing. Zero or
    // fewer counts as one; 101 positions with an allowance of 13 give 113.
    const std::int64_t length = std::max<std::int64_t>(std::int64_t{positions} - 1, 0) + metrics.endAllowance;
    return static_cast<std::int32_t>(std::min<std::int64_t>(length, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t LinearOffsetForValue(double value, double minimum, double maximum, std::int32_t span) {
    if (maximum == minimum) return 0;
    // An inverted range works too, as both signs turn: 75 between 100 and 0 over 200 pixels gives
    // -25 * 200 / -100 = 50. A value outside the range gives an offset outside the span.
    return SaturateToInt32(RoundHalfAwayFromZero((value - minimum) * span / (maximum - minimum)));
}

double LinearValueForOffset(std::int32_t offset, double minimum, double maximum, std::int32_t span) {
    if (span == 0) return minimum;
    // Multiplying first keeps this in floating point; offset / span alone would be an integer
    // division.
    return minimum + (maximum - minimum) * offset / span;
}

}  // namespace Orvix
