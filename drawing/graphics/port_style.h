#pragma once

#include "drawing/ports/graphics_port.h"
#include "drawing/theme/visual_style.h"

namespace Orvix {

/// The class of the visual style for drawing into a port. Not open where the classic look applies, as it does in
/// every port that belongs to no window.
inline CVisualStyle OpenPortStyle(const CGraphicsPort& port, const wchar_t* classList) {
    const HWND window = port.GetThemeWindow();
    return window ? CVisualStyle::Open(window, classList) : CVisualStyle{};
}

}  // namespace Orvix
