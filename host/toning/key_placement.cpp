#include "host/toning/key_placement.h"

#include <algorithm>

namespace StandIn {
namespace {

/// The exposure value, at ISO 100, of the dimmest key that the eye sees fully adapted: 5 cd/m2, where mesopic vision
/// begins, as a reflected-light meter whose calibration constant is 12.5 reads it. At and above it the key is shown
/// at middle grey; below it the eye's rods take over by degrees and the scene looks dim, and at and below the second,
/// under the dimmest streets that lamps light, the key is shown as night.
constexpr double kAdaptedExposureValue = 5.3;
constexpr double kNightExposureValue = 0;
/// How far under middle grey night's key is shown, in stops, as photographers expose night two or three stops under
/// the meter: as far as the whole drop may go.
constexpr float kNightDrop = 2.5f;
/// The exposure value of a room lit as usual, whose key the eye sees as it is whatever its window shows. The brightest
/// tones lower the key by degrees below it, and in full from where the eye is no longer fully adapted.
constexpr double kRoomExposureValue = 7;
/// How far the brightest tones of a scene in daylight lie above its key, in stops: beyond it they lower the key, by
/// degrees over the next few stops, up to a limit. Up to it the stops that the key leaves them keep them compressed
/// no harder than daylight's; beyond it a picture without a dim key would grow too dark to read its shadows.
constexpr float kDaylightLightsStops = 5;
constexpr float kLightsRampStops = 2.5f;
constexpr float kMostLightsDrop = 2;

/// 0 at `from` or before it, 1 at `to` or beyond it, and a curve between whose slope is 0 at both ends.
double Ease(double value, double from, double to) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

float GetKeyDrop(const BaseTones& tones, const std::optional<KeyLight>& light) {
    const double lightsAboveKey = tones.lights - tones.key;
    const double lightsDrop =
        kMostLightsDrop * Ease(lightsAboveKey, kDaylightLightsStops, kDaylightLightsStops + kLightsRampStops);
    if (!light) return static_cast<float>(lightsDrop);
    const double value = light->GetExposureValue();
    const double dimDrop = kNightDrop * Ease(value, kAdaptedExposureValue, kNightExposureValue);
    const double lightsWeight = Ease(value, kRoomExposureValue, kAdaptedExposureValue);
    // The lights take their share of what dim light leaves of the whole drop.
    return static_cast<float>(dimDrop + lightsWeight * lightsDrop * (1 - dimDrop / kNightDrop));
}

}  // namespace StandIn
