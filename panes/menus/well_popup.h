#pragma once

#include "controls/drawn_buttons/custom_button.h"
#include "panes/menus/menu_popup.h"
#include "windows/tracking/tracker.h"

namespace Orvix {

class CMenu;

/// A drawn control shaped like a drop-down field: a well, which a subclass fills (white here), and a drop-down arrow
/// at its right end. Pressing the well clicks it as a push button does, with a command of the pane's id; pressing the
/// arrow pops up the menu, placed as an icon button's drop-down menu is. The menu is attached in code and stays its
/// owner's.
class CWellPopup : public CPane {
public:
    /// The pane's properties, and "popup_pos_x", "popup_pos_y", "menu_pos_x" and "menu_pos_y".
    CWellPopup(CView& parent, const CViewBuildContext& context);

    CMenu* GetMenu() const { return fMenu; }
    /// Null for none. Repaints when it changes.
    virtual void SetMenu(CMenu* menu);
    virtual void SetPopupPlacement(const PopupPlacement& placement) { fPlacement = placement; }
    const PopupPlacement& GetPopupPlacement() const { return fPlacement; }

    // Where the parts lie, in local coordinates.
    virtual IntRect GetWellArea() const;
    virtual IntRect GetWellInterior() const;
    virtual IntRect GetArrowArea() const;
    virtual CRegion GetFrameRegion() const { return CRegion{GetBounds()}; }
    virtual CRegion GetArrowRegion() const { return CRegion{GetArrowArea()}; }
    virtual CRegion GetWellInteriorRegion() const { return CRegion{GetWellInterior()}; }
    // Each of a local point, rounded down.
    virtual bool HitFrame(RealPoint point) const;
    virtual bool HitArrow(RealPoint point) const;
    virtual bool HitWellInterior(RealPoint point) const;

    ButtonFlags GetFlags() const { return fFlags; }
    /// Takes only the pressed and rollover flags, and repaints the pane when they changed.
    virtual void SetFlags(ButtonFlags flags, Repaint when);

    /// Sends the command, with the modifier keys and time of what caused it.
    virtual void Clicked(CModifierKeys modifiers, double time);
    /// Shows the well pressed for a moment, then clicks it. False when the pane cannot be used just now.
    virtual bool Press();
    /// The anchor point in the rectangle; the menu's fractions are the placement's.
    virtual IntPoint GetPopupPoint(const IntRect& rect) const { return fPlacement.GetAnchor(rect); }

protected:
    /// What the well shows, in its interior.
    virtual void DrawWell(const CDrawArea& area, const IntRect& rect);

    void OnDraw(const CDrawArea& area) override;
    // Each follows a press of the well, or pops up the menu from the arrow.
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnContextDown(const CMouseEventInfo& event) override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseLeave() override;

private:
    friend class CWellPopupTracker;

    void HandlePress(const CMouseEventInfo& event);
    void PopUpMenu(const CMouseEventInfo& event);
    /// Every flag, the tracked one too.
    void StoreFlags(ButtonFlags flags, Repaint when);
    bool DrawStyled(CSystemPort& port, const IntRect& frame, bool live) const;
    void DrawClassic(CSystemPort& port, const IntRect& frame, bool live) const;

    CMenu* fMenu = nullptr;
    ButtonFlags fFlags;
    PopupPlacement fPlacement;
};

/// Follows a press of a well: it looks pressed while the pointer is over its interior, and clicks once when released
/// there, with the modifier keys and time of the release. Released elsewhere, or cancelled, it does nothing.
class CWellPopupTracker final : public CTracker {
public:
    explicit CWellPopupTracker(CWellPopup& well) : CTracker(well, {}), fWell(well) {}

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool cancelled) override;

private:
    // The tracker calls no hook once the pane has gone.
    CWellPopup& fWell;
};

}  // namespace Orvix
