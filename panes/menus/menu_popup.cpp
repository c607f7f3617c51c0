/*
 * Opens a menu from a pane on either mouse button and shows the pane pressed meanwhile. The
 * pointer hooks and OpenMenu pass their state changes through SetState, which repaints only on a
 * real change. A press is moved to the placement's anchor in global coordinates and handed to the
 * attached menu, with this pane as its messenger. SetMenu has to come first, since without a menu
 * a press does nothing.
 */
#include "panes/menus/menu_popup.h"

#include "core/base/scope_exit.h"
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

}  // namespace

IntPoint PopupPlacement::GetAnchor(const IntRect& rect) const {
    // With the default fractions 0 and 1, a rectangle from (10, 0) to (110, 20) gives (10, 20),
    // its bottom-left corner.
    return TruncToIntPoint(
        {rect.left + (rect.right - rect.left) * popupX, rect.top + (rect.bottom - rect.top) * popupY});
}

CMenuPopup::CMenuPopup(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context), fPlacement(ReadPlacement(context)) {}

CMenuPopup::CMenuPopup(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id)
    : CPane(parent, frame, options, binding, id) {}

void CMenuPopup::SetMenu(CMenu* menu) {
    if (menu == fMenu) return;
    fMenu = menu;
    RedrawOwn(Repaint::Later);
}

void CMenuPopup::SetState(MenuPopupState state, Repaint when) {
    state = state & (kPopup_Pressed | kPopup_Over);
    if (state == fState) return;
    fState = state;
    if (IsVisible()) RedrawOwnRegion(GetRedrawRegion(), when);
}

bool CMenuPopup::HitTestPoint(RealPoint point) const {
    return GetRedrawRegion().ContainsPoint(FloorToIntPoint(point));
}

void CMenuPopup::OnMouseEnter(const CEventInfo& /*event*/) {
    SetState(fState | kPopup_Over, Repaint::Now);
}

void CMenuPopup::OnMouseMoved(const CEventInfo& /*event*/) {
    // OpenMenu drops the over bit when the menu closes, so a move must set it again; repeated
    // moves cost nothing, as SetState returns early.
    SetState(fState | kPopup_Over, Repaint::Now);
}

void CMenuPopup::OnMouseLeave() {
    SetState(fState.Without(kPopup_Over), Repaint::Now);
}

void CMenuPopup::OnPrimaryDown(const CMouseEventInfo& event) {
    OpenMenu(event);
}

void CMenuPopup::OnContextDown(const CMouseEventInfo& event) {
    OpenMenu(event);
}

void CMenuPopup::OpenMenu(const CMouseEventInfo& event) {
    if (!fMenu || !IsActive() || !IsEnabled() || fMenu->ClosedSince(event.fTime)) return;

    CMouseEventInfo atAnchor = event;
    atAnchor.fPoint = RealPointFromInt(LocalToGlobalPoint(GetMenuPlacement(GetBounds())));
    const MenuPopupState before = fState;
    SetState(before | kPopup_Pressed, Repaint::Now);
    // The command may delete the pane.
    const WeakRef<CMessenger> self{this};
    // From state 0x4 the pane goes to 0x6 while the menu is up and ends at 0x0.
    const ScopeExit restore{[&]() noexcept {
        if (self) SetState(before.Without(kPopup_Over), Repaint::Now);
    }};
    fMenu->TrackPopup(this, atAnchor, fPlacement.menuX, fPlacement.menuY);
}

}  // namespace Orvix
