// How the pointer, the wheel and a drag find their view.
#include "windows/cursors/standard_cursors.h"
#include "windows/tips/tip.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"
#include "windows/window/thread_windows.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

// Weak references, so a view that is destroyed reads as null here and needs no cleanup.
constinit WeakRef<CView> gMouseView;
constinit WeakRef<CView> gDropTargetView;

}  // namespace

// Goes down through the first visible child that covers the point. Disabled children and those
// that refuse the mouse count too, unlike in DispatchMouseMoved. The point is not tested against
// this view, so the caller must know that it lies inside.
CView* CView::HitTest(RealPoint point) {
    for (CPane* child : fChildren) {
        if (child->IsVisible() && child->Covers(point)) return child->HitTest(point - child->GetParentOffsetReal());
    }
    return this;
}

CView* CView::ViewAtScreenPoint(RealPoint screenPoint) {
    CWindow* const window = FindWindowAtScreenPoint(screenPoint);
    if (!window || !window->GetScreenBounds().Contains(FloorToIntPoint(screenPoint))) return nullptr;
    return window->HitTest(window->GlobalToLocal(screenPoint));
}

void CView::DispatchMouseMoved(const CEventInfo& event) {
    for (CPane* child : fChildren) {
        // A child that is disabled or refuses the mouse is passed over, and the pointer goes to a
        // sibling behind it or to this view.
        if (child->AcceptsMouse() && child->IsVisible() && child->IsEnabled() && child->Covers(event.fPoint)) {
            return child->MouseMovedInPane(event.OffsetBy(-child->GetParentOffsetReal()));
        }
    }
    // Changing the mouse view runs the leave and enter hooks, and either may destroy this view.
    const WeakRef self{this};
    SetMouseView(*this, event);
    if (self) OnMouseWithin(event);
}

void CView::OnMouseWithin(const CEventInfo& event) {
    AdjustCursor(event);
    ShowStatusTip(event);
    ShowHoverTip(event);
    OnMouseMoved(event);
}

void CView::AdjustCursor(const CEventInfo&) {
    GetArrowCursor().Show();
}

void CView::AdjustMenuCursor(const CEventInfo&) {
    GetMenuArrowCursor().Show();
}

CView* CView::GetMouseView() {
    return gMouseView.Get();
}

void CView::SetMouseView(CView& view, const CEventInfo& event) {
    if (GetMouseView() == &view) return;
    // The leave hook of the old view may destroy the new one. In that case the global becomes null
    // and no enter hook runs.
    const WeakRef entered{&view};
    ClearMouseView();
    gMouseView = entered;
    if (entered) view.OnMouseEnter(event);
}

void CView::ClearMouseView() {
    // Emptied before the hook runs, so a nested call from OnMouseLeave finds nothing and the view
    // is not told twice.
    const WeakRef left = std::exchange(gMouseView, {});
    if (!left) return;
    CTip::HideCurrent();
    CTip::ClearStatus();
    if (left) left->OnMouseLeave();
}

void CView::LoseMouse() {
    if (GetMouseView() == this) ClearMouseView();
}

bool CView::DispatchWheel(const CEventInfo& event, IntPoint amount) {
    // The wheel climbs until a view handles it. OnWheel may destroy this view even when it answers
    // false, so its parent is read only after the test.
    const WeakRef self{this};
    if (AcceptsMouse() && OnWheel(event, amount)) return true;
    // The event is turned into the parent's coordinates: for a view at offset (30, 10), the point
    // (5, 5) becomes (35, 15).
    return self && fParent && fParent->DispatchWheel(event.OffsetBy(GetParentOffsetReal()), amount);
}

bool CView::DispatchWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) {
    const WeakRef self{this};
    if (AcceptsMouse() && OnWheel2(event, axis, amount)) return true;
    return self && fParent && fParent->DispatchWheel2(event.OffsetBy(GetParentOffsetReal()), axis, amount);
}

CView* CView::FindDropTarget(CDrop& drop) {
    return fParent ? fParent->FindDropTarget(drop) : nullptr;
}

CView* CView::GetDropTargetView() {
    return gDropTargetView.Get();
}

void CView::SetDropTargetView(CView* view) {
    gDropTargetView = view;
}

}  // namespace Orvix
