/*
 * Draws a field with a well and an arrow, and sends a press to one of two paths. A press in the
 * well's interior runs a CWellPopupTracker, which ends in Clicked and so in a command passed up; a
 * press on the arrow opens the attached menu at the placement's anchor. Both paths, and the
 * pointer hooks, show themselves through the shared flags, and StoreFlags is where a change turns
 * into a repaint. Drawing reads the same flags, trying the styled field first and the classic look
 * if that fails.
 */
#include "panes/menus/well_popup.h"

#include "controls/drawn_buttons/button_press.h"
#include "core/base/scope_exit.h"
#include "core/messages/command_message.h"
#include "drawing/graphics/popup_graphic.h"
#include "drawing/ports/system_port.h"
#include "drawing/theme/styled_drop_down_field.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"
#include "panes/menus/menu.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

/// What the arrow's end takes off the well, and how far the arrow reaches into it.
constexpr std::int32_t kWellEnd = 17;
constexpr std::int32_t kArrowWidth = 19;
// In bounds 100 wide, the well area runs from 0 to 83, its interior from 2 to 81, and the arrow
// from 81 to 100. Interior and arrow thus meet without overlapping; changing one of these three
// numbers alone breaks that.
constexpr std::int32_t kWellInset = 2;
constexpr ArrowDirection kArrowKind{2};

// The flags the drawing depends on; a change in other flags, such as the tracked one, needs no
// repaint.
constexpr ButtonFlags kShownFlags = kButton_Pressed | kButton_Rollover;

PopupPlacement ReadPlacement(const CViewBuildContext& context) {
    const PopupPlacement defaults;
    return {ReadPopupPosX(context, defaults.popupX), ReadPopupPosY(context, defaults.popupY),
            ReadMenuPosX(context, defaults.menuX), ReadMenuPosY(context, defaults.menuY)};
}

}  // namespace

CWellPopup::CWellPopup(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context), fPlacement(ReadPlacement(context)) {}

void CWellPopup::SetMenu(CMenu* menu) {
    if (menu == fMenu) return;
    fMenu = menu;
    RedrawOwn(Repaint::Later);
}

// ---- Geometry ----

IntRect CWellPopup::GetWellArea() const {
    const IntRect r = GetBounds();
    return {r.left, r.top, r.right - kWellEnd, r.bottom};
}

IntRect CWellPopup::GetWellInterior() const {
    return GetWellArea().InsetBy(kWellInset, kWellInset);
}

IntRect CWellPopup::GetArrowArea() const {
    const IntRect r = GetBounds();
    return {r.right - kArrowWidth, r.top, r.right, r.bottom};
}

bool CWellPopup::HitFrame(RealPoint point) const {
    // Rounding down keeps a point at -0.5 outside, as -1, where truncation would move it to 0 and
    // inside.
    return GetFrameRegion().ContainsPoint(FloorToIntPoint(point));
}

bool CWellPopup::HitArrow(RealPoint point) const {
    return GetArrowRegion().ContainsPoint(FloorToIntPoint(point));
}

bool CWellPopup::HitWellInterior(RealPoint point) const {
    return GetWellInteriorRegion().ContainsPoint(FloorToIntPoint(point));
}

// ---- State and the click ----

void CWellPopup::SetFlags(ButtonFlags flags, Repaint when) {
    // Starts from the current flags so that the tracked flag survives a caller that passes only
    // the shown ones.
    ButtonFlags kept = fFlags;
    kept.Set(kButton_Pressed, flags.Has(kButton_Pressed));
    kept.Set(kButton_Rollover, flags.Has(kButton_Rollover));
    StoreFlags(kept, when);
}

void CWellPopup::StoreFlags(ButtonFlags flags, Repaint when) {
    // Has to be worked out before the new flags are stored, or there would be nothing left to
    // compare with.
    const bool shownChanged = (flags & kShownFlags) != (fFlags & kShownFlags);
    fFlags = flags & kButton_AllFlags;
    if (shownChanged && IsVisible()) RedrawOwn(when);
}

void CWellPopup::Clicked(CModifierKeys modifiers, double time) {
    // Paints what is still pending, such as the release that TrackEnd leaves for later, before the
    // command runs.
    UpdateVisibleNow();
    PassUpCommand(CCommandMessage{this, modifiers, time, GetId()});
}

bool CWellPopup::Press() {
    if (!IsUsable()) return false;

    const ButtonFlags before = fFlags;
    // The first callback holds the earlier flags by reference, so it must not be called after
    // Press returns. Its "up" call puts back exactly those flags, even if the well already looked
    // pressed.
    PressForAMoment([&](bool down) { StoreFlags(down ? before | kButton_Pressed : before, Repaint::Now); },
                    [&](CModifierKeys modifiers, double time) { Clicked(modifiers, time); });
    return true;
}

// ---- The mouse ----

void CWellPopup::OnPrimaryDown(const CMouseEventInfo& event) {
    HandlePress(event);
}

void CWellPopup::OnContextDown(const CMouseEventInfo& event) {
    HandlePress(event);
}

void CWellPopup::HandlePress(const CMouseEventInfo& event) {
    if (!IsActive() || !IsEnabled()) return;
    // In bounds 100 by 20, a press at (50, 10) clicks the well and one at (90, 10) opens the menu,
    // while (1, 10) lies on the border and does nothing. Without a menu the arrow does nothing
    // either.
    if (HitWellInterior(event.fPoint)) {
        CWellPopupTracker{*this}.Run(event);
    } else if (HitArrow(event.fPoint) && fMenu && !fMenu->ClosedSince(event.fTime)) {
        PopUpMenu(event);
    }
}

