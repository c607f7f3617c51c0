/*
 * Binds the key names of layout text to reader objects that are called with a build context and a
 * fallback. The order of the keys in a definition is their precedence: PropertyReader stops at the
 * first key that is present, and presence alone decides, so a given 0 or false still beats a later
 * key. The constants hold key names and no layout values, so the same reader serves one view after
 * another. The fallback is left to the caller, apart from the small step that ReadMajorIncrement
 * assumes.
 */
#pragma once

#include "layout/readers/property_reader.h"

namespace Orvix {

// Views and windows.
inline constexpr ObjIDReader ReadViewId{"view_id"};
inline constexpr NumberReader ReadViewBoundsWidth{"view_bounds_width"};
inline constexpr NumberReader ReadViewBoundsHeight{"view_bounds_height"};
inline constexpr NumberReader ReadWindowStyle{"window_style"};
inline constexpr BoolReader ReadWindowAutoOpen{"window_auto_open"};

// Frames and scrollers.
inline constexpr NumberReader ReadFrameStyle{"frame_style"};
inline constexpr NumberReader ReadInteriorWidth{"interior_width"};
inline constexpr NumberReader ReadInteriorHeight{"interior_height"};
inline constexpr NumberReader ReadPadWidth{"pad_width"};
inline constexpr NumberReader ReadPadHeight{"pad_height"};
// The key of the side beats that of the axis, which beats the one for all sides. With "frame_size"
// 2 and "frame_size_x" 5, left and right read 5 while top and bottom read 2.
inline constexpr NumberReader ReadFrameSizeLeft{"frame_size_left", "frame_size_x", "frame_size"};
inline constexpr NumberReader ReadFrameSizeTop{"frame_size_top", "frame_size_y", "frame_size"};
inline constexpr NumberReader ReadFrameSizeRight{"frame_size_right", "frame_size_x", "frame_size"};
inline constexpr NumberReader ReadFrameSizeBottom{"frame_size_bottom", "frame_size_y", "frame_size"};
// Copies the four readers above, so they must be defined first, and a key changed in one of them
// changes here too.
inline constexpr SidesReader ReadFrameSize{ReadFrameSizeLeft, ReadFrameSizeTop, ReadFrameSizeRight,
                                           ReadFrameSizeBottom};
// Each side goes through its keys on its own: "white_space" 6 with "white_space_bottom" 0 gives 6,
// 6, 6 and 0.
inline constexpr SidesReader ReadWhiteSpace{{"white_space_left", "white_space_x", "white_space"},
                                            {"white_space_top", "white_space_y", "white_space"},
                                            {"white_space_right", "white_space_x", "white_space"},
                                            {"white_space_bottom", "white_space_y", "white_space"}};
// There is no shared key here, so a plain "scroller_gap" has no effect on this reader. The inner
// braces are needed, as a bare string literal would take two user-defined conversions to become a
// NumberReader.
inline constexpr SidesReader ReadScrollerGap{
    {"scroller_gap_left"}, {"scroller_gap_top"}, {"scroller_gap_right"}, {"scroller_gap_bottom"}};
inline constexpr BoolReader ReadSizeLive{"size_live"};
inline constexpr BoolReader ReadSizeFiller{"size_filler"};

// Texts and text fields.
inline constexpr TextReader ReadText{"text"};
inline constexpr TextReader ReadTitle{"title"};
// The plain "text_align" speaks for the horizontal direction alone; ReadTextAlignY does not look
// at it.
inline constexpr NumberReader ReadTextAlignX{"text_align_x", "text_align"};
inline constexpr NumberReader ReadTextAlignY{"text_align_y"};
inline constexpr NumberReader ReadTextTrim{"text_trim"};
inline constexpr NumberReader ReadTextWidth{"text_width"};
inline constexpr NumberReader ReadTextCharacters{"text_characters"};
inline constexpr NumberReader ReadTextDigits{"text_digits"};
inline constexpr NumberReader ReadTextLines{"text_lines"};
inline constexpr NumberReader ReadMaxCharacters{"max_characters"};
inline constexpr NumberReader ReadGrowAnchor{"grow_anchor"};
inline constexpr NumberReader ReadMinGrowWidth{"min_grow_width"};
inline constexpr NumberReader ReadMaxGrowWidth{"max_grow_width"};
inline constexpr NumberReader ReadMinGrowLines{"min_grow_lines"};
inline constexpr NumberReader ReadMaxGrowLines{"max_grow_lines"};

// Buttons and other small controls.
inline constexpr NumberReader ReadControlSize{"control_size"};
inline constexpr NumberReader ReadControlOrient{"control_orient"};
inline constexpr NumberReader ReadButtonKind{"button_kind"};
inline constexpr NumberReader ReadButtonValue{"button_value"};
inline constexpr NumberReader ReadButtonStyle{"button_style"};
inline constexpr TextReader ReadButtonLabel{"button_label"};
// Two names for one switch. A "default_button" of false settles it even when "ok_button" is true.
inline constexpr BoolReader ReadDefaultButton{"default_button", "ok_button"};
inline constexpr BoolReader ReadCancelButton{"cancel_button"};
inline constexpr BoolReader ReadTriState{"tri_state"};
// A lone "icon_offset" of 3 gives (3, 3); an "icon_offset_y" of 1 beside it gives (3, 1).
inline constexpr PointReader ReadIconOffset{{"icon_offset_x", "icon_offset"}, {"icon_offset_y", "icon_offset"}};
inline constexpr ObjIDReader ReadToolSet{"tool_set"};
inline constexpr NumberReader ReadToolFrame{"tool_frame"};
inline constexpr NumberReader ReadMaxItems{"max_items"};
inline constexpr RealReader ReadPopupPosX{"popup_pos_x"};
inline constexpr RealReader ReadPopupPosY{"popup_pos_y"};
inline constexpr RealReader ReadMenuPosX{"menu_pos_x"};
inline constexpr RealReader ReadMenuPosY{"menu_pos_y"};
inline constexpr BoolReader ReadProgressAutoHide{"progress_auto_hide"};

// Numbers, sliders and scroll bars.
inline constexpr RealReader ReadNumberValue{"number_value"};
inline constexpr RealReader ReadNumberMinimum{"number_minimum"};
inline constexpr RealReader ReadNumberMaximum{"number_maximum"};
inline constexpr NumberReader ReadDecimalDigits{"decimal_digits"};
// ReadMajorIncrement builds on this reader, so a key added here also moves the default of the
// large step.
inline constexpr RealReader ReadMinorIncrement{"minor_increment", "increment"};
// Falls back to the key of ReadNumberValue, so a slider described with the number keys still gets
// its value. Minimum and maximum do the same separately, so "slider_minimum" can pair with
// "number_maximum".
inline constexpr RealReader ReadSliderValue{"slider_value", "number_value"};
inline constexpr RealReader ReadSliderMinimum{"slider_minimum", "number_minimum"};
inline constexpr RealReader ReadSliderMaximum{"slider_maximum", "number_maximum"};
inline constexpr NumberReader ReadSliderPositions{"slider_positions"};
inline constexpr NumberReader ReadSliderStyle{"slider_style"};
inline constexpr NumberReader ReadSliderOrientation{"slider_orientation"};
inline constexpr NumberReader ReadSliderTicks{"slider_ticks"};
inline constexpr NumberReader ReadSliderFill{"slider_fill"};
inline constexpr RealReader ReadSliderTickLoc{"slider_tick_loc"};
inline constexpr RealReader ReadAngleOffset{"angle_offset"};
inline constexpr RealReader ReadAngleRange{"angle_range"};
inline constexpr NumberReader ReadScrollbarStyle{"scrollbar_style"};
inline constexpr RealReader ReadScrollPage{"scroll_page"};
inline constexpr RealReader ReadScrollButtonIncrement{"scroll_button_increment"};
inline constexpr RealReader ReadScrollPageIncrement{"scroll_page_increment"};

// Gives the large step, which follows the small one unless it is given itself: an "increment" of
// 0.5 makes it 5, and with none of the keys present it is 10.
inline double ReadMajorIncrement(const CViewBuildContext& context) {
    constexpr double kMinorStepsPerMajor = 10;
    // The 1 for a missing small step holds in this call alone. Code that reads the small step
    // itself must pass the same fallback if the two are to keep their ratio of ten.
    return context.GetDouble("major_increment", kMinorStepsPerMajor * ReadMinorIncrement(context, 1));
}

// Scaled and zoomed panes.
inline constexpr RealReader ReadScaleX{"scale_x", "scale"};
inline constexpr RealReader ReadScaleY{"scale_y", "scale"};
// Uses all four key slots of a PropertyReader. The purpose outranks the axis: with
// "base_resolution" 144 and "resolution_x" 72, this reader gives 144 and ReadLocalResolutionX
// gives 72.
inline constexpr RealReader ReadBaseResolutionX{"base_resolution_x", "base_resolution", "resolution_x", "resolution"};
inline constexpr RealReader ReadBaseResolutionY{"base_resolution_y", "base_resolution", "resolution_y", "resolution"};
inline constexpr RealReader ReadLocalResolutionX{"local_resolution_x", "local_resolution", "resolution_x",
                                                 "resolution"};
inline constexpr RealReader ReadLocalResolutionY{"local_resolution_y", "local_resolution", "resolution_y",
                                                 "resolution"};
inline constexpr RealReader ReadZoom{"zoom"};
inline constexpr RealReader ReadZoomMin{"zoom_min"};
inline constexpr RealReader ReadZoomMax{"zoom_max"};
inline constexpr BoolReader ReadFitInView{"fit_in_view"};
inline constexpr NumberReader ReadFitInViewCushion{"fit_in_view_cushion"};

// Cells and tabs.
inline constexpr NumberReader ReadCellCount{"cell_count"};
// A lone "cell_count" of 4 makes ReadCellCountPair give 4 by 4, not 4 cells in all. ReadCellCount
// in turn ignores the axis keys.
inline constexpr NumberReader ReadCellCountX{"cell_count_x", "cell_count"};
inline constexpr NumberReader ReadCellCountY{"cell_count_y", "cell_count"};
inline constexpr PointReader ReadCellCountPair{ReadCellCountX, ReadCellCountY};
inline constexpr NumberReader ReadCellSizeX{"cell_size_x", "cell_size"};
inline constexpr NumberReader ReadCellSizeY{"cell_size_y", "cell_size"};
// The order is x, then y. Both parts have the same type, so swapping them would compile and
// exchange width and height.
inline constexpr PointReader ReadCellSize{ReadCellSizeX, ReadCellSizeY};
inline constexpr NumberReader ReadCellSpacingX{"cell_spacing_x", "cell_spacing"};
inline constexpr NumberReader ReadCellSpacingY{"cell_spacing_y", "cell_spacing"};
inline constexpr PointReader ReadCellSpacing{ReadCellSpacingX, ReadCellSpacingY};
inline constexpr NumberReader ReadTabStyle{"tab_style"};
inline constexpr NumberReader ReadEnclosureIndex{"enclosure_index"};

}  // namespace Orvix
