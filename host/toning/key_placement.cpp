#include "host/toning/key_placement.h"

#include <algorithm>

namespace StandIn {
namespace {

/// The most stops from the key to the brightest half percent of the base of a scene in daylight.
constexpr float kDaylightStops = 5.0f;
/// The most by which the key is lowered. Up to it, each stop that the lights lie beyond daylight's is a stop of the
/// display that the key leaves them, so that they are compressed no harder than daylight's; beyond it the picture
/// would grow too dark to read its shadows.
constexpr float kMostDrop = 2.0f;

}  // namespace

float GetKeyDrop(const BaseTones& tones) {
    return std::clamp(tones.brightest - tones.key - kDaylightStops, 0.0f, kMostDrop);
}

}  // namespace StandIn
