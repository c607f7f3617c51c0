/*
 * Holds the tables that give the words of layout text their numbers: one for the words of the
 * language itself and five for constants that keep their C++ names. Each entry goes through a
 * constructor of NamedConstant that reduces an integer, an enumerator or a set of flags to one
 * std::int32_t, so the C++ type is gone once a table is read. The tables are constant and live as
 * long as the program. Two functions at the end hand out views of them without copying, and can be
 * called in any order, even while other static objects are being set up.
 */
#include "layout/vocabulary/named_constants.h"

#include "drawing/fonts/font_id.h"
#include "drawing/graphics/button_constants.h"
#include "drawing/graphics/frame_kind.h"
#include "drawing/ports/text_options.h"
#include "layout/vocabulary/arrangement.h"
#include "layout/vocabulary/control_constants.h"
#include "layout/vocabulary/pane_constants.h"
#include "layout/vocabulary/view_constants.h"
#include "layout/vocabulary/window_constants.h"

namespace Orvix {
namespace {

// These words differ from their C++ names, so each pair is written out. Left and top share
// LayoutAlignment::Start, and right and bottom share End, because the same values serve both axes:
// "align_left" and "align_top" both give 4, and the property they are assigned to decides the
// axis. A number therefore cannot be turned back into one certain word. LayoutAlignment::NotGiven
// has no word here. The frame words stand for plain numbers, without an enum behind them in this
// table.
constexpr NamedConstant kPredefinedNames[] = {
    {"true", 1},
    {"false", 0},
    {"align_fill", LayoutAlignment::Fill},
    {"align_center", LayoutAlignment::Center},
    {"align_proportional", LayoutAlignment::Proportional},
    {"align_left", LayoutAlignment::Start},
    {"align_top", LayoutAlignment::Start},
    {"align_right", LayoutAlignment::End},
    {"align_bottom", LayoutAlignment::End},
    {"frame_none", 0},
    {"frame_bevel", 1},
    {"frame_rectangle", 2},
    {"place_column", LayoutPlacement::Column},
    {"place_row", LayoutPlacement::Row},
    {"place_offscreen", LayoutPlacement::Offscreen},
};

// A C++ constant under its own name.
#define SHARED(constant) NamedConstant(#constant, constant)

// clang-format off
constexpr NamedConstant kViewConstants[] = {
    SHARED(kView_NoOptions), SHARED(kView_Invisible), SHARED(kView_Disabled), SHARED(kView_Target),
    SHARED(kView_Bullseye), SHARED(kView_TabStop), SHARED(kView_TargetRing), SHARED(kView_ContextClick),
    SHARED(kView_InvalidOnActivate), SHARED(kView_DrawBuffer), SHARED(kView_DrawParts), SHARED(kView_ChunkyScroll),
    SHARED(kView_EntireScroll), SHARED(kView_BigCoordinates), SHARED(kView_IgnoreMouseEvents),
    SHARED(kView_MultiOnMouseUp), SHARED(kView_NoFocusOnClick), SHARED(kView_NoTabNavigate),
    SHARED(kView_SupressSurrenders),

    SHARED(kBind_XSizeable), SHARED(kBind_YSizeable), SHARED(kBind_XCenter), SHARED(kBind_YCenter), SHARED(kBind_Left),
    SHARED(kBind_Top), SHARED(kBind_Right), SHARED(kBind_Bottom), SHARED(kBind_FixedLeft), SHARED(kBind_FixedMidX),
    SHARED(kBind_FixedRight), SHARED(kBind_FixedTop), SHARED(kBind_FixedMidY), SHARED(kBind_FixedBottom),
    SHARED(kBind_FixedCenterLeft), SHARED(kBind_FixedCenterTop), SHARED(kBind_FixedCenterRight),
    SHARED(kBind_FixedCenterBottom), SHARED(kBind_SizeLeft), SHARED(kBind_SizeMidX), SHARED(kBind_SizeRight),
    SHARED(kBind_SizeTop), SHARED(kBind_SizeMidY), SHARED(kBind_SizeBottom), SHARED(kBind_SizeCenterLeft),
    SHARED(kBind_SizeCenterTop), SHARED(kBind_SizeCenterRight), SHARED(kBind_SizeCenterBottom), SHARED(kBind_Fixed),
    SHARED(kBind_Sizeable), SHARED(kBind_FixedTopLeft), SHARED(kBind_FixedTopMiddle), SHARED(kBind_FixedTopRight),
    SHARED(kBind_FixedMiddleLeft), SHARED(kBind_FixedMiddle), SHARED(kBind_FixedMiddleRight),
    SHARED(kBind_FixedBottomLeft), SHARED(kBind_FixedBottomMiddle), SHARED(kBind_FixedBottomRight),
    SHARED(kBind_XScrollable), SHARED(kBind_YScrollable), SHARED(kBind_PinLeft), SHARED(kBind_PinTop),
    SHARED(kBind_PinRight), SHARED(kBind_PinBottom), SHARED(kBind_XNoPin), SHARED(kBind_YNoPin),
    SHARED(kBind_LimitLeft), SHARED(kBind_LimitTop), SHARED(kBind_LimitRight), SHARED(kBind_LimitBottom),
    SHARED(kBind_PortCoordinates), SHARED(kBind_Scrollable), SHARED(kBind_PinTopLeft), SHARED(kBind_PinTopRight),
    SHARED(kBind_PinBottomLeft), SHARED(kBind_PinBottomRight), SHARED(kBind_NoPin), SHARED(kBind_LimitTopLeft),
    SHARED(kBind_LimitTopMiddle), SHARED(kBind_LimitTopRight), SHARED(kBind_LimitMiddleLeft), SHARED(kBind_LimitMiddle),
    SHARED(kBind_LimitMiddleRight), SHARED(kBind_LimitBottomLeft), SHARED(kBind_LimitBottomMiddle),
    SHARED(kBind_LimitBottomRight), SHARED(kBind_ScrollTopLeft), SHARED(kBind_ScrollTopRight),
    SHARED(kBind_ScrollBottomLeft), SHARED(kBind_ScrollBottomRight),

    SHARED(kInterior_ScrollerPane), SHARED(kInterior_ScrollerGapLeft), SHARED(kInterior_ScrollerGapTop),
    SHARED(kInterior_ScrollerGapRight), SHARED(kInterior_ScrollerGapBottom), SHARED(kInterior_FrameInterior),
    SHARED(kInterior_FrameInsertTop), SHARED(kInterior_FrameInsertLeft), SHARED(kInterior_FrameInsertBottom),
    SHARED(kInterior_FrameInsertRight),

    SHARED(kTip_PlaceDefault), SHARED(kTip_PlaceAbsoluteCenter), SHARED(kTip_PlaceAbove), SHARED(kTip_PlaceBelow),
    SHARED(kTip_PlaceLeft), SHARED(kTip_PlaceRight),

    SHARED(kPos_TopLeft), SHARED(kPos_TopMiddle), SHARED(kPos_TopRight), SHARED(kPos_MiddleLeft), SHARED(kPos_Center),
    SHARED(kPos_MiddleRight), SHARED(kPos_BottomLeft), SHARED(kPos_BottomMiddle), SHARED(kPos_BottomRight),
};

// SHARED builds the word from the spelling of its argument, so word and value cannot drift apart:
// SHARED(kWin_CanMove) becomes the name "kWin_CanMove" with the number 2. Window kinds and window
// features stand side by side although their numbers overlap: kWin_Document and kWin_CanClose are
// both 1. Only the property that receives the number tells them apart. kWin_CanZoom and
// kWin_CanMaximize are two words for the same bit, 0x20.
constexpr NamedConstant kWindowConstants[] = {
    SHARED(kWin_Document), SHARED(kWin_Alert), SHARED(kWin_Dialog), SHARED(kWin_Palette), SHARED(kWin_Toolbar),
    SHARED(kWin_Popup), SHARED(kWin_MDIFrame), SHARED(kWin_MDIDocument), SHARED(kWin_DocumentSeamless),
    SHARED(kWin_CanClose), SHARED(kWin_CanMove), SHARED(kWin_CanSize), SHARED(kWin_HasSizeBox), SHARED(kWin_LiveResize),
    SHARED(kWin_CanZoom), SHARED(kWin_CanCollapse), SHARED(kWin_CanMaximize), SHARED(kWin_CanMinimize),
    SHARED(kWin_CanTarget), SHARED(kWin_CanBullseye), SHARED(kWin_CanTabStop), SHARED(kWin_OpenHidden),
    SHARED(kWin_AutoDelete), SHARED(kWin_DisableOwner), SHARED(kWin_DropFiles), SHARED(kWin_ResolutionIndependent),
    SHARED(kWin_NoFeatures), SHARED(kWin_AllFeatures), SHARED(kWin_AllTargeting),

    SHARED(kWinState_Default), SHARED(kWinState_Normal), SHARED(kWinState_Minimized), SHARED(kWinState_Maximized),

    SHARED(kMonitor_Main), SHARED(kMonitor_Big), SHARED(kMonitor_Small), SHARED(kMonitor_Deep),
    SHARED(kMonitor_Shallow), SHARED(kMonitor_Tall), SHARED(kMonitor_Short), SHARED(kMonitor_Wide),
    SHARED(kMonitor_Thin),
};

// Repeats by hand what control_constants.h declares, and adds kOff, kOn and kNeutral, which are
// declared elsewhere. A constant added to that header stays unknown to this table until it is
// listed here as well, and the compiler does not report the omission. Names with one prefix can
// belong to different enums: kSlider_Block is a style and kSlider_Horizontal an orientation, yet
// both are stored as 1.
constexpr NamedConstant kControlConstants[] = {
    SHARED(kControlSize_Normal), SHARED(kControlSize_Small), SHARED(kControlSize_Large),

    SHARED(kControlOrient_Default), SHARED(kControlOrient_Horizontal), SHARED(kControlOrient_Vertical),
    SHARED(kControlOrient_Left), SHARED(kControlOrient_Right), SHARED(kControlOrient_Up), SHARED(kControlOrient_Down),

    SHARED(kPushButton), SHARED(kCheckButton), SHARED(kRadioButton), SHARED(kOff), SHARED(kOn), SHARED(kNeutral),

    SHARED(kEdit_NoOptions), SHARED(kEdit_MultiLine), SHARED(kEdit_AutoGrow), SHARED(kEdit_NoFrame),
    SHARED(kEdit_ReadOnly), SHARED(kEdit_Password), SHARED(kEdit_CanScroll), SHARED(kEdit_ReturnIsEnter),
    SHARED(kEdit_IgnoreFKeys), SHARED(kEdit_NoRangeAlert),

    SHARED(kStatic_NoOptions), SHARED(kStatic_Wrap), SHARED(kStatic_GroupTitle),

    SHARED(kNumber_Default), SHARED(kNumber_Integer), SHARED(kNumber_Decimal), SHARED(kNumber_FixedDecimal),
    SHARED(kNumber_PadInteger), SHARED(kNumber_ShowPlus), SHARED(kNumber_WrapAround),

    SHARED(kRadio_NoOptions), SHARED(kRadio_CustomItems), SHARED(kRadio_ReportAll),

    SHARED(kCombo_NoOptions), SHARED(kCombo_Editable), SHARED(kCombo_CustomItems),

    SHARED(kSlider_Standard), SHARED(kSlider_Block), SHARED(kSlider_Tarnhollow), SHARED(kSlider_AutoOrient),
    SHARED(kSlider_Horizontal), SHARED(kSlider_Vertical),

    SHARED(kTicks_None), SHARED(kTicks_OneLoc),

    SHARED(kSliderFill_None), SHARED(kSliderFill_Custom), SHARED(kSliderFill_SolidRGB), SHARED(kSliderFill_SolidCMY),
    SHARED(kSliderFill_SolidHSV), SHARED(kSliderFill_GradientRGB), SHARED(kSliderFill_GradientCMY),
    SHARED(kSliderFill_GradientHSV),

    SHARED(kAngleSlider_Default), SHARED(kAngleSlider_CCW), SHARED(kAngleSlider_CW), SHARED(kAngleSlider_BiDirectional),
    SHARED(kAngleSlider_PinValue),

    SHARED(kScrollbarStyle_Default), SHARED(kScrollbarStyle_Outline), SHARED(kScrollbarStyle_Ferrant),
    SHARED(kScrollbarStyle_FerrantMini),
};

// Sheets and lists have selection options with matching names but different bits.
// kCellSheet_MultiSelect is stored as 0x20 and kListBox_MultiSelect as 0x1, which for a sheet is
// kCellSheet_FlowRight. Both words must stay in the table, each with its own number.
constexpr NamedConstant kPaneConstants[] = {
    SHARED(kScroller_XBar), SHARED(kScroller_YBar), SHARED(kScroller_SizeBox), SHARED(kScroller_WellFrame),
    SHARED(kScroller_AutoHideScrollBars), SHARED(kScroller_NoControls), SHARED(kScroller_AllControls),

    SHARED(kTabStyle_Default), SHARED(kTabStyle_IconBar),

    SHARED(kCellSheet_NoOptions), SHARED(kCellSheet_FlowRight), SHARED(kCellSheet_OneDimension),
    SHARED(kCellSheet_SizeVariable), SHARED(kCellSheet_VariableResizes), SHARED(kCellSheet_FillEmpty),
    SHARED(kCellSheet_MultiSelect), SHARED(kCellSheet_ContiguousSelect), SHARED(kCellSheet_TrackSelect),
    SHARED(kCellSheet_TrackRange), SHARED(kCellSheet_DeselectOutside),

    SHARED(kListBox_NoOptions), SHARED(kListBox_MultiSelect), SHARED(kListBox_ContiguousSelect),
    SHARED(kListBox_TrackSelect), SHARED(kListBox_TrackRange), SHARED(kListBox_DeselectOutside),
};

// The values come from the drawing headers, so a change there reaches layout text at the next
// build. An entry has to be a constant expression that is an enumerator, a Flags value or
// convertible to std::int32_t, or the table does not compile. The kAlign_ names here are separate
// entries from the align_ words of kPredefinedNames, which carry LayoutAlignment values.
constexpr NamedConstant kDrawingConstants[] = {
    SHARED(kFrameEmpty), SHARED(kFramePrimaryGroup), SHARED(kFrameSecondaryGroup), SHARED(kFrameSolidDark),
    SHARED(kFrameSolidGray), SHARED(kFrameSolidLight), SHARED(kFrameActiveBorder), SHARED(kFrameDimBorder),
    SHARED(kFrameOut3D), SHARED(kFrameIn3D), SHARED(kFrameScrollerWell), SHARED(kFrameEtched), SHARED(kFrameTargetRing),
    SHARED(kFramePlacard),

    SHARED(kDividerLeft), SHARED(kDividerTop), SHARED(kDividerRight), SHARED(kDividerBottom), SHARED(kDividerLeftRight),
    SHARED(kDividerTopBottom), SHARED(kDividerLeftUIB), SHARED(kDividerTopUIB), SHARED(kDividerRightUIB),
    SHARED(kDividerBottomUIB),

    SHARED(kAlign_Default), SHARED(kAlign_Left), SHARED(kAlign_Top), SHARED(kAlign_Center), SHARED(kAlign_Right),
    SHARED(kAlign_Bottom), SHARED(kAlign_Full),

    SHARED(kTrim_None), SHARED(kTrim_Start), SHARED(kTrim_Middle), SHARED(kTrim_End),

    SHARED(kFont_System), SHARED(kFont_Application), SHARED(kFont_UI), SHARED(kFont_UIBold), SHARED(kFont_UIItalic),
    SHARED(kFont_UIBoldItalic), SHARED(kFont_UILarge), SHARED(kFont_UILargeBold), SHARED(kFont_UILargeItalic),
    SHARED(kFont_UILargeBoldItalic), SHARED(kFont_UIMedium), SHARED(kFont_UIMediumBold), SHARED(kFont_UIMediumItalic),
    SHARED(kFont_UIMediumBoldItalic), SHARED(kFont_UISmall), SHARED(kFont_UISmallBold), SHARED(kFont_UISmallItalic),
    SHARED(kFont_UISmallBoldItalic), SHARED(kFont_UIMicro), SHARED(kFont_UIMicroBold), SHARED(kFont_UIMicroItalic),
    SHARED(kFont_UIMicroBoldItalic),

    SHARED(kButtonStyle_Default), SHARED(kButtonStyle_Bevel), SHARED(kButtonStyle_Push), SHARED(kButtonStyle_Check),
    SHARED(kButtonStyle_Radio), SHARED(kButtonStyle_Round), SHARED(kButtonStyle_SmallCheck),
    SHARED(kButtonStyle_SmallRadio), SHARED(kButtonStyle_SmallRound), SHARED(kButtonStyle_Disclosure),
    SHARED(kButtonStyle_Tool), SHARED(kButtonStyle_None),
};
// clang-format on

#undef SHARED

// The tables differ in length, so each is wrapped in a span that holds a pointer and a count. A
// new table must be added to this list: the arrays are local to this file, and
// GetSharedConstantTables reaches them through it. kPredefinedNames is left out because it has a
// function of its own.
constexpr std::span<const NamedConstant> kSharedConstants[] = {kViewConstants, kWindowConstants, kControlConstants,
                                                               kPaneConstants, kDrawingConstants};

}  // namespace

// The span takes its length from the array, 15 entries at present, so adding a word needs no
// change here. The names inside are views of string literals and stay valid as long as the program
// runs.
std::span<const NamedConstant> GetPredefinedNames() {
    return kPredefinedNames;
}

// A caller needs two loops, one over the five tables and one over the entries of each. The outer
// span points at kSharedConstants itself, which has static storage; a list built inside this
// function would be gone on return.
std::span<const std::span<const NamedConstant>> GetSharedConstantTables() {
    return kSharedConstants;
}

}  // namespace Orvix
