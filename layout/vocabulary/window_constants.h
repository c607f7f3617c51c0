// The options of windows, under the names that C++ and layout text share.
#pragma once

#include "core/base/flags.h"

#include <cstdint>

namespace Orvix {

// Kinds are numbers, not bits, and must not be combined. They start at 1, so zero is no kind, and
// 9 to 11 are not used.
enum WindowKind : std::int32_t {
    kWin_Document = 1,
    kWin_Alert = 2,
    kWin_Dialog = 3,
    kWin_Palette = 4,
    kWin_Toolbar = 5,
    kWin_Popup = 6,
    kWin_MDIFrame = 7,
    kWin_MDIDocument = 8,
    kWin_DocumentSeamless = 12,
};

using WindowFeatures = Flags<struct WindowFeaturesTag>;
// Single bits, in contrast to the kinds with the same prefix: kWin_CanClose | kWin_CanMove is 0x3,
// the number of kWin_Dialog.
inline constexpr WindowFeatures kWin_CanClose{0x1};
inline constexpr WindowFeatures kWin_CanMove{0x2};
inline constexpr WindowFeatures kWin_CanSize{0x4};
inline constexpr WindowFeatures kWin_HasSizeBox{0x8};
inline constexpr WindowFeatures kWin_LiveResize{0x10};
inline constexpr WindowFeatures kWin_CanZoom{0x20};
inline constexpr WindowFeatures kWin_CanCollapse{0x40};
inline constexpr WindowFeatures kWin_CanTarget{0x80};
inline constexpr WindowFeatures kWin_CanBullseye{0x100};
inline constexpr WindowFeatures kWin_CanTabStop{0x200};
inline constexpr WindowFeatures kWin_OpenHidden{0x400};
inline constexpr WindowFeatures kWin_AutoDelete{0x800};
inline constexpr WindowFeatures kWin_DisableOwner{0x1000};
inline constexpr WindowFeatures kWin_DropFiles{0x2000};
inline constexpr WindowFeatures kWin_ResolutionIndependent{0x4000};
inline constexpr WindowFeatures kWin_NoFeatures{};

// Another name for the same bit, so a window cannot have one without the other.
inline constexpr WindowFeatures kWin_CanMaximize = kWin_CanZoom;
inline constexpr WindowFeatures kWin_CanMinimize = kWin_CanCollapse;
// The seven bits from 0x1 to 0x40, together 0x7F. Targeting and the options from kWin_OpenHidden
// on are left out in spite of the name.
inline constexpr WindowFeatures kWin_AllFeatures =
    kWin_CanClose | kWin_CanMove | kWin_CanSize | kWin_HasSizeBox | kWin_LiveResize | kWin_CanZoom | kWin_CanCollapse;
// Adds up to 0x80 | 0x100 | 0x200 = 0x380 and shares no bit with kWin_AllFeatures.
inline constexpr WindowFeatures kWin_AllTargeting = kWin_CanTarget | kWin_CanBullseye | kWin_CanTabStop;

// Zero is a separate default, distinct from asking for the normal state.
enum WindowState : std::int32_t {
    kWinState_Default = 0,
    kWinState_Normal = 1,
    kWinState_Minimized = 2,
    kWinState_Maximized = 3,
    /// By the framework, not by the system. Layout text has no name for it.
    kWinState_Zoomed = 4,
};

// Zero, the value of an unset choice, is the main monitor.
enum MonitorChoice : std::int32_t {
    kMonitor_Main = 0,
    kMonitor_Big = 1,
    kMonitor_Small = 2,
    kMonitor_Deep = 3,
    kMonitor_Shallow = 4,
    kMonitor_Tall = 5,
    kMonitor_Short = 6,
    kMonitor_Wide = 7,
    kMonitor_Thin = 8,
};

}  // namespace Orvix
