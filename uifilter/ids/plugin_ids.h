// The names of the plug-in's views, menus and commands. Each registers itself when first read; only the numbers are
// ever compared.
#pragma once

#include "core/ids/object_id.h"

#include <cstdint>

namespace Project {

// ---- Views of the merge dialog and of the manual exposure dialog ----

inline constinit const Orvix::CNamedId kDialog{Orvix::IdKind::Object, "Project/QH/Dialog"};
// Being inline, each constant is one object shared by all the sources that include this header.
// constinit has it initialized at compile time, so it can be used during start-up without
// depending on the order of initialization.
inline constinit const Orvix::CNamedId kDialog_PreviewPane{Orvix::IdKind::Object, "Project/QH/Dialog/Preview/Pane"};
inline constinit const Orvix::CNamedId kDialog_ZoomCombo{Orvix::IdKind::Object, "Project/QH/Dialog/ZoomCombo"};
inline constinit const Orvix::CNamedId kDialog_OKButton{Orvix::IdKind::Object, "Project/QH/Dialog/OKButton"};
inline constinit const Orvix::CNamedId kDialog_CancelButton{Orvix::IdKind::Object, "Project/QH/Dialog/CancelButton"};
inline constinit const Orvix::CNamedId kDialog_DepthPopup{Orvix::IdKind::Object, "Project/QH/Dialog/DepthPopup"};
// A view, as its kind says. The menus of the response curve and the presets have ids of their own,
// of kind Menu, further down.
inline constinit const Orvix::CNamedId kDialog_ResponseCurveFlyoutMenu{Orvix::IdKind::Object,
                                                                       "Project/QH/Dialog/ResponseCurve/FlyoutMenu"};
inline constinit const Orvix::CNamedId kDialog_FPSettings{Orvix::IdKind::Object, "Project/QH/Dialog/FPSettings"};
inline constinit const Orvix::CNamedId kDialog_Histogram{Orvix::IdKind::Object, "Project/QH/Dialog/Histogram"};
inline constinit const Orvix::CNamedId kDialog_FPScale{Orvix::IdKind::Object, "Project/QH/Dialog/FPScale"};
inline constinit const Orvix::CNamedId kDialog_KRTToning{Orvix::IdKind::Object, "Project/QH/Dialog/KRTToning"};
inline constinit const Orvix::CNamedId kDialog_Thumbnails{Orvix::IdKind::Object, "Project/QH/Dialog/Thumbnails"};
inline constinit const Orvix::CNamedId kDialog_ToningSettings{Orvix::IdKind::Object,
                                                              "Project/QH/Dialog/ToningSettings"};
// Easily confused with kDialog_ToningLocalAdaptSwitch, which is a different id: this one lies
// under TMethodContainer, the other under Toning/LocalAdapt.
inline constinit const Orvix::CNamedId kDialog_TMethodContainerSwitch{Orvix::IdKind::Object,
                                                                      "Project/QH/Dialog/TMethodContainer/Switch"};
inline constinit const Orvix::CNamedId kDialog_DeGhost{Orvix::IdKind::Object, "Project/QH/Dialog/DeGhost"};
// The four ids that follow the switch share its TMethodContainer path. The controls named
// Toning/LocalAdapt and Toning/ExposureGamma have separate paths.
inline constinit const Orvix::CNamedId kDialog_TMethodContainerLocalAdapt{
    Orvix::IdKind::Object, "Project/QH/Dialog/TMethodContainer/LocalAdapt"};
inline constinit const Orvix::CNamedId kDialog_TMethodContainerExposureGamma{
    Orvix::IdKind::Object, "Project/QH/Dialog/TMethodContainer/ExposureGamma"};
inline constinit const Orvix::CNamedId kDialog_TMethodContainerWPHistogram{
    Orvix::IdKind::Object, "Project/QH/Dialog/TMethodContainer/WPHistogram"};
inline constinit const Orvix::CNamedId kDialog_TMethodContainerBlank{Orvix::IdKind::Object,
                                                                     "Project/QH/Dialog/TMethodContainer/Blank"};
// Distinct from kDialog_TMethodContainerLocalAdapt in spite of the similar name.
inline constinit const Orvix::CNamedId kDialog_LocalAdaptationSettings{Orvix::IdKind::Object,
                                                                       "Project/QH/Dialog/LocalAdaptationSettings"};
inline constinit const Orvix::CNamedId kDialog_ToningMethodPopup{Orvix::IdKind::Object,
                                                                 "Project/QH/Dialog/ToningMethodPopup"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptSwitch{Orvix::IdKind::Object,
                                                                      "Project/QH/Dialog/Toning/LocalAdapt/Switch"};
// The constant says ToningCurve, as its string does, while the case and the ramps below say
// ToneCurve; keep the two spellings apart when searching.
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptToningCurve{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/ToningCurve"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptCurveInput{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/CurveInput"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptCurveOutput{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/CurveOutput"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptCurveReset{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/CurveReset"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptToneCurveCase{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/ToneCurveCase"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptCurveCorner{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/CurveCorner"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptToneCurveHorzRamp{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/ToneCurveHorzRamp"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptToneCurveVertRamp{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/ToneCurveVertRamp"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptGlowExtendSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/GlowExtendSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptGlowStrengthSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/GlowStrengthSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptDynamicRangeSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/DynamicRangeSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptShadowSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/ShadowSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptHighlightSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/HighlightSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptDetailSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/DetailSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptLAExposureSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/LAExposureSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptVibranceSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/VibranceSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptSaturationSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/SaturationSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningLocalAdaptEdgeSmoothness{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/LocalAdapt/EdgeSmoothness"};
// Has its own id beside kDialog_ToningLocalAdaptLAExposureSlider, so a handler can tell the two
// exposure sliders apart.
inline constinit const Orvix::CNamedId kDialog_ToningExposureGammaExposureSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/ExposureGamma/ExposureSlider"};
inline constinit const Orvix::CNamedId kDialog_ToningExposureGammaGammaSlider{
    Orvix::IdKind::Object, "Project/QH/Dialog/Toning/ExposureGamma/GammaSlider"};
inline constinit const Orvix::CNamedId kDialog_PresetPopup{Orvix::IdKind::Object, "Project/QH/Dialog/PresetPopup"};
// A separate id from kDialog_PresetPopup; a lookup by one does not find the other.
inline constinit const Orvix::CNamedId kDialog_PresetControl{Orvix::IdKind::Object, "Project/QH/Dialog/PresetControl"};
// The id of the exposure dialog itself, which PSetEVDialog passes to CDialog. The SetEV ids below
// belong to the views inside it.
inline constinit const Orvix::CNamedId kSetEV{Orvix::IdKind::Object, "Project/QH/SetEV"};
// Must belong to a PEVThumbnail. Its width also decides how large the source images are loaded, so
// without it there are no thumbnails at all.
inline constinit const Orvix::CNamedId kSetEV_EVThumbnail{Orvix::IdKind::Object, "Project/QH/SetEV/EVThumbnail"};
// Enabled from the second source on. Its command confirms the source shown before going back.
inline constinit const Orvix::CNamedId kSetEV_PrevButton{Orvix::IdKind::Object, "Project/QH/SetEV/PrevButton"};
// A static text whose layout string serves as a template: placeholder 0 takes the number of the
// source shown, counted from 1, and placeholder 1 the number of sources.
inline constinit const Orvix::CNamedId kSetEV_Caption{Orvix::IdKind::Object, "Project/QH/SetEV/Caption"};
// Disabled on the last source. Its command stores and confirms the source shown, then moves on by
// one.
inline constinit const Orvix::CNamedId kSetEV_NextButton{Orvix::IdKind::Object, "Project/QH/SetEV/NextButton"};
// A static text that gets the full name of the source; its width and font decide how much of the
// name is trimmed.
inline constinit const Orvix::CNamedId kSetEV_SrcFilename{Orvix::IdKind::Object, "Project/QH/SetEV/SrcFilename"};
// The group that holds the choice between the two modes. DoValue asks it for the chosen id and
// compares that with kSetEV_UseExpTime.
inline constinit const Orvix::CNamedId kSetEV_EVMode{Orvix::IdKind::Object, "Project/QH/SetEV/EVMode"};
// Handled both as a command and as a value change, and either way it leads to the mode that reads
// time, f-number and ISO.
inline constinit const Orvix::CNamedId kSetEV_UseExpTime{Orvix::IdKind::Object, "Project/QH/SetEV/UseExpTime"};
// The frame that is enabled only in the mode of time, f-number and ISO; kSetEV_EVControls is its
// counterpart, so exactly one of the two is enabled.
inline constinit const Orvix::CNamedId kSetEV_ExpTimeControls{Orvix::IdKind::Object,
                                                              "Project/QH/SetEV/ExpTimeControls"};
// A combo box read through its text, so a typed "1/50" counts even though the list has no such
// item.
inline constinit const Orvix::CNamedId kSetEV_ExpTime{Orvix::IdKind::Object, "Project/QH/SetEV/ExpTime"};
// Holds the f-number as text, such as "5.6"; it becomes stops only when GetAperture is asked for
// it.
inline constinit const Orvix::CNamedId kSetEV_FStop{Orvix::IdKind::Object, "Project/QH/SetEV/FStop"};
// The parsed text is clamped and cut to a whole number before it is stored.
inline constinit const Orvix::CNamedId kSetEV_ISO{Orvix::IdKind::Object, "Project/QH/SetEV/ISO"};
// Chooses the mode in which the EV field is the only input and the three combo boxes are not read.
inline constinit const Orvix::CNamedId kSetEV_UseEV{Orvix::IdKind::Object, "Project/QH/SetEV/UseEV"};
inline constinit const Orvix::CNamedId kSetEV_EVControls{Orvix::IdKind::Object, "Project/QH/SetEV/EVControls"};
// Input in EV mode and output in the other: there it shows the EV that the time, f-number and ISO
// come to. It takes decimals between -1000 and 1000.
inline constinit const Orvix::CNamedId kSetEV_RawEV{Orvix::IdKind::Object, "Project/QH/SetEV/RawEV"};
// An id apart from kDialog_OKButton, so that the two dialogs cannot take each other's command. It
// ends the run as accepted, after reading the controls once more.
inline constinit const Orvix::CNamedId kSetEV_OKButton{Orvix::IdKind::Object, "Project/QH/SetEV/OKButton"};
// Ends the run without reading the controls, and AskForExposures then returns false.
inline constinit const Orvix::CNamedId kSetEV_CancelButton{Orvix::IdKind::Object, "Project/QH/SetEV/CancelButton"};

// ---- Menus ----

inline constinit const Orvix::CNamedId kMenu_BarImage{Orvix::IdKind::Menu, "Project/Brightstack/Menu/Image"};
inline constinit const Orvix::CNamedId kMenu_BarLayer{Orvix::IdKind::Menu, "Project/Brightstack/Menu/Layer"};
inline constinit const Orvix::CNamedId kMenu_BarType{Orvix::IdKind::Menu, "Project/Brightstack/Menu/Type"};
inline constinit const Orvix::CNamedId kMenu_BarSelect{Orvix::IdKind::Menu, "Project/Brightstack/Menu/Select"};
inline constinit const Orvix::CNamedId kMenu_BarFilter{Orvix::IdKind::Menu, "Project/Brightstack/Menu/Filter"};
inline constinit const Orvix::CNamedId kMenu_Bar3D{Orvix::IdKind::Menu, "Project/Brightstack/Menu/3D"};
// The string says PC where the constant says Preset, as it does for the three preset commands; a
// search for one spelling misses the other.
inline constinit const Orvix::CNamedId kMenu_PresetFlyout{Orvix::IdKind::Menu, "Project/QH/PCMenu/PCFlyoutMenu"};
// Here RC in the string stands where the constant says Response, and the response commands follow
// the same pattern.
inline constinit const Orvix::CNamedId kMenu_ResponseFlyout{Orvix::IdKind::Menu, "Project/QH/RCMenu/RCFlyoutMenu"};
// Its string is also the beginning of the one for kCommand_ZoomBlock, but the two differ in kind
// and in name.
inline constinit const Orvix::CNamedId kMenu_Zoom{Orvix::IdKind::Menu, "Project/Zoom/Menu"};

// ---- Commands ----

inline constinit const Orvix::CNamedId kCommand_ZoomIn{Orvix::IdKind::Command, "Project/Brightstack/Command/ZoomIn"};
inline constinit const Orvix::CNamedId kCommand_ZoomOut{Orvix::IdKind::Command, "Project/Brightstack/Command/ZoomOut"};
inline constinit const Orvix::CNamedId kCommand_FitOnScreen{Orvix::IdKind::Command,
                                                            "Project/Brightstack/Command/FitOnScreen"};
// Not the same command as kCommand_FitOnScreen, so a handler has to name each one that it means to
// serve.
inline constinit const Orvix::CNamedId kCommand_FitInView{Orvix::IdKind::Command,
                                                          "Project/Brightstack/Command/FitInView"};
inline constinit const Orvix::CNamedId kCommand_ActualPixels{Orvix::IdKind::Command,
                                                             "Project/Brightstack/Command/ActualPixels"};
inline constinit const Orvix::CNamedId kCommand_LoadPreset{Orvix::IdKind::Command, "Project/QH/PCMenu/LoadPreset"};
inline constinit const Orvix::CNamedId kCommand_SavePreset{Orvix::IdKind::Command, "Project/QH/PCMenu/SavePreset"};
inline constinit const Orvix::CNamedId kCommand_DeleteCurrentPreset{Orvix::IdKind::Command,
                                                                    "Project/QH/PCMenu/DeleteCurrentPreset"};
inline constinit const Orvix::CNamedId kCommand_ResponseAuto{Orvix::IdKind::Command, "Project/QH/RCMenu/Auto"};
inline constinit const Orvix::CNamedId kCommand_ResponseLoad{Orvix::IdKind::Command, "Project/QH/RCMenu/Load"};
inline constinit const Orvix::CNamedId kCommand_ResponseSave{Orvix::IdKind::Command, "Project/QH/RCMenu/Save"};

/// The zoom menu's commands: 20 consecutive numbers, of which the first 18 have items.
inline constinit const Orvix::CNamedId kCommand_ZoomBlock{Orvix::IdKind::Command, "Project/Zoom/Menu/Base", 20};
// Counts the offsets 0 to 17 from the first number of the block. It must not exceed the 20 numbers
// reserved there, or the last items would run into numbers outside the block.
inline constexpr std::uint32_t kZoomCommandCount = 18;

}  // namespace Project
