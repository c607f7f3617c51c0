#pragma once

#include "host/images/exposure.h"

#include <span>
#include <string>

namespace StandIn {

/// How the user knows an image of a bracket: the name that they gave it, and its exposure as its file and the options
/// state it, with what neither states left unknown.
struct ImageLabel {
    std::string name;
    ExposureData stated;
};

/// Throws BadInput, which names two images and their stated exposures, where the exposures of a bracket, complete
/// with every setting, contradict its pixels: an image stated as the shorter exposure is the brighter, by more than
/// half a stop, or the stated ratio is far from the measured one. The camera's tone curve is unknown, so "far" is
/// lenient: four times the stated stops, or a quarter of them, and one stop more. Each image is compared with the
/// next in its stated exposure, in the samples that both see within range; where too few of the picture are, as of
/// two exposures many stops apart, only their order is weighed, by their mean levels. A bracket with an unknown time
/// is not checked. `labels` are in the order of the bracket.
void CheckExposures(std::span<const Exposure> bracket, std::span<const ImageLabel> labels);

}  // namespace StandIn
