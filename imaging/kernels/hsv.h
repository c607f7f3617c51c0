#pragma once

#include <cstdint>

namespace Orvix {

/// A colour as three levels from 0 to 255.
struct RGBLevels {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(RGBLevels, RGBLevels) = default;
};

/// The hue runs once around the colour circle, from red at 0.
RGBLevels HSVToRGB(std::uint8_t hue, std::uint8_t saturation, std::uint8_t value);

}  // namespace Orvix
