/*
 * Draws the plain button look and holds the logic that derived looks reuse. The state is reduced
 * to a pose, and pose and value choose a face. A face carries both a theme state and a classic
 * bevel, so one choice serves either way of drawing. Sizes come from virtual metrics, so an
 * override changes the minimum size as well as the margins.
 */
#include "drawing/graphics/button_graphic.h"

#include "drawing/graphics/bevel.h"
#include "drawing/graphics/port_style.h"
#include "drawing/tools/draw_tools.h"

namespace Orvix {
namespace {

// A face refers to its bevel without copying it, so bevels must outlive the face, as these
// constants do.
constexpr Bevel kFlat{LookPaint::Background, LookPaint::Background, LookPaint::Background, LookPaint::Background};
constexpr Bevel kSunken{LookPaint::Background, LookPaint::Black, LookPaint::Shadow, LookPaint::Window};
constexpr Bevel kHotOff{LookPaint::Background, LookPaint::Highlight, LookPaint::DarkShadow, LookPaint::Face,
                        CornerRule::BottomRightOver};
constexpr Bevel kHotOn{LookPaint::Background, LookPaint::Black, LookPaint::Shadow, LookPaint::Face};
constexpr Bevel kInactiveOn{LookPaint::Background, LookPaint::Shadow, LookPaint::Shadow, LookPaint::Face};

}  // namespace

void CButtonGraphic::Draw(CSystemPort& port) const {
    const Face face = GetFace();
    if (const CVisualStyle style = OpenPortStyle(port, VSCLASS_TOOLBAR); style.IsOpen()) {
        port.FillRectWith(fRect, TheDrawTools()->GetBackgroundFill());
        style.DrawBackground(port.ResetDrawingState(), TP_BUTTON, face.themeState, fRect);
    } else {
        face.classic.Draw(port, fRect);
    }
}

CButtonGraphic::Pose CButtonGraphic::GetPose() const {
    switch (fState) {
        case ImageState::Pressed: return Pose::Pressed;
        case ImageState::Rollover: return Pose::Hot;
        case ImageState::Inactive:
        case ImageState::Disabled:
        case ImageState::DisabledInactive: return Pose::Inactive;
        default: return Pose::Normal;
    }
}

CButtonGraphic::Face CButtonGraphic::GetPlainFace(Pose pose, bool on) {
    switch (pose) {
        // Pressed hides the value: on and off look the same while the button is held.
        case Pose::Pressed: return {TS_PRESSED, kSunken};
        case Pose::Hot: return on ? Face{TS_HOTCHECKED, kHotOn} : Face{TS_HOT, kHotOff};
        case Pose::Inactive: return {TS_DISABLED, on ? kInactiveOn : kFlat};
        default: return on ? Face{TS_CHECKED, kSunken} : Face{TS_NORMAL, kFlat};
    }
}

CButtonGraphic::Metrics CButtonGraphic::GetMetrics() const {
    return {.margins = {2, 2, 2, 3}, .contentMinimum = {22, 18}};
}

IntPoint CButtonGraphic::GetMinimumSize() const {
    const auto [margins, contentMinimum] = GetMetrics();
    // The plain metrics give 22 + 2 + 2 by 18 + 2 + 3, so 26 by 23.
    return margins.GetOuter(IntRect::At({}, contentMinimum)).GetSize();
}

}  // namespace Orvix
