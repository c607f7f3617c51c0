// A window as the process's mouse routing sees it.
#include "windows/desktop/desktop.h"
#include "windows/window/window.h"

namespace Orvix {

// The order decides: an inactive window reports Inactive whether or not it accepts the mouse or is
// being dragged over.
IMouseWindow::MouseState CWindow::GetMouseState() const {
    if (!IsActive()) return MouseState::Inactive;
    if (!AcceptsMouse()) return MouseState::Refusing;
    return TheDesktop().GetDragWindow() == this ? MouseState::DraggedOver : MouseState::Accepting;
}

bool CWindow::ContentContainsScreenPoint(IntPoint point) const {
    return GetBounds().Contains(GlobalToLocalPoint(point));
}

void CWindow::OnRoutedMouseMove(const CEventInfo& event) {
    // The event is const, so a copy carries the point converted to local coordinates.
    CEventInfo local = event;
    local.fPoint = GlobalToLocal(event.fPoint);
    DispatchMouseMoved(local);
}

}  // namespace Orvix
