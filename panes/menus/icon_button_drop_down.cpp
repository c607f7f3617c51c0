#include "panes/menus/icon_button_drop_down.h"

#include "core/base/scope_exit.h"
#include "core/process/process.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"
#include "panes/menus/menu.h"

namespace Orvix {
namespace {

PopupPlacement ReadPlacement(const CViewBuildContext& context) {
    const PopupPlacement defaults;
    return {ReadPopupPosX(context, defaults.popupX), ReadPopupPosY(context, defaults.popupY),
            ReadMenuPosX(context, defaults.menuX), ReadMenuPosY(context, defaults.menuY)};
}

IntPoint CenterOf(const IntRect& rect) {
    return TruncToIntPoint({rect.left + rect.GetWidth() * 0.5, rect.top + rect.GetHeight() * 0.5});
}

}  // namespace

CIconButtonDropDown::CIconButtonDropDown(CView& parent, const CViewBuildContext& context)
    : CIconButton(parent, context),
      fPlacement(ReadPlacement(context)),
      fArrow(context.GetStateImages("arrow")),
      fAlternateArrow(context.GetStateImages("arrow_dbg")) {}

void CIconButtonDropDown::SetMenu(CMenu* menu) {
    if (menu == fMenu) return;
    fMenu = menu;
    RedrawOwn(Repaint::Later);
}

void CIconButtonDropDown::SetFlags(ButtonFlags flags, Repaint when) {
    ButtonFlags kept = GetFlags();
    kept.Set(kButton_Pressed, flags.Has(kButton_Pressed));
    kept.Set(kButton_Rollover, flags.Has(kButton_Rollover));
    SetValueAndFlags(GetValue(), kept, when);
}

const CStateImageSetRef& CIconButtonDropDown::GetCurrentArrow(bool wide) const {
    if (fArrow.IsEmpty()) {
        return TheDrawTools()->GetImages(wide ? LookImageSet::PopupDnArrowMd : LookImageSet::PopupDnArrowLg);
    }
    const CProcess* const process = CurrentProcess();
    const bool wantsAlternate = process && process->GetResolutionFactor() < kAlternateIconFactor;
    return wantsAlternate ? fAlternateArrow : fArrow;
}

void CIconButtonDropDown::DrawButtonContent(CSystemPort& port, const IntRect& content) {
    ImageConditions conditions = GetImageConditions();
    conditions.rollover = conditions.rollover || GetValue() == kOn;
    const bool wide = content.GetWidth() > content.GetHeight();
    if (!wide) {
        port.DrawImageAt(GetCurrentArrow(false).GetImageForState(conditions), CenterOf(content), kAnchor_Center);
        return;
    }
    IntRect iconRect = content;
    iconRect.right -= kArrowColumnWidth;
    port.DrawImageAt(GetCurrentIcon().GetImageForState(conditions), CenterOf(iconRect) + GetIconOffset(),
                     kAnchor_Center);
    const IntPoint arrowCenter{content.right - kArrowColumnWidth / 2, CenterOf(content).y};
    port.DrawImageAt(GetCurrentArrow(true).GetImageForState(conditions), arrowCenter, kAnchor_Center);
}

void CIconButtonDropDown::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!fMenu || !IsActive() || !IsEnabled() || fMenu->ClosedSince(event.fTime)) return;

    CMouseEventInfo atAnchor = event;
    atAnchor.fPoint = RealPointFromInt(LocalToGlobalPoint(GetPopupPoint(GetBounds())));
    const ButtonFlags before = GetFlags();
    SetFlags(before | kButton_Pressed, Repaint::Now);
    // The command may delete the button.
    const WeakRef<CMessenger> self{this};
    const ScopeExit restore{[&]() noexcept {
        if (self) SetFlags(before.Without(kButton_Rollover), Repaint::Now);
    }};
    fMenu->TrackPopup(this, atAnchor, fPlacement.menuX, fPlacement.menuY);
}

}  // namespace Orvix
