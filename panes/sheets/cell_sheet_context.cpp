// The context menu of a cell sheet, and of its cells.
#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "core/input/event_info.h"
#include "panes/menus/menu.h"
#include "panes/sheets/cell_sheet.h"

namespace Orvix {
namespace {

/// Where the menu's top-left corner lies from the press: a little to the right, clear of the pointer.
constexpr RealPoint kMenuOffset{4, 0};

}  // namespace

void CCellSheet::PopUpContextMenu(const CMouseEventInfo& event, CMenu& menu, std::int32_t index) {
    CMouseEventInfo press = event;
    press.fPoint = LocalToGlobal(event.fPoint) + kMenuOffset;

    const WeakRef self{this};
    fContextCell = index;
    InvalidateCell(index, Repaint::Now);
    // The cell stops being the context cell however the menu ends, a command that throws included.
    const ScopeExit restore{[this, self, index] {
        if (!self) return;
        fContextCell = -1;
        RunGuarded([&] { InvalidateCell(index, Repaint::Now); });
    }};
    menu.TrackPopup(this, press, 0, 0);
}

}  // namespace Orvix
