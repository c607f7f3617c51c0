// The pictures of the framework's drawn controls. Each is named as its resource is, less the ".png".
#pragma once

#include <array>

// clang-format off
#define ORVIX_LOOK_IMAGES(X)                                                                                          \
    X(SliderGrooveLeft) X(SliderGrooveHMid) X(SliderGrooveRight) X(SliderGrooveTop) X(SliderGrooveVMid)               \
    X(SliderGrooveBottom)                                                                                             \
    X(Slider2GrooveLeft) X(Slider2GrooveHMid) X(Slider2GrooveRight) X(Slider2GrooveTop) X(Slider2GrooveVMid)          \
    X(Slider2GrooveBottom)                                                                                            \
    X(Slider3GrooveLeft) X(Slider3GrooveHMid) X(Slider3GrooveRight) X(Slider3GrooveTop) X(Slider3GrooveVMid)          \
    X(Slider3GrooveBottom)                                                                                            \
    X(IconTabFillTop) X(IconTabFillTopFront) X(IconTabFillBottom)

#define ORVIX_LOOK_IMAGE_SETS(X)                                                                                      \
    X(Plus) X(Minus) X(ZoomInMtn) X(ZoomOutMtn) X(KIXFlyout) X(FlyoutX) X(UpDnPopupArrows) X(FolderClose)             \
    X(FolderOpen)                                                                                                     \
    X(DiscloseChevronXPDown) X(DiscloseChevronDown) X(DiscloseChevronXPUp) X(DiscloseChevronUp)                       \
    X(DiscloseRight) X(DiscloseDown)                                                                                  \
    X(Eye) X(New) X(Trash)                                                                                            \
    X(Tb2FrontLeftNoGrip) X(Tb2FrontLeftFill) X(Tb2FrontCenter) X(Tb2FrontCenterFill) X(Tb2FrontRight)                \
    X(Tb2FrontRightFill) X(Tb2BackLeft) X(Tb2BackLeftFill) X(Tb2BackCenter) X(Tb2BackCenterFill) X(Tb2BackRight)      \
    X(Tb2BackRightFill) X(Tb2Cycle) X(Tb2FlyoutShape) X(Tb2FlyoutShapeFill) X(Tb2OptionFlyout)                        \
    X(PopupDnArrowLg) X(PopupDnArrowMd) X(PopupDnArrowSm) X(PopupLfArrowLg) X(PopupLfArrowMd) X(PopupLfArrowSm)       \
    X(PopupRtArrowLg) X(PopupRtArrowMd) X(PopupRtArrowSm) X(PopupUpArrowLg) X(PopupUpArrowMd) X(PopupUpArrowSm)       \
    X(SliderDnButtonLg) X(SliderDnButtonSm) X(SliderLfButtonLg) X(SliderLfButtonSm) X(SliderRtButtonLg)               \
    X(SliderRtButtonSm) X(SliderUpButtonLg) X(SliderUpButtonSm)                                                       \
    X(Slider2DnButton) X(Slider2LfButton) X(Slider2RtButton) X(Slider2UpButton) X(Slider3DnButton)                    \
    X(Slider3LfButton) X(Slider3RtButton) X(Slider3UpButton)                                                          \
    X(Dial) X(DialHub)                                                                                                \
    X(FSB1H_Track) X(FSB1H_ThumbLeft) X(FSB1H_ThumbMid) X(FSB1H_ThumbRight) X(FSB1H_Grip) X(FSB1H_BtnLeft)            \
    X(FSB1H_BtnRight) X(FSB1V_Track) X(FSB1V_ThumbTop) X(FSB1V_ThumbMid) X(FSB1V_ThumbBottom) X(FSB1V_Grip)           \
    X(FSB1V_BtnUp) X(FSB1V_BtnDown)                                                                                   \
    X(SBH_Background) X(SBH_ThumbLeft) X(SBH_ThumbMid) X(SBH_ThumbRight) X(SBH_BtnLeft) X(SBH_BtnRight)               \
    X(SBV_Background) X(SBV_ThumbTop) X(SBV_ThumbMid) X(SBV_ThumbBottom) X(SBV_BtnUp) X(SBV_BtnDown)                  \
    X(IconTabBox) X(IconTabFlyout)                                                                                    \
    X(KixTabBackCont) X(KixTabBackEdge) X(KixTabFrontCont) X(KixTabFrontEdge) X(KixTabDivider) X(KixTabFlyoutD)       \
    X(KixTabFlyoutL)
// clang-format on

namespace Orvix {

#define ORVIX_ENUMERATOR(name) name,
#define ORVIX_RESOURCE_NAME(name) #name ".png",

/// A picture that is the same in every state.
enum class LookImage { ORVIX_LOOK_IMAGES(ORVIX_ENUMERATOR) };
inline constexpr std::array kLookImageNames{ORVIX_LOOK_IMAGES(ORVIX_RESOURCE_NAME)};

/// A picture for each state of a control.
enum class LookImageSet { ORVIX_LOOK_IMAGE_SETS(ORVIX_ENUMERATOR) };
inline constexpr std::array kLookImageSetNames{ORVIX_LOOK_IMAGE_SETS(ORVIX_RESOURCE_NAME)};

#undef ORVIX_RESOURCE_NAME
#undef ORVIX_ENUMERATOR
#undef ORVIX_LOOK_IMAGE_SETS
#undef ORVIX_LOOK_IMAGES

}  // namespace Orvix
