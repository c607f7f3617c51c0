#include "imaging/kernels/hsv.h"

namespace Orvix {

RGBLevels HSVToRGB(std::uint8_t hue, std::uint8_t saturation, std::uint8_t value) {
    if (saturation == 0) return {value, value, value};

    constexpr unsigned kSectorCount = 6;
    constexpr unsigned kHuesPerSector = 43;
    const unsigned fraction = hue % kHuesPerSector * kSectorCount;

    // In each sector one channel is at the value, one at the lowest level, and the third on its way between them.
    const auto lowest = static_cast<std::uint8_t>((UINT8_MAX - saturation) * value >> 8);
    const auto dimmed = [&](unsigned amount) {
        return static_cast<std::uint8_t>((UINT16_MAX - amount * saturation) * value >> 16);
    };
    const std::uint8_t falling = dimmed(fraction);
    const std::uint8_t rising = dimmed(UINT8_MAX - fraction);

    const RGBLevels bySector[kSectorCount] = {
        {value, rising, lowest},  {falling, value, lowest}, {lowest, value, rising},
        {lowest, falling, value}, {rising, lowest, value},  {value, lowest, falling},
    };
    return bySector[hue / kHuesPerSector];
}

}  // namespace Orvix
