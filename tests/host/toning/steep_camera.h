#pragma once

// A camera far steeper than the display's encoding where colours lie, as most cameras are: its response takes a level
// x from 0 to 1 to the light (x + x^2) / 2, and so x f'(x) / f(x) = (1 + 2x) / (1 + x) stops of light to a stop of
// level, 1.33 at middle level where the display's encoding takes 2.2.

#include "host/images/exposure.h"
#include "host/images/float_map.h"

namespace StandIn {

/// The stops of light per stop of level that the steep camera takes at a level from 0 to 1.
double GetSteepCameraSlope(double level);

/// What the steep camera makes of the scene in `seconds`, at f/8 and ISO 100: a pixel is white where radiance times
/// seconds reaches 1. `noise` is the standard deviation added to each sample, in 8-bit levels; the same shot always
/// gets the same noise.
Exposure PhotographSteeply(const FloatMap& scene, double seconds, Depth depth = Depth::Bits8,
                           Colors colors = Colors::Rgb, double noise = 0);

}  // namespace StandIn
