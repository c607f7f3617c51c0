// How the process finds the window that a mouse event is for.
#include "core/process/interface_hooks.h"
#include "core/process/process.h"

namespace Orvix {
namespace {

using MouseState = IMouseWindow::MouseState;

void RouteButton(const CMouseEventInfo& event, void (IMouseWindow::*hook)(const CMouseEventInfo&)) {
    IInterfaceHooks* const hooks = GetInterfaceHooks();
    IMouseWindow* const window = hooks ? hooks->FindWindowAt(event.fPoint) : nullptr;
    if (!window) return;
    const MouseState state = window->GetMouseState();
    if (state == MouseState::Accepting || state == MouseState::DraggedOver) (window->*hook)(event);
}

}  // namespace

void CProcess::RouteMouseMove(const CEventInfo& event) const {
    IInterfaceHooks* const hooks = GetInterfaceHooks();
    if (!hooks) return;

    IMouseWindow* const window = fAppActive ? hooks->FindWindowAt(event.fPoint) : nullptr;
    const bool overContent = window && window->ContentContainsScreenPoint(FloorToIntPoint(event.fPoint));
    switch (overContent ? window->GetMouseState() : MouseState::Inactive) {
        case MouseState::Inactive: hooks->ClearMouseView(); break;
        case MouseState::Refusing: hooks->SetArrowCursor(); break;
        case MouseState::DraggedOver: break;
        case MouseState::Accepting: window->OnRoutedMouseMove(event); break;
    }
}

void CProcess::RouteMouseDown(const CMouseEventInfo& event) const {
    RouteButton(event, &IMouseWindow::OnRoutedMouseDown);
}

void CProcess::RouteMouseUp(const CMouseEventInfo& event) const {
    RouteButton(event, &IMouseWindow::OnRoutedMouseUp);
}

void CProcess::RouteMouseContext(const CMouseEventInfo& event) const {
    RouteButton(event, &IMouseWindow::OnRoutedMouseContext);
}

}  // namespace Orvix
