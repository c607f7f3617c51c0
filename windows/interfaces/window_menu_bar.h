// What a window needs of the menus, which lie above it.
#pragma once

#include "core/geometry/rect.h"
#include "core/input/modifier_keys.h"
#include "core/platform/win32.h"
#include "core/process/menu_bar_interface.h"

namespace Orvix {

class CSystemPort;
class CWindow;

/// A menu bar that a window can show. The window borrows it: the bar calls CWindow::RemoveMenuBar before it goes.
class IWindowMenuBar : public IMenuBar {
public:
    virtual HMENU GetNativeMenu() const = 0;
    /// Tells the bar which window shows it; null for none.
    virtual void SetWindow(CWindow* window) = 0;
    /// The user has picked the native item with this id.
    virtual void ChooseItem(WORD nativeId, CModifierKeys modifiers, double time) = 0;
};

/// What the item data of an owner-drawn native menu item points to.
class IDrawnMenuItem {
public:
    virtual IntPoint MeasureItem(CSystemPort& port, IntPoint usualSize) = 0;
    virtual void DrawItem(CSystemPort& port, const IntRect& rect) = 0;

protected:
    virtual ~IDrawnMenuItem() = default;
};

}  // namespace Orvix
