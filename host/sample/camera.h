#pragma once

#include "host/images/exposure.h"
#include "host/images/float_map.h"
#include "host/images/luminance.h"

namespace StandIn {

/// An ideal sRGB camera at f/8 and ISO 100. A pixel is white from where radiance times seconds reaches 1.
struct Camera {
    Depth depth = Depth::Bits8;
    /// A grey camera sees GetLuminance().
    Colors colors = Colors::Rgb;
    /// The standard deviation added to each sample, in 8-bit levels. The same shot always gets the same noise.
    float noise = 0;

    /// The exposure is named after its time.
    Exposure Photograph(const FloatMap& scene, double seconds) const;
};

}  // namespace StandIn