void CWellPopup::PopUpMenu(const CMouseEventInfo& event) {
    CMouseEventInfo atAnchor = event;
    // Relies on HandlePress having checked that there is a menu. The event is copied because only
    // its point changes; the time and other fields go to the menu as they came.
    atAnchor.fPoint = RealPointFromInt(LocalToGlobalPoint(GetPopupPoint(GetBounds())));
    const ButtonFlags before = fFlags;
    SetFlags(before | kButton_Pressed, Repaint::Now);
    // The command may delete the pane.
    const WeakRef<CMessenger> self{this};
    // Declared after the weak reference, so it runs while that reference still exists, and it also
    // runs if tracking throws. StoreFlags puts back every earlier flag except rollover.
    const ScopeExit restore{[&]() noexcept {
        if (self) StoreFlags(before.Without(kButton_Rollover), Repaint::Now);
    }};
    fMenu->TrackPopup(this, atAnchor, fPlacement.menuX, fPlacement.menuY);
}

void CWellPopup::OnMouseEnter(const CEventInfo& /*event*/) {
    SetFlags(fFlags | kButton_Rollover, Repaint::Now);
}

void CWellPopup::OnMouseLeave() {
    SetFlags(fFlags.Without(kButton_Rollover), Repaint::Now);
}

// ---- Drawing ----

void CWellPopup::DrawWell(const CDrawArea& area, const IntRect& rect) {
    area.GetPort().FillRectWith(rect, TheDrawTools()->GetSolidWhiteFill());
}

void CWellPopup::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const bool live = IsEnabled() && IsActive();
    const IntRect frame = GetBounds();
    // The background comes first because DrawWell paints over its middle; a subclass's override
    // thus draws on top of either look.
    if (!DrawStyled(port, frame, live)) DrawClassic(port, frame, live);
    DrawWell(area, GetWellInterior());
}

bool CWellPopup::DrawStyled(CSystemPort& port, const IntRect& frame, bool live) const {
    const CWindow* const window = GetWindow();
    // A pane outside a window has no handle to style with, so it falls back to the classic look.
    return window && DrawStyledDropDownField(
                         window->GetWindowHandle(), port, frame,
                         {.live = live, .pressed = fFlags.Has(kButton_Pressed), .hot = fFlags.Has(kButton_Rollover)});
}

void CWellPopup::DrawClassic(CSystemPort& port, const IntRect& frame, bool live) const {
    CDrawTools& tools = *TheDrawTools();
    port.FillRectWith(GetWellInterior(), live ? tools.GetWindowFill() : tools.GetFaceFill());

    ImageState arrowState = fFlags.Has(kButton_Pressed) ? ImageState::Pressed : ImageState::Normal;
    // Comes after the pressed test so that a disabled or inactive pane shows an inactive arrow
    // even while flagged as pressed.
    if (!live) arrowState = ImageState::Inactive;
    const IntRect arrow = GetArrowArea();
    // One unit is left free at the top, right and bottom for the outer ring drawn below; an arrow
    // area of (81, 0) to (100, 20) is drawn from (81, 1) to (99, 19).
    port.Draw(CPopupGraphic{{arrow.left, arrow.top + 1, arrow.right - 1, arrow.bottom - 1}, kArrowKind, arrowState});

    // Two nested rings of 1 fill the border of kWellInset, which is 2, around the interior.
    const Insets ring = Insets::Uniform(1);
    if (live) {
        const CFill& shadow = tools.GetShadowFill();
        const CFill& highlight = tools.GetHighlightFill();
        port.FrameSides(frame, ring, {.left = &shadow, .top = &shadow, .right = &highlight, .bottom = &highlight});
        port.FillFrame(frame.InsetBy(1, 1), ring, tools.GetBlackFill());
    } else {
        port.FillFrame(frame, ring, tools.GetFaceFill());
        port.FillFrame(frame.InsetBy(1, 1), ring, tools.GetShadowFill());
    }
}

// ---- Tracking a press of the well ----

bool CWellPopupTracker::TrackStart() {
    // Goes through StoreFlags because SetFlags would drop the tracked flag.
    fWell.StoreFlags(fWell.GetFlags() | kButton_Tracked | kButton_Pressed, Repaint::Now);
    return true;
}

bool CWellPopupTracker::TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) {
    ButtonFlags flags = fWell.GetFlags();
    // Leaving the interior lifts the pressed look and coming back restores it; StoreFlags repaints
    // only at such crossings.
    flags.Set(kButton_Pressed, fWell.HitWellInterior(GetCurrentEvent().fPoint));
    fWell.StoreFlags(flags, Repaint::Now);
    return true;
}

void CWellPopupTracker::TrackEnd(bool cancelled) {
    const bool inside = fWell.HitWellInterior(GetCurrentEvent().fPoint);
    const ButtonFlags released = fWell.GetFlags().Without(kButton_Tracked | kButton_Pressed);
    // A cancelled press does nothing, as with every drawn button.
    if (cancelled || !inside) return fWell.StoreFlags(released, Repaint::Now);

    // Repainting can wait, as Clicked updates the pane before it sends the command. Clicked stays
    // last because the command may delete the pane.
    fWell.StoreFlags(released, Repaint::Later);
    const CEventInfo& release = GetCurrentEvent();
    fWell.Clicked(release.fModifiers, release.fTime);
}

}  // namespace Orvix
