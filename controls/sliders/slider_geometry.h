#pragma once

#include "core/geometry/rect.h"
#include "layout/vocabulary/control_constants.h"

#include <cstdint>

namespace Orvix {

/// The first and the last place of a slider's thumb centre, along the slider in its local coordinates.
struct TrackRange {
    std::int32_t start = 0;
    std::int32_t end = 0;

    std::int32_t GetSpan() const { return end - start; }
    std::int32_t Clamp(std::int32_t position) const;

    friend constexpr bool operator==(const TrackRange&, const TrackRange&) = default;
};

/// Which axis runs along a slider, and at which edge its thumb sits: the bottom or right edge, pointing up or left,
/// or, reversed, the top or left edge, pointing down or right.
struct SliderDirection {
    static SliderDirection FromOrientation(ControlOrientation orientation);

    bool vertical = false;
    bool reversed = false;
};

/// The measures in pixels of one look of the drawn slider. "Cross" distances count from the edge that the thumb
/// sits on.
struct SliderMetrics {
    /// Every size but kControlSize_Large counts as small.
    static const SliderMetrics& For(SliderStyle style, ControlSize size);

    std::int32_t thickness;
    /// Twice the track inset and one: a slider as long as its positions less one and this has a pixel for each.
    std::int32_t endAllowance;
    std::int32_t trackInset;
    std::int32_t thumbBefore, thumbAfter;
    std::int32_t thumbCrossFrom, thumbCrossTo;
    /// Also the depth of the tick mark.
    std::int32_t thumbCrossSize;
    std::int32_t grooveEndsInset, grooveCapsEnd, grooveCrossFrom, grooveCrossTo;
    std::int32_t fillEndsInset, fillCrossFrom, fillCrossTo;
    /// Whether the thumb has a notch that shows the fill's colour at its place.
    bool hasNotch;
};

/// Where the parts of a drawn slider lie in its rectangle. Plain arithmetic: the slider draws and hit-tests from it.
class CSliderGeometry {
public:
    CSliderGeometry(const IntRect& frame, SliderDirection direction, const SliderMetrics& metrics)
        : fFrame(frame), fDirection(direction), fMetrics(metrics) {}

    TrackRange GetTrackRange() const;
    IntRect GetGroove() const;
    /// The groove's three pictures: the caps and the stretched middle between them.
    struct GroovePieces {
        IntRect startCap, middle, endCap;
    };
    GroovePieces GetGroovePieces() const;
    IntRect GetThumb(std::int32_t position) const;
    /// One pixel wide.
    IntRect GetTick(std::int32_t position) const;
    /// Empty where there is no room.
    IntRect GetFill() const;
    /// Empty for a look without a notch.
    IntRect GetNotch(std::int32_t position) const;
    /// Where a press takes hold of the slider: the band along the thumb's edge, two pixels deeper than the thumb.
    IntRect GetTrackBand() const;

private:
    /// A rectangle from `alongFrom` to `alongTo` in local coordinates, and between two distances from the thumb's edge.
    IntRect Piece(std::int32_t alongFrom, std::int32_t alongTo, std::int32_t crossFrom, std::int32_t crossTo) const;
    std::int32_t GetStart() const { return fDirection.vertical ? fFrame.top : fFrame.left; }
    std::int32_t GetEnd() const { return fDirection.vertical ? fFrame.bottom : fFrame.right; }

    IntRect fFrame;
    SliderDirection fDirection;
    const SliderMetrics& fMetrics;
};

/// The area within which a drag keeps hold of a slider: 100 pixels beyond either end, 50 beside either side.
IntRect GetNearArea(const IntRect& frame, bool vertical);

/// |R(maximum) − R(minimum)| + 1, R rounding half away from zero, limited to [lowest, highest].
std::int32_t CountPositions(double minimum, double maximum, std::int32_t lowest, std::int32_t highest);
/// The length that gives each of `positions` a pixel of its own.
std::int32_t LengthForPositions(std::int32_t positions, const SliderMetrics& metrics);

/// The pixel offset along a track of `span` pixels that a value has on a linear scale, rounded half away from zero.
/// 0 when the range is empty.
std::int32_t LinearOffsetForValue(double value, double minimum, double maximum, std::int32_t span);
/// The value at an offset on a linear scale, neither rounded nor clamped. The minimum when the span is 0.
double LinearValueForOffset(std::int32_t offset, double minimum, double maximum, std::int32_t span);

}  // namespace Orvix
