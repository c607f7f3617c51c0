#pragma once

#include "core/geometry/point.h"
#include "core/messages/value_message.h"
#include "layout/vocabulary/control_constants.h"

namespace Orvix {

/// How a dial maps its value range onto an arc of angles, in degrees. The angle scale runs from 0 to the arc's end;
/// angle 0 lies at the offset from three o'clock, counter-clockwise, or clockwise with kAngleSlider_CW. Plain
/// arithmetic: the dial draws and tracks with it, and tests need no window.
class CAngleScale {
public:
    /// A range that is no number, or negative, is 0; one above 360 is 360.
    static double ClampRange(double range);
    /// The floating remainder by 360, with the sign of the offset.
    static double ReduceOffset(double offset);

    CAngleScale(AngleSliderOptions options, double offset, double range, CNumber minimum, CNumber maximum)
        : fOptions(options), fOffset(offset), fEnd(ClampRange(range)), fMinimum(minimum), fMaximum(maximum) {}

    double GetEnd() const { return fEnd; }

    /// Pins the value to the range, or with wrapping brings it round into it; both ends count as inside.
    CNumber ConstrainValue(CNumber value) const;
    /// Into [0, 360), and then out of the gap that the scale leaves, to the nearer end along the circle.
    double ConstrainAngle(double angle) const;
    /// Linear, neither rounded nor clamped. An empty value range maps to 0.
    double ValueToAngle(CNumber value) const;
    /// An empty angle scale maps to the minimum.
    CNumber AngleToValue(double angle) const;
    /// The constrained angle of a pointer seen from the centre; 0 on the centre itself.
    double PointerAngle(IntPoint pointer, IntPoint centre) const;

private:
    AngleSliderOptions fOptions;
    double fOffset;
    double fEnd;
    CNumber fMinimum;
    CNumber fMaximum;
};

}  // namespace Orvix
