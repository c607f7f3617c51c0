/*
 * Compresses levels above the knee along a hyperbola that nears kTop and keeps their order.
 */
#include "host/toning/shoulder.h"

#include "host/toning/four_lanes.h"

namespace StandIn {

float Shoulder::RollOff(float level) const {
    if (level <= fKnee) return level;
    const float over = level - fKnee;
    const float room = kTop - fKnee;
    // The slope starts at 1, so the join is smooth; knee 0.8 takes level 1 to about 0.899.
    return fKnee + room * over / (over + room);
}

__m128 Shoulder::RollOff(__m128 level) const {
    const __m128 knee = _mm_set1_ps(fKnee);
    const __m128 room = _mm_set1_ps(kTop - fKnee);
    const __m128 over = _mm_sub_ps(level, knee);
    const __m128 rolled = _mm_add_ps(knee, _mm_div_ps(_mm_mul_ps(room, over), _mm_add_ps(over, room)));
    // Drops rolled at or below the knee, where over + room can reach zero.
    return Select(_mm_cmple_ps(level, knee), level, rolled);
}

}  // namespace StandIn
