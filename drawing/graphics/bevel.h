#pragma once

#include "drawing/ports/system_port.h"
#include "drawing/tools/look_paints.h"

namespace Orvix {

/// The classic face of a button, from the outside in: a ring of one pixel, a ring in two tones, and the rest.
struct Bevel {
    LookPaint outline;
    LookPaint topLeft;
    LookPaint bottomRight;
    LookPaint inside;
    CornerRule corners = CornerRule::TopLeftOver;

    void Draw(CSystemPort& port, const IntRect& rect) const;
};

// The faces of a button that shows its outline at all times.
inline constexpr Bevel kBevel_Raised{LookPaint::Black, LookPaint::Highlight, LookPaint::Shadow, LookPaint::Face};
inline constexpr Bevel kBevel_Dimmed{LookPaint::Shadow, LookPaint::Face, LookPaint::Face, LookPaint::Face};

}  // namespace Orvix
