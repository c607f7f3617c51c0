/*
 * Keeps the region still to be redrawn for a whole view tree and draws parts of it on request.
 * Additions and removals pass through one function, which empties the region instead while the
 * root is not visible. Drawing first takes the requested part out of the pending region, then runs
 * the tree's drawing over it in local coordinates. That happens under a single lock shared by all
 * contexts.
 */
#include "windows/views/context.h"

#include "core/errors/guard.h"
#include "core/platform/critical_section.h"

#include <mutex>

namespace Orvix {
namespace {

CCriticalSection& GetDrawingLock() {
    static CCriticalSection lock;
    return lock;
}

}  // namespace

CContext::CContext(CMessenger* supervisor, const IntRect& frame, ViewOptions options, CObjID id)
    : CView(supervisor, frame, options, kBind_Sizeable | kBind_PinTopLeft, {}, id) {
    // Panes copy this pointer from their parent when they attach, so it must be set before the
    // first child is linked.
    fContext = this;
}

CContext::~CContext() {
    // The subclass that supplied the device is gone, so the children must not invalidate as they leave.
    RunGuarded([this] { SetParentShown(false); });
    DeleteChildren();
}

void CContext::ResetGeometry() {
    fUpdateRegion.Clear();
    CView::ResetGeometry();
}

CRegion CContext::GetVisibleRegion() const {
    return WindowToLocalRegion(GetWindowRegion()) & CRegion{GetBounds()};
}

void CContext::FocusVisible() {
    FocusPort();
    ClipToVisible();
}

CRegion CContext::GetUpdateRegion() const {
    return IsVisible() ? fUpdateRegion : CRegion{};
}

void CContext::AddToUpdateRegion(const CRegion& windowRegion) {
    ChangeUpdateRegion(windowRegion, CRegion::Union);
}

void CContext::RemoveFromUpdateRegion(const CRegion& windowRegion) {
    ChangeUpdateRegion(windowRegion, CRegion::Difference);
}

void CContext::ChangeUpdateRegion(const CRegion& windowRegion, CRegion::Operation* operation) {
    if (IsVisible()) {
        operation(fUpdateRegion, windowRegion, fUpdateRegion);
    } else {
        fUpdateRegion.Clear();
    }
}

void CContext::UpdateNow(const CRegion& windowRegion) {
    const std::scoped_lock lock{GetDrawingLock()};
    if (!IsVisible()) return fUpdateRegion.Clear();

    const CRegion due = fUpdateRegion & windowRegion;
    if (due.IsEmpty()) return;
    // Taken out before drawing, so that an area invalidated during the drawing stays pending. With
    // columns 0 to 100 pending and 50 to 150 requested, 50 to 100 is drawn and 0 to 50 remains.
    RemoveFromUpdateRegion(due);
    RedrawWith(&CView::DrawTree, WindowToLocalRegion(due), Repaint::Now);
}

void CContext::UpdateVisibleNow() {
    CView::UpdateVisibleNow();
    fUpdateRegion.Clear();
}

void CContext::UpdateWholeNow(Repaint when) {
    when == Repaint::Now ? UpdateVisibleNow() : InvalidateVisible();
}

void CContext::CaptureMouse() {
    ::SetCapture(GetWindowHandle());
}

void CContext::ReleaseMouse() {
    ::ReleaseCapture();
}

}  // namespace Orvix
