/*
 * Draws a pop-up as a classic bevel chosen by state, then places a small arrow over its centre.
 * The bevel must come first, as it fills the area beneath the arrow.
 */
#include "drawing/graphics/popup_graphic.h"

#include "drawing/graphics/bevel.h"
#include "drawing/tools/draw_tools.h"

namespace Orvix {
namespace {

constexpr Bevel kPressed{LookPaint::Black, LookPaint::Shadow, LookPaint::Shadow, LookPaint::Face};

Bevel GetBevel(ImageState state) {
    switch (state) {
        case ImageState::Pressed: return kPressed;
        case ImageState::Inactive:
        case ImageState::Disabled:
        case ImageState::DisabledInactive: return kBevel_Dimmed;
        // Rollover ends here too, so it looks like normal.
        default: return kBevel_Raised;
    }
}

LookImageSet GetArrow(ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Up: return LookImageSet::PopupUpArrowSm;
        case ArrowDirection::Right: return LookImageSet::PopupRtArrowSm;
        case ArrowDirection::Left: return LookImageSet::PopupLfArrowSm;
        default: return LookImageSet::PopupDnArrowSm;
    }
}

}  // namespace

void CPopupGraphic::Draw(CSystemPort& port) const {
    GetBevel(fState).Draw(port, fRect);
    port.DrawImageAt(TheDrawTools()->GetImages(GetArrow(fDirection)).GetNormalImage(), GetArrowCenter(),
                     kAnchor_Center);
}

IntPoint CPopupGraphic::GetArrowCenter() const {
    // Subtracting 1 picks the pixel before the middle of an even extent: 20 gives 9, while 21
    // gives 10.
    IntPoint center = fRect.GetTopLeft() + IntPoint{(fRect.GetWidth() - 1) / 2, (fRect.GetHeight() - 1) / 2};
    if (fDirection == ArrowDirection::Right) ++center.x;
    // The shifts add up: a pressed right arrow moves by 2 across and 1 down.
    if (fState == ImageState::Pressed) center += {1, 1};
    return center;
}

}  // namespace Orvix
