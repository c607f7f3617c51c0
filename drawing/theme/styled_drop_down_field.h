#pragma once

#include "core/geometry/rect.h"
#include "core/platform/win32.h"

namespace Orvix {

class CSystemPort;

/// What a drop-down field shows. Disabled outranks pressed, and pressed outranks hot.
struct DropDownFieldState {
    bool live = true;
    bool pressed = false;
    bool hot = false;
};

/// Draws a field with a drop-down button at its right end in the visual style of `window`: an edit box over `frame`,
/// and the combo box's drop-down button inside its right edge. False, with nothing drawn, when the style is off or
/// lacks either class; the caller then draws the classic look.
bool DrawStyledDropDownField(HWND window, CSystemPort& port, const IntRect& frame, DropDownFieldState state);

}  // namespace Orvix
