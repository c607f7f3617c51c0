#pragma once

#include "host/toning/base_curve.h"
#include "host/toning/key_light.h"

#include <optional>

namespace StandIn {

/// The display-linear level that a scene's key, its typical tone, is given at exposure 0, unless the key is lowered.
inline constexpr float kMiddleGrey = 0.18f;

/// How far under middle grey, in stops, a scene's key lands at exposure 0. Two things lower it, each by degrees, with
/// no step anywhere. Dim light: a scene whose key, by the exposures of its photographs, is as bright as the eye sees
/// fully adapted keeps its key at middle grey; one lit as at dusk or at night is shown dimmer, as a photographer shows
/// night, the more so the dimmer it was. Bright lights: a scene whose brightest tones lie far further above its key
/// than daylight's, as lamps do, is shown as a photographer exposing for the lights would, so that the lights keep the
/// room that the key leaves them and glow above the shadows. In a room lit as usual the eye sees the room as it is
/// whatever its window shows, so where the key's light is known the lights count only as it dims. Without `light`, as
/// for a radiance toned alone, the lights alone tell.
float GetKeyDrop(const BaseTones& tones, const std::optional<KeyLight>& light);

}  // namespace StandIn
