/*
 * Gives the groove's colour at one point of the track. Solid kinds use the first colour alone and
 * ignore the fraction; gradients mix both colours byte by byte, and any CMY or HSV conversion
 * follows the mixing.
 */
#include "controls/sliders/slider_fill.h"

#include "core/base/numbers.h"

namespace Orvix {
namespace {

constexpr std::uint8_t kFullLevel = 255;

RGBLevels LevelsOf(CColor colour) {
    return {colour.GetRed(), colour.GetGreen(), colour.GetBlue()};
}

// Red 255, 0, 0 becomes 0, 255, 255.
RGBLevels Complement(RGBLevels levels) {
    return {static_cast<std::uint8_t>(kFullLevel - levels.red), static_cast<std::uint8_t>(kFullLevel - levels.green),
            static_cast<std::uint8_t>(kFullLevel - levels.blue)};
}

RGBLevels AsHSV(RGBLevels levels) {
    return HSVToRGB(levels.red, levels.green, levels.blue);
}

// Half way from 0 to 255 is 127.5, which rounds to 128. The fraction must lie within 0 to 1, or
// the sum can leave the range of a byte.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double fraction) {
    return static_cast<std::uint8_t>(RoundHalfAwayFromZero(from * (1 - fraction) + to * fraction));
}

RGBLevels Gradient(CColor first, CColor second, double fraction) {
    return {Mix(first.GetRed(), second.GetRed(), fraction), Mix(first.GetGreen(), second.GetGreen(), fraction),
            Mix(first.GetBlue(), second.GetBlue(), fraction)};
}

}  // namespace

RGBLevels FillColourAt(SliderFill kind, CColor first, CColor second, double fraction) {
    switch (kind) {
        case kSliderFill_SolidRGB: return LevelsOf(first);
        case kSliderFill_SolidCMY: return Complement(LevelsOf(first));
        case kSliderFill_SolidHSV: return AsHSV(LevelsOf(first));
        case kSliderFill_GradientRGB: return Gradient(first, second, fraction);
        case kSliderFill_GradientCMY: return Complement(Gradient(first, second, fraction));
        // Hue is mixed as a plain number: half way from 250 to 10 is 130, not a step across the
        // wrap.
        case kSliderFill_GradientHSV: return AsHSV(Gradient(first, second, fraction));
        default: return kNeutralFillColour;
    }
}

}  // namespace Orvix
