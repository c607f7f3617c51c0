// The properties whose values are fonts, colours and images.
#pragma once

#include "drawing/fonts/font.h"
#include "drawing/fonts/font_id.h"
#include "drawing/values/color.h"
#include "layout/readers/property_reader.h"

namespace Orvix {

/// Reads one of the look's fonts by its kFont_ constant. Any other value names the system font.
struct FontReader {
    CFont operator()(const CViewBuildContext& context) const;

    NumberReader id;
    FontId fallback = kFont_UI;
};

/// Replaces the channels that the layout gives, clamped to a byte, and keeps the others and the alpha.
/// The numbers are not converted: the view knows which colour model they are of.
struct ColorReader {
    CColor operator()(const CViewBuildContext& context, CColor fallback) const;

    NumberReader first, second, third;
};

inline constexpr FontReader ReadTextFont{{"text_font"}};
inline constexpr FontReader ReadLabelFont{{"label_font"}};
inline constexpr FontReader ReadBoldLabelFont{{"bold_label_font"}, kFont_UIBold};
inline constexpr FontReader ReadControlFont{{"control_font"}};
inline constexpr FontReader ReadPushButtonFont{{"push_button_font"}};
inline constexpr FontReader ReadMenuFont{{"menu_font", "control_font"}};
inline constexpr FontReader ReadMenuBarFont{{"menu_bar_font", "control_font"}};

inline constexpr ColorReader ReadColor1{
    {"color1_r", "color1_c", "color1_h"}, {"color1_g", "color1_m", "color1_s"}, {"color1_b", "color1_y", "color1_v"}};
inline constexpr ColorReader ReadColor2{
    {"color2_r", "color2_c", "color2_h"}, {"color2_g", "color2_m", "color2_s"}, {"color2_b", "color2_y", "color2_v"}};

inline CStateImageSetRef ReadIcon(const CViewBuildContext& context) {
    return context.GetStateImages("icon");
}

}  // namespace Orvix
