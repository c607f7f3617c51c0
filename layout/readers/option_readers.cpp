/*
 * Defines which layout keys control which option flags, and the readers that apply them. Each
 * reader joins the key of a whole option word to a table of keys for single flags. When called, it
 * takes the word from the group key or the caller's fallback, lets the table's keys change it row
 * by row, and finally applies the caller's masks. The readers only refer to their tables, which
 * therefore live as long as the program. A new flag needs just a row, as the span takes its length
 * from the array.
 */
#include "layout/readers/option_readers.h"

namespace Orvix {
namespace {

// The strings are what layouts write, so respelling one here leaves the old key unread in existing
// texts. Rows apply from top to bottom; should two flags share a bit, the later key decides it.
constexpr FlagKey kViewOptionsKeys[] = {
    {"view_invisible", kView_Invisible},
    {"view_disabled", kView_Disabled},
    {"view_target", kView_Target},
    {"view_bullseye", kView_Bullseye},
    {"view_tabstop", kView_TabStop},
    {"view_target_ring", kView_TargetRing},
    {"view_context_click", kView_ContextClick},
    {"view_invalid_on_activate", kView_InvalidOnActivate},
    {"view_draw_buffer", kView_DrawBuffer},
    {"view_draw_parts", kView_DrawParts},
    {"view_chunky_scroll", kView_ChunkyScroll},
    {"view_entire_scroll", kView_EntireScroll},
    {"view_big_coordinates", kView_BigCoordinates},
    {"view_ignore_mouse_events", kView_IgnoreMouseEvents},
    {"view_multi_on_mouse_up", kView_MultiOnMouseUp},
    {"view_no_focus_on_click", kView_NoFocusOnClick},
    {"view_no_tab_navigate", kView_NoTabNavigate},
    {"view_supress_surrenders", kView_SupressSurrenders},
};

// A key can also switch a feature off: when the word already holds kWin_CanClose, a false
// `window_can_close` removes it and leaves the other features alone.
constexpr FlagKey kWindowFeaturesKeys[] = {
    {"window_can_close", kWin_CanClose},
    {"window_can_move", kWin_CanMove},
    {"window_can_size", kWin_CanSize},
    {"window_has_size_box", kWin_HasSizeBox},
    {"window_live_resize", kWin_LiveResize},
    {"window_can_zoom", kWin_CanZoom},
    {"window_can_collapse", kWin_CanCollapse},
    {"window_can_maximize", kWin_CanMaximize},
    {"window_can_minimize", kWin_CanMinimize},
    {"window_can_target", kWin_CanTarget},
    {"window_can_bullseye", kWin_CanBullseye},
    {"window_can_tabstop", kWin_CanTabStop},
    {"window_open_hidden", kWin_OpenHidden},
    {"window_auto_delete", kWin_AutoDelete},
    {"window_disable_owner", kWin_DisableOwner},
    {"window_drop_files", kWin_DropFiles},
    {"window_resolution_independent", kWin_ResolutionIndependent},
};

constexpr FlagKey kTextOptionsKeys[] = {
    {"text_multi_line", kEdit_MultiLine},
    {"text_auto_grow", kEdit_AutoGrow},
    {"text_framed", kEdit_NoFrame, FlagKey::Sense::TrueClears},
    {"text_read_only", kEdit_ReadOnly},
    {"text_password", kEdit_Password},
    {"text_can_scroll", kEdit_CanScroll},
    {"text_return_is_enter", kEdit_ReturnIsEnter},
    {"text_ignore_fkeys", kEdit_IgnoreFKeys},
    {"text_no_range_alert", kEdit_NoRangeAlert},
};

constexpr FlagKey kStaticOptionsKeys[] = {
    {"static_wrap", kStatic_Wrap},
    {"static_group_title", kStatic_GroupTitle},
};

// The keys work independently: if the fallback has both bars, a false `scroller_vertical_bar`
// leaves the horizontal one.
constexpr FlagKey kScrollerAttributesKeys[] = {
    {"scroller_horizontal_bar", kScroller_XBar},
    {"scroller_vertical_bar", kScroller_YBar},
    {"scroller_size_box", kScroller_SizeBox},
    {"scroller_well_frame", kScroller_WellFrame},
    {"scroller_autohide_scrollbars", kScroller_AutoHideScrollBars},
};

// These keys share no prefix, so take care that a new one does not coincide with another property
// of the same view.
constexpr FlagKey kNumberOptionsKeys[] = {
    {"decimal_number", kNumber_Decimal}, {"decimal_fixed", kNumber_FixedDecimal}, {"integer_pad", kNumber_PadInteger},
    {"show_plus", kNumber_ShowPlus},     {"wrap_around", kNumber_WrapAround},
};

constexpr FlagKey kRadioOptionsKeys[] = {
    {"radio_custom_items", kRadio_CustomItems},
    {"radio_report_all", kRadio_ReportAll},
};

constexpr FlagKey kComboOptionsKeys[] = {
    {"combo_editable", kCombo_Editable},
    {"combo_custom_items", kCombo_CustomItems},
};

// With kListBox_MultiSelect and kListBox_TrackSelect in `list_options`, a false
// `list_multi_select` leaves only kListBox_TrackSelect.
constexpr FlagKey kListOptionsKeys[] = {
    {"list_multi_select", kListBox_MultiSelect},         {"list_contiguous_select", kListBox_ContiguousSelect},
    {"list_track_select", kListBox_TrackSelect},         {"list_track_range", kListBox_TrackRange},
    {"list_deselect_outside", kListBox_DeselectOutside},
};

constexpr FlagKey kAngleSliderOptionsKeys[] = {
    {"angle_slider_clockwise", kAngleSlider_CW},
    {"angle_slider_bidirectional", kAngleSlider_BiDirectional},
    {"angle_slider_pin_value", kAngleSlider_PinValue},
};

// The selection keys resemble those of the lists but belong to kCellSheet_ flags. FlagKey accepts
// flags of any set and keeps only their bits, so the compiler does not notice a kListBox_ flag
// placed here.
constexpr FlagKey kCellOptionsKeys[] = {
    {"cell_flow_right", kCellSheet_FlowRight},
    {"cell_one_dimension", kCellSheet_OneDimension},
    {"cell_size_variable", kCellSheet_SizeVariable},
    {"cell_variable_resizes", kCellSheet_VariableResizes},
    {"cell_fill_empty", kCellSheet_FillEmpty},
    {"cell_multi_select", kCellSheet_MultiSelect},
    {"cell_contiguous_select", kCellSheet_ContiguousSelect},
    {"cell_track_select", kCellSheet_TrackSelect},
    {"cell_track_range", kCellSheet_TrackRange},
    {"cell_deselect_outside", kCellSheet_DeselectOutside},
};

}  // namespace

// With constinit, a reader that needed code to run at start-up would not compile, so these can be
// used while other globals are still being initialised.
constinit const FlagSetReader<ViewOptions> ReadViewOptions{"view_options", kViewOptionsKeys};
// Without flag keys, the binding comes only from the group number or the fallback, before the
// masks.
constinit const FlagSetReader<ViewBinding> ReadViewBinding{"view_binding", {}};
// A group number replaces the fallback instead of adding to it: `window_features` of 0 with a true
// `window_can_close` gives that one feature, whatever the fallback held, before the masks.
constinit const FlagSetReader<WindowFeatures> ReadWindowFeatures{"window_features", kWindowFeaturesKeys};
constinit const FlagSetReader<TextOptions> ReadTextOptions{"text_options", kTextOptionsKeys};
constinit const FlagSetReader<StaticOptions> ReadStaticOptions{"static_options", kStaticOptionsKeys};
constinit const FlagSetReader<ScrollerAttributes> ReadScrollerAttributes{"scroller_attributes",
                                                                         kScrollerAttributesKeys};
// The group key here is `number_format`, although the table and the flag type speak of options.
constinit const FlagSetReader<NumberOptions> ReadNumberFormat{"number_format", kNumberOptionsKeys};
constinit const FlagSetReader<RadioOptions> ReadRadioOptions{"radio_options", kRadioOptionsKeys};
constinit const FlagSetReader<ComboOptions> ReadComboOptions{"combo_options", kComboOptionsKeys};
constinit const FlagSetReader<ListOptions> ReadListOptions{"list_options", kListOptionsKeys};
constinit const FlagSetReader<AngleSliderOptions> ReadAngleSliderOptions{"angle_slider_options",
                                                                         kAngleSliderOptionsKeys};
constinit const FlagSetReader<CellOptions> ReadCellOptions{"cell_options", kCellOptionsKeys};

}  // namespace Orvix
