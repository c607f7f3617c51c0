#pragma once

#include "drawing/values/color.h"
#include "imaging/kernels/hsv.h"
#include "layout/vocabulary/control_constants.h"

namespace Orvix {

class CVelmoraSlider;

/// The colour of a custom fill at a fraction of the track, from 0 at its start to 1 at its end.
using SliderFillFunction = RGBLevels (*)(double fraction, const CVelmoraSlider& slider, void* context);

/// What colours the groove of a drawn slider. The context goes with the function, and is null without one.
struct GrooveFill {
    SliderFill kind = kSliderFill_None;
    CColor first{0xFF000000};
    CColor second{0xFFFFFFFF};
    SliderFillFunction function = nullptr;
    void* context = nullptr;

    friend bool operator==(const GrooveFill&, const GrooveFill&) = default;
};

/// Mid grey, for a kind that has no colours of its own.
inline constexpr RGBLevels kNeutralFillColour{128, 128, 128};

/// The colour at a fraction for every kind but kSliderFill_Custom, which gives the neutral grey here. The HSV kinds
/// read the red, green and blue bytes as hue, saturation and value.
RGBLevels FillColourAt(SliderFill kind, CColor first, CColor second, double fraction);

}  // namespace Orvix
