#pragma once

#include "controls/drawn_buttons/icon_button.h"
#include "panes/menus/menu_popup.h"

namespace Orvix {

class CMenu;

/// An icon button with a drop-down arrow that pops up a menu when pressed; by default the menu's top-left corner
/// opens at the button's bottom-left corner. The menu asks the button, and so its supervisors, about its items, and
/// sends its commands there. A button wider than tall shows its icon beside the arrow, any other the arrow alone.
/// The menu is attached in code and stays its owner's.
class CIconButtonDropDown : public CIconButton {
public:
    /// Reads "popup_pos_x", "popup_pos_y", "menu_pos_x", "menu_pos_y", "arrow" and "arrow_dbg" besides what every
    /// icon button reads.
    CIconButtonDropDown(CView& parent, const CViewBuildContext& context);

    CMenu* GetMenu() const { return fMenu; }
    /// Null for none. Repaints when it changes.
    virtual void SetMenu(CMenu* menu);
    virtual void SetPopupPlacement(const PopupPlacement& placement) { fPlacement = placement; }
    const PopupPlacement& GetPopupPlacement() const { return fPlacement; }
    /// Takes only the pressed and rollover flags, and repaints the button when they changed.
    virtual void SetFlags(ButtonFlags flags, Repaint when);
    /// The anchor point in the rectangle; the menu's fractions are the placement's.
    virtual IntPoint GetPopupPoint(const IntRect& rect) const { return fPlacement.GetAnchor(rect); }
    /// The drawing tools' arrow when none was given; the alternate one when the process asks for it.
    const CStateImageSetRef& GetCurrentArrow(bool wide) const;

    /// The width of the arrow's column beside the icon.
    static constexpr int kArrowColumnWidth = 12;

protected:
    void DrawButtonContent(CSystemPort& port, const IntRect& content) override;
    /// Pops up the menu, unless this press closed it.
    void OnPrimaryDown(const CMouseEventInfo& event) override;

private:
    CMenu* fMenu = nullptr;
    PopupPlacement fPlacement;
    CStateImageSetRef fArrow;
    CStateImageSetRef fAlternateArrow;
};

}  // namespace Orvix
