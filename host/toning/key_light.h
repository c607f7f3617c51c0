#pragma once

#include "host/images/exposure.h"

#include <optional>
#include <span>

namespace StandIn {

/// How bright a bracket's scene was where it is typical: the light of its key, its log-average luminance, as the
/// exposure value that a reflected-light meter would read from it at ISO 100. Daylight reads 13 to 15, a room 6 to 8,
/// a street lit by lamps at night 2 to 5. The merge gives the radiance a scale of its own, so only the photographs,
/// with their exposures, tell it; it is a figure of the scene, the same for the written picture and for a preview.
class KeyLight {
public:
    explicit KeyLight(double exposureValue) : fExposureValue(exposureValue) {}

    /// What the photographs tell: each pixel's light is read from the photograph that shows it nearest middle grey,
    /// by its level through the display's encoding and that photograph's time, f-number and ISO. None unless one
    /// photograph or more of one size give their pixels and all three settings.
    static std::optional<KeyLight> Estimate(std::span<const Exposure> bracket);

    /// In stops: the meter's reading at ISO 100 of a surface whose luminance is the key's.
    double GetExposureValue() const { return fExposureValue; }

private:
    double fExposureValue;
};

}  // namespace StandIn
