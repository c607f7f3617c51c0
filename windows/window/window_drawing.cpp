// A window's background, and its pending region as the system knows it.
#include "core/geometry/native_geometry.h"
#include "drawing/tools/draw_tools.h"
#include "windows/interfaces/native_control.h"
#include "windows/views/pane.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

CRegion GetNativeUpdateRegion(HWND window) {
    CRegion region;
    ::GetUpdateRgn(window, region.GetHandle(), FALSE);
    return region;
}

/// Of a window and all its visible descendants, in its own client coordinates.
CRegion GetNativeUpdateRegionOfTree(HWND window) {
    CRegion region = GetNativeUpdateRegion(window);
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        POINT origin{};
        ::MapWindowPoints(child, window, &origin, 1);
        CRegion::Union(region, GetNativeUpdateRegionOfTree(child).OffsetBy(FromNative(origin)), region);
    }
    return region;
}

}  // namespace

BackFill CWindow::GetBackFill() const {
    return {TheDrawTools()->GetBackgroundFill()};
}

void CWindow::SetDrawnWhole(bool drawnWhole) {
    fOpen.drawnWhole = drawnWhole;
    if (!IsVisible()) return;
    InvalidateWhole();
    RedrawWithFrame(RDW_ALLCHILDREN);
}

void CWindow::RedrawWithFrame(UINT children) {
    ::RedrawWindow(fOpen.handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | children);
    UpdateWholeNow();
}

void CWindow::DrawTreeDirect(const CDrawArea& area) {
    if (IsDrawnWhole()) {
        DrawContent(area);
    } else {
        CContext::DrawTreeDirect(area);
    }
}

void CWindow::Paint() {
    const CRegion damaged = GetNativeUpdateRegion(fOpen.handle);
    // Ended at once: what is pending may reach beyond the area to which the system would confine the painting.
    PAINTSTRUCT paint{};
    ::BeginPaint(fOpen.handle, &paint);
    ::EndPaint(fOpen.handle, &paint);

    // Through the override these would go back to the system, which would ask for them again without end.
    CContext::AddToUpdateRegion(damaged);
    CContext::AddToUpdateRegion(CRegion{FromNative(paint.rcPaint)});
    UpdateWholeNow();
}

CRegion CWindow::GetUpdateRegion() const {
    CRegion region = CContext::GetUpdateRegion();
    if (IsVisible()) CRegion::Union(region, GetNativeUpdateRegionOfTree(fOpen.handle), region);
    return region;
}

void CWindow::AddToUpdateRegion(const CRegion& windowRegion) {
    CContext::AddToUpdateRegion(windowRegion);
    if (IsVisible()) ::RedrawWindow(fOpen.handle, nullptr, windowRegion.GetHandle(), RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CWindow::RemoveFromUpdateRegion(const CRegion& windowRegion) {
    CContext::RemoveFromUpdateRegion(windowRegion);
    if (!IsVisible()) return;
    // Native controls paint themselves, so what is pending for them stays.
    CRegion own = windowRegion;
    for (INativeControl* control : fOpen.nativeControls) {
        const CPane& pane = control->GetPane();
        if (pane.IsVisible()) CRegion::Difference(own, CRegion{pane.LocalToWindowRect(pane.GetBounds())}, own);
    }
    ::ValidateRgn(fOpen.handle, own.GetHandle());
}

}  // namespace Orvix
