#include "panes/menus/flyout_popup.h"

#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"

namespace Orvix {
namespace {

constexpr IntPoint kSmallFlyoutSize{14, 7};
constexpr IntPoint kFlyoutSize{18, 13};

}  // namespace

CFlyoutPopup::CFlyoutPopup(CView& parent, const CViewBuildContext& context)
    : CMenuPopup(parent, context), fSize(ReadControlSize(context, kControlSize_Normal)) {}

CFlyoutPopup::CFlyoutPopup(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                           ControlSize size)
    : CMenuPopup(parent, frame, options, binding, id), fSize(size) {}

void CFlyoutPopup::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const IntPoint size = GetNaturalSize(ReadControlSize(context, kControlSize_Normal));
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(size.x);
    attributes.height = attributes.height.value_or(size.y);
    CMenuPopup::MeasureForLayout(root, context);
}

IntPoint CFlyoutPopup::GetNaturalSize(ControlSize size) {
    return size == kControlSize_Small ? kSmallFlyoutSize : kFlyoutSize;
}

ImageState CFlyoutPopup::GetImageState() const {
    return ImageConditions{.enabled = GetMenu() && IsEnabled(),
                           .active = IsActive(),
                           .pressed = GetState().Has(kPopup_Pressed),
                           .rollover = GetState().Has(kPopup_Over)}
        .GetState();
}

void CFlyoutPopup::OnDraw(const CDrawArea& area) {
    DrawUnderlay(area);
    area.GetPort().Draw(CFlyoutGraphic{GetBounds(), GetImageState(), fSize});
}

void CFlyoutGraphic::Draw(CSystemPort& port) const {
    CDrawTools& tools = *TheDrawTools();
    const CStateImageSetRef& images =
        fSize == kControlSize_Small ? tools.GetIconTabFlyoutImages() : tools.GetKIXFlyoutImages();
    port.DrawImage(images.GetImageByIndex(fState), fRect);
}

}  // namespace Orvix
