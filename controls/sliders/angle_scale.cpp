/*
 * Converts between a dial's values, its angles and pointer positions. PointerAngle turns a point
 * into an angle on the scale, and AngleToValue carries that on to a value; ValueToAngle goes the
 * other way for display. The two linear conversions do not limit their input, so callers constrain
 * it first where that matters.
 */
#include "controls/sliders/angle_scale.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace Orvix {
namespace {

constexpr double kFullCircle = 360;

/// Into [0, 360).
double ReduceAngle(double angle) {
    const double reduced = std::fmod(angle, kFullCircle);
    return reduced < 0 ? reduced + kFullCircle : reduced;
}

}  // namespace

double CAngleScale::ClampRange(double range) {
    if (!(range > 0)) return 0;
    return std::min(range, kFullCircle);
}

double CAngleScale::ReduceOffset(double offset) {
    return std::fmod(offset, kFullCircle);
}

CNumber CAngleScale::ConstrainValue(CNumber value) const {
    const CNumber lo = std::min(fMinimum, fMaximum);
    const CNumber hi = std::max(fMinimum, fMaximum);
    // A value that is no number, or cannot be brought round, would leave the pointer nowhere.
    if (std::isnan(value)) return lo;
    if (fOptions.Has(kAngleSlider_PinValue)) return std::clamp(value, lo, hi);

    if (hi == lo) return fMinimum;
    if (value >= lo && value <= hi) return value;
    const CNumber span = hi - lo;
    // In a range of 0 to 100, 130 wraps to 30; -30 leaves the remainder -30, and adding the span
    // gives 70.
    CNumber remainder = std::fmod(value - lo, span);
    if (!std::isfinite(remainder)) return lo;
    if (remainder < 0) remainder += span;
    return lo + remainder;
}

double CAngleScale::ConstrainAngle(double angle) const {
    const double a = ReduceAngle(angle);
    if (a <= fEnd) return a;
    // With the scale's end at 270 the gap is 90 wide: 300 goes back to 270, while 330 is past the
    // middle and goes to 0.
    return a - fEnd > (kFullCircle - fEnd) * 0.5 ? 0 : fEnd;
}

double CAngleScale::ValueToAngle(CNumber value) const {
    if (fMaximum == fMinimum) return 0;
    return (value - fMinimum) * fEnd / (fMaximum - fMinimum);
}

CNumber CAngleScale::AngleToValue(double angle) const {
    if (fEnd == 0) return fMinimum;
    return (fMaximum - fMinimum) * angle / fEnd + fMinimum;
}

double CAngleScale::PointerAngle(IntPoint pointer, IntPoint centre) const {
    double raw = 0;
    if (pointer != centre) {
        raw = RadiansToDegrees(std::atan2(static_cast<double>(centre.y - pointer.y), pointer.x - centre.x));
    }
    raw = ReduceAngle(raw);
    // A raw angle of 0 becomes 360 here; ConstrainAngle reduces it again after the offset is taken
    // off.
    if (fOptions.Has(kAngleSlider_CW)) raw = kFullCircle - raw;
    return ConstrainAngle(raw - ReduceAngle(fOffset));
}

}  // namespace Orvix
