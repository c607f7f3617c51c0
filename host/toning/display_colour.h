#pragma once

#include "host/toning/four_lanes.h"
#include "host/toning/shoulder.h"

#include <array>

namespace StandIn {

/// The colour of a toned pixel, display-linear from 0 to 1: its toned luminance, rolled off by the shoulder, times the
/// ratios of its channels to the luminance of the scene. Where the brightest channel of a bright colour does not fit
/// under white, the colour is first darkened, keeping its hue and its saturation, and only then gives up as little
/// saturation as it must, keeping its hue and that tone. It is darkened by at most a quarter, and the less the further
/// it lies in the shoulder, so that it never falls below a grey half a stop dimmer in the scene: a light far brighter
/// than white comes out nearly white.
std::array<float, 3> GetDisplayColour(float toned, const std::array<float, 3>& ratios, const Shoulder& shoulder);
/// The same for four pixels, with the same operations in the same order, and so the same bits.
FourColours GetDisplayColour(__m128 toned, const FourColours& ratios, const Shoulder& shoulder);

}  // namespace StandIn
