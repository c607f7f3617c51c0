#pragma once

#include "core/base/flags.h"
#include "windows/views/pane.h"

namespace Orvix {

class CMenu;

/// How a menu pop-up is shown just now.
using MenuPopupState = Flags<struct MenuPopupStateTag>;
inline constexpr MenuPopupState kPopup_Pressed{0x2};
/// The pointer is over the pane.
inline constexpr MenuPopupState kPopup_Over{0x4};

/// Where a pop-up pane opens its menu: a point of its rectangle, and where that point lies on the menu, each as
/// fractions (0 the left or top edge, 1 the right or bottom edge).
struct PopupPlacement {
    double popupX = 0;
    double popupY = 1;
    double menuX = 0;
    double menuY = 0;

    /// The anchor point in the rectangle, truncated.
    IntPoint GetAnchor(const IntRect& rect) const;
};

/// A pane that opens a menu when it is pressed; by default the menu's top-left corner opens at the pane's
/// bottom-left corner. The menu asks the pane, and so its supervisors, about its items, and sends its commands there.
/// The menu is attached in code and stays its owner's.
class CMenuPopup : public CPane {
public:
    /// Reads "popup_pos_x", "popup_pos_y", "menu_pos_x" and "menu_pos_y" besides the pane's own properties.
    CMenuPopup(CView& parent, const CViewBuildContext& context);
    CMenuPopup(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id);

    CMenu* GetMenu() const { return fMenu; }
    /// Null for none. Repaints when it changes.
    virtual void SetMenu(CMenu* menu);
    virtual void SetPlacement(const PopupPlacement& placement) { fPlacement = placement; }
    const PopupPlacement& GetPlacement() const { return fPlacement; }
    virtual MenuPopupState GetState() const { return fState; }
    /// Takes the pressed and over bits, and repaints the pane when they changed and it shows.
    virtual void SetState(MenuPopupState state, Repaint when);
    virtual bool HitTestPoint(RealPoint point) const;
    virtual CRegion GetRedrawRegion() const { return CRegion{GetBounds()}; }
    /// The anchor point in the rectangle; the menu's fractions are the placement's.
    virtual IntPoint GetMenuPlacement(const IntRect& rect) const { return fPlacement.GetAnchor(rect); }

protected:
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    // Each opens the menu, unless this press closed it.
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnContextDown(const CMouseEventInfo& event) override;

private:
    void OpenMenu(const CMouseEventInfo& event);

    CMenu* fMenu = nullptr;
    MenuPopupState fState;
    PopupPlacement fPlacement;
};

}  // namespace Orvix
