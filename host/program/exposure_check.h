#pragma once

#include "host/images/exposure.h"

#include <span>
#include <string>

namespace StandIn {

/// Throws BadInput, which names two images and their stated exposures, where the exposures stated for a bracket
/// contradict its pixels: an image stated as the shorter exposure is the brighter, by more than half a stop, or the
/// stated ratio is far from the measured one. The camera's tone curve is unknown, so "far" is lenient: four times the
/// stated stops, or a quarter of them, and one stop more. Each image is compared with the next in its stated exposure,
/// in the samples that both see within range; a bracket with an unknown time is not checked. `names` are the images' as
/// the user gave them.
void CheckExposures(std::span<const Exposure> bracket, std::span<const std::string> names);

}  // namespace StandIn
