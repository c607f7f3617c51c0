/*
 * Supplies the looks that depart from the plain one by overriding its metrics, face, content
 * rectangle, transparency or whole drawing. Where a look keeps the inherited Draw, the base class
 * still chooses between theme and classic bevel.
 */
#include "drawing/graphics/button_looks.h"

#include "drawing/graphics/bevel.h"
#include "drawing/theme/visual_style.h"
#include "drawing/tools/draw_tools.h"

namespace Orvix {
namespace {

constexpr IntPoint kPressedShift{1, 1};
constexpr Bevel kPushedIn{LookPaint::Black, LookPaint::DarkShadow, LookPaint::Shadow, LookPaint::Shadow};

/// The chevrons come in two sizes, one for each look of the system.
struct Chevrons {
    LookImageSet down;
    LookImageSet up;
    IntPoint contentMinimum;
};

// Asked anew for each drawing and each measurement, so that the image and the minimum size follow
// the same look of the system.
Chevrons GetChevrons() {
    if (UseClassicLook()) return {LookImageSet::DiscloseChevronDown, LookImageSet::DiscloseChevronUp, {15, 14}};
    return {LookImageSet::DiscloseChevronXPDown, LookImageSet::DiscloseChevronXPUp, {16, 17}};
}

}  // namespace

IntRect CToolButtonGraphic::GetContentRect() const {
    const IntRect content = CButtonGraphic::GetContentRect();
    // Only the position moves: content that starts at 2, 2 starts at 3, 3 while pressed.
    return GetPose() == Pose::Pressed ? content.OffsetBy(kPressedShift) : content;
}

CButtonGraphic::Metrics CToolButtonGraphic::GetMetrics() const {
    return {.margins = Insets::Uniform(2), .contentMinimum = {23, 19}};
}

CButtonGraphic::Face CBevelButtonGraphic::GetFace() const {
    switch (GetPose()) {
        case Pose::Pressed: return {TS_PRESSED, kPushedIn};
        // Inactive shares its theme state with the raised face, so only the classic bevel dims.
        case Pose::Inactive: return {TS_HOT, kBevel_Dimmed};
        default: return IsOn() ? Face{TS_HOTCHECKED, kPushedIn} : Face{TS_HOT, kBevel_Raised};
    }
}

bool CDisclosureButtonGraphic::IsTransparent() const {
    return IsVisualStyleActive();
}

void CDisclosureButtonGraphic::Draw(CSystemPort& port) const {
    // With a visual style the parent shows through, and the inherited face would cover it.
    if (!IsTransparent()) CButtonGraphic::Draw(port);

    const Chevrons chevrons = GetChevrons();
    const CStateImageSetRef& images = TheDrawTools()->GetImages(IsOn() ? chevrons.up : chevrons.down);
    port.DrawImage(images.GetImageByIndex(GetState()), GetRect());
}

CButtonGraphic::Metrics CDisclosureButtonGraphic::GetMetrics() const {
    return {.margins = Insets::Uniform(1), .contentMinimum = GetChevrons().contentMinimum};
}

CButtonGraphic::Metrics CEmptyButtonGraphic::GetMetrics() const {
    return {.margins = Insets::Uniform(2), .contentMinimum = {22, 18}};
}

}  // namespace Orvix
