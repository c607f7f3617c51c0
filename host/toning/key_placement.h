#pragma once

#include "host/toning/base_curve.h"

namespace StandIn {

/// The display-linear level that a scene's key, its typical tone, is given at exposure 0, unless the key is lowered.
inline constexpr float kMiddleGrey = 0.18f;

/// How far under middle grey, in stops, a scene's key lands at exposure 0. A scene whose lights lie a daylight's few
/// stops above its key is shown with the key at middle grey. One whose key lies far below its lights, as at dusk, at
/// night or in a room lit by a lamp, is shown as a photographer exposing for the lights would: dimmer, by the stops
/// beyond daylight's, up to a limit. The lights keep the room that the key leaves them, and so glow above the shadows
/// instead of being flattened towards them.
float GetKeyDrop(const BaseTones& tones);

}  // namespace StandIn
