// What a window's kind and the features that it asks for come to.
#pragma once

#include "core/platform/win32.h"
#include "layout/vocabulary/window_constants.h"

namespace Orvix {

// The kinds that layout text has no name for.
inline constexpr WindowKind kWin_Layered{9};
inline constexpr WindowKind kWin_BareTool{10};
inline constexpr WindowKind kWin_TopmostPalette{11};
inline constexpr WindowKind kWin_Child{13};
inline constexpr WindowKind kWin_Bare{14};

/// The native styles with which a window is created, and what it is then allowed.
struct WindowStyle {
    DWORD fStyle = 0;
    DWORD fExtendedStyle = 0;
    /// Those asked for, less what the kind forbids, with what it insists on.
    WindowFeatures fFeatures;
    bool fModal = false;
};

/// An unknown kind gets no style, and the features that it asked for.
WindowStyle GetWindowStyle(WindowKind kind, WindowFeatures features);

}  // namespace Orvix
