#pragma once

#include <emmintrin.h>

namespace StandIn {

/// The shoulder: above its knee a display level rolls off towards white instead of clipping. It nears the top without
/// reaching it, the last level but one, so that only the curve can make a flat white and the brightest tones stay
/// apart.
class Shoulder {
public:
    /// Display-linear levels. The global methods bend their brightest tones to white themselves and roll off from the
    /// first knee. Local adaptation fits the brightest light of its base under the second, so that only the detail on
    /// it and the brightest channel of a bright colour are rolled off.
    static constexpr float kGlobalKnee = 0.8f;
    static constexpr float kAdaptationKnee = 0.9f;
    static constexpr float kTop = 0.995f;

    explicit Shoulder(float knee) : fKnee(knee) {}

    /// A display level from 0 up; levels above the knee roll off towards the top.
    float RollOff(float level) const;
    /// The same for four levels, with the same operations and so the same bits.
    __m128 RollOff(__m128 level) const;

private:
    float fKnee;
};

}  // namespace StandIn
