// The options of controls, under the names that C++ and layout text share.
#pragma once

#include "core/base/flags.h"
#include "drawing/graphics/button_constants.h"

#include <cstdint>

namespace Orvix {

// Unscoped and in the Orvix namespace, so that the bare name can serve as the word in layout text
// too: renaming an enumerator also changes that word.
enum ControlSize : std::int32_t {
    kControlSize_Normal = 0,
    kControlSize_Small = 1,
    kControlSize_Large = 2,
};

// The values 1 and 2 agree with kSlider_Horizontal and kSlider_Vertical, but SliderOrientation is
// a type of its own and has no counterpart for 3 to 6.
enum ControlOrientation : std::int32_t {
    kControlOrient_Default = 0,
    kControlOrient_Horizontal = 1,
    kControlOrient_Vertical = 2,
    kControlOrient_Left = 3,
    kControlOrient_Right = 4,
    kControlOrient_Up = 5,
    kControlOrient_Down = 6,
};

enum ButtonKind : std::int32_t {
    kPushButton = 0,
    kCheckButton = 1,
    kRadioButton = 2,
};

using TextOptions = Flags<struct TextOptionsTag>;
// Each option below is one bit, so options combine: kEdit_MultiLine | kEdit_ReadOnly is 0x1 | 0x8
// = 0x9. The tag makes TextOptions a different type from the other sets in C++.
inline constexpr TextOptions kEdit_NoOptions{};
inline constexpr TextOptions kEdit_MultiLine{0x1};
inline constexpr TextOptions kEdit_AutoGrow{0x2};
inline constexpr TextOptions kEdit_NoFrame{0x4};
inline constexpr TextOptions kEdit_ReadOnly{0x8};
inline constexpr TextOptions kEdit_Password{0x10};
inline constexpr TextOptions kEdit_CanScroll{0x20};
inline constexpr TextOptions kEdit_ReturnIsEnter{0x40};
inline constexpr TextOptions kEdit_IgnoreFKeys{0x80};
inline constexpr TextOptions kEdit_NoRangeAlert{0x100};

using StaticOptions = Flags<struct StaticOptionsTag>;
inline constexpr StaticOptions kStatic_NoOptions{};
inline constexpr StaticOptions kStatic_Wrap{0x1};
inline constexpr StaticOptions kStatic_GroupTitle{0x2};

using NumberOptions = Flags<struct NumberOptionsTag>;
inline constexpr NumberOptions kNumber_Default{};
// Has no bit, just like kNumber_Default: a number is an integer when neither decimal bit is set,
// so this name cannot be tested for as a flag.
inline constexpr NumberOptions kNumber_Integer{};
inline constexpr NumberOptions kNumber_Decimal{0x1};
inline constexpr NumberOptions kNumber_FixedDecimal{0x2};
inline constexpr NumberOptions kNumber_PadInteger{0x4};
inline constexpr NumberOptions kNumber_ShowPlus{0x8};
inline constexpr NumberOptions kNumber_WrapAround{0x10};

using RadioOptions = Flags<struct RadioOptionsTag>;
inline constexpr RadioOptions kRadio_NoOptions{};
inline constexpr RadioOptions kRadio_CustomItems{0x1};
inline constexpr RadioOptions kRadio_ReportAll{0x2};

using ComboOptions = Flags<struct ComboOptionsTag>;
inline constexpr ComboOptions kCombo_NoOptions{};
inline constexpr ComboOptions kCombo_Editable{0x1};
// Not the bit of kRadio_CustomItems, which is 0x1. In layout text both are plain numbers, and the
// radio name given to a combo would mean kCombo_Editable.
inline constexpr ComboOptions kCombo_CustomItems{0x2};

enum SliderStyle : std::int32_t {
    kSlider_Standard = 0,
    kSlider_Block = 1,
    kSlider_Tarnhollow = 2,
};

enum SliderOrientation : std::int32_t {
    kSlider_AutoOrient = 0,
    kSlider_Horizontal = 1,
    kSlider_Vertical = 2,
};

enum SliderTicks : std::int32_t {
    kTicks_None = 0,
    kTicks_OneLoc = 1,
};

enum SliderFill : std::int32_t {
    kSliderFill_None = 0,
    kSliderFill_Custom = 1,
    kSliderFill_SolidRGB = 2,
    kSliderFill_SolidCMY = 3,
    kSliderFill_SolidHSV = 4,
    kSliderFill_GradientRGB = 5,
    kSliderFill_GradientCMY = 6,
    kSliderFill_GradientHSV = 7,
};

using AngleSliderOptions = Flags<struct AngleSliderOptionsTag>;
inline constexpr AngleSliderOptions kAngleSlider_Default{};
// Counterclockwise is the absence of kAngleSlider_CW, and therefore equal to the default.
// Combining it with kAngleSlider_CW gives 0x1, which is clockwise.
inline constexpr AngleSliderOptions kAngleSlider_CCW{};
inline constexpr AngleSliderOptions kAngleSlider_CW{0x1};
inline constexpr AngleSliderOptions kAngleSlider_BiDirectional{0x2};
inline constexpr AngleSliderOptions kAngleSlider_PinValue{0x4};

enum ScrollbarStyle : std::int32_t {
    kScrollbarStyle_Default = 0,
    kScrollbarStyle_Outline = 1,
    kScrollbarStyle_Ferrant = 2,
    kScrollbarStyle_FerrantMini = 3,
};

}  // namespace Orvix
