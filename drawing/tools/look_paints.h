#pragma once

#include "drawing/values/fill.h"
#include "drawing/values/pen.h"

#include <cstddef>

namespace Orvix {

/// The paints of the look. Each comes as a colour, as a fill and as a pen of one pixel.
enum class LookPaint {
    // The system's colours.
    Face,
    Window,
    AppWorkspace,
    DarkShadow,
    Shadow,
    Light,
    Highlight,
    Text,
    SelectedText,
    DisabledText,
    Selection,

    // The same on every system.
    Black,
    White,
    TabBorder,
    Invert,
    InvertChecker,  ///< Inverts every other pixel.

    /// Of dialogs, buttons and frames.
    Background = Face,
};

inline constexpr std::size_t kLookPaintCount = static_cast<std::size_t>(LookPaint::InvertChecker) + 1;

/// From the system's colours as they are now.
CColor MakeLookColor(LookPaint paint);
// With the paint's pattern and transfer mode.
CFill MakeLookFill(LookPaint paint, CColor color);
CPen MakeLookPen(LookPaint paint, CColor color);

}  // namespace Orvix
