#pragma once

#include "host/images/exposure.h"
#include "host/toning/camera_colour.h"

#include <optional>
#include <span>
#include <vector>

namespace StandIn {

/// The slope of the response of the camera that took a bracket, in stops of light per stop of level, as the
/// photographs themselves tell it: a pixel that two photographs a known number of stops apart show at two levels says
/// how many stops of level those stops of light became between them. Many such pixels, in every pair of photographs
/// next to each other in exposure, give the slope at each level from 20 to 235 of 255, where photographs tell it
/// well. Read from a sample of the pixels, so it costs little on any size.
class CameraSlope {
public:
    /// None when the bracket tells too little: fewer than two photographs of different, known exposures, or too few
    /// pixels that two of them both show between those levels.
    static std::optional<CameraSlope> Estimate(std::span<const Exposure> bracket);

    /// At a level from 0 to 1; beyond the levels that photographs tell, the slope at the nearer end.
    float GetStopsOfLightPerStopOfLevel(float level) const;

private:
    explicit CameraSlope(std::vector<float> slopes) : fSlopes(std::move(slopes)) {}

    /// At the middle of each band of the levels told, in stops of level, the darkest first.
    std::vector<float> fSlopes;
};

/// How the camera that took the bracket renders colour, as its photographs tell; the radiance's own colour when they
/// tell too little.
CameraColour EstimateCameraColour(std::span<const Exposure> bracket);

}  // namespace StandIn
