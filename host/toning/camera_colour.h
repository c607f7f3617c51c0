#pragma once

#include "host/toning/four_lanes.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace StandIn {

/// The colour of the camera that took the bracket. A camera's response is steeper than the display's encoding where
/// most colours lie, and that steepness is what makes its photographs vivid: channels a stop apart in the light lie
/// further apart in its levels than in the display's. The merge undoes the response, so the radiance holds the colour
/// of the light itself, which the display's encoding alone shows paler than the photographs. Each pixel's ratios of
/// its channels to its luminance are therefore raised to the camera's slope at the pixel's display level (in stops of
/// level per stop of light) over the display encoding's slope there, and so come out as a photograph that shows the
/// pixel at that level shows them, more vivid or less, with their luminance kept. Below level 20 of 255, which no
/// photograph tells well, the power eases to 1 at black, so that the deepest tones stay black. A camera whose response
/// is the display's own keeps the ratios as they are.
class CameraColour {
public:
    /// A camera whose response is not known: the ratios are kept as they are.
    CameraColour() = default;
    /// A camera's response as its slope: the stops of light per stop of level that it takes at each level from 0 to
    /// 1. Where the slope is not a positive, finite number it tells nothing, and the camera is taken as the display.
    static CameraColour FromSlope(const std::function<float(float level)>& stopsOfLightPerStopOfLevel);
    /// A response as a polynomial that takes a level from 0 to 1 to the relative light that makes it, its
    /// coefficients from the constant up. Where it falls or is not above 0 it tells no slope.
    static CameraColour FromResponse(std::span<const float> coefficients);

    /// Whether the ratios are kept as they are.
    bool KeepsRatios() const { return fPowers.empty(); }
    /// What the ratios of a pixel at the display level `level` (0 to 1) are raised to; 1 where they are kept.
    float GetPower(float level) const;

    /// The ratios of four pixels whose luminance lies at the encoded display levels `levels` (0 to 1), carried as the
    /// camera renders them; their luminance is still 1.
    FourColours Carry(const FourColours& ratios, __m128 levels) const;
    /// The same for one pixel, with the same operations and so the same bits.
    std::array<float, 3> Carry(const std::array<float, 3>& ratios, float level) const;

private:
    /// What the ratios are raised to at four levels: the display's stops of light per stop of level over the camera's.
    __m128 GetPower(__m128 levels) const;

    /// The powers at levels evenly spaced over those that photographs tell, the lowest first; empty when the ratios
    /// are kept.
    std::vector<float> fPowers;
};

}  // namespace StandIn
