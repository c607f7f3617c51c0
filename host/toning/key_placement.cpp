#include "host/toning/key_placement.h"

#include <algorithm>

namespace StandIn {
namespace {

/// The most stops from the key to the brightest half percent of the base of a scene in daylight.
constexpr float kDaylightStops = 5.0f;
/// The share of the stops beyond those by which the key is lowered, and the most that it is lowered by.
constexpr float kDropShare = 0.5f;
constexpr float kMostDrop = 1.25f;

}  // namespace

float GetKeyDrop(const BaseTones& tones) {
    return std::clamp((tones.brightest - tones.key - kDaylightStops) * kDropShare, 0.0f, kMostDrop);
}

}  // namespace StandIn
