// Finding a window a place on the screen, and remembering it.
#include "core/geometry/native_geometry.h"
#include "windows/desktop/desktop.h"
#include "windows/placement/frame_arithmetic.h"
#include "windows/window/window.h"

#include <algorithm>

namespace Orvix {
namespace {

MonitorRecord GetPresentMonitorFor(const IntRect& screenRect) {
    CDesktop& desktop = TheDesktop();
    // The monitors may have changed since the last call.
    desktop.Refresh();
    return desktop.GetMonitorForRect(screenRect);
}

/// Where a maximised or minimised window returns to, in global coordinates.
IntRect GetNormalOuterFrame(HWND window, const WindowStyle& style) {
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement fails unless the length is set beforehand.
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    const IntRect frame = FromNative(placement.rcNormalPosition);
    if ((style.fStyle & WS_CHILD) || (style.fExtendedStyle & WS_EX_TOOLWINDOW)) return frame;

    // For all others the system counts from the work area, which a task bar at the top or left displaces.
    const MonitorRecord monitor = GetPresentMonitorFor(frame);
    // With a task bar 40 high at the top of the monitor, the work area starts 40 below the bounds,
    // so a top of 100 becomes 140.
    return frame.OffsetBy(monitor.fWorkArea.GetTopLeft() - monitor.fBounds.GetTopLeft());
}

}  // namespace

IntRect CWindow::GetScreenWorkArea() const {
    return GetPresentMonitorFor(GetScreenBounds()).fWorkArea;
}

IntRect CWindow::GetWorkArea() const {
    return IsMDIDocument() ? GetMDIClientArea() : GetScreenWorkArea();
}

IntRect CWindow::GetMonitorWorkArea(std::uint32_t monitor) const {
    return IsMDIDocument() ? GetMDIClientArea() : TheDesktop().GetMonitorByNumber(monitor).fWorkArea;
}

// An MDI document lives in its parent's client area, so this takes the place of a monitor's work
// area. It is empty if the system cannot supply it.
IntRect CWindow::GetMDIClientArea() const {
    RECT area;
    return ::GetClientRect(fOpen.parent, &area) ? FromNative(area) : IntRect{};
}

IntRect CWindow::FitClientToWorkArea() const {
    // The margins and then the frame are taken off the work area, which leaves the room for the
    // client area alone.
    const IntRect allowed = GetFrameInsets().GetInterior(GetScreenMargins().GetInterior(GetScreenWorkArea()));
    const IntPoint maximum = GetMaximumSize();
    // Each side is limited by itself: with 1000 x 700 allowed and a maximum of 800 x 900, the
    // result is 800 x 700.
    const IntPoint size{std::min(allowed.GetWidth(), maximum.x), std::min(allowed.GetHeight(), maximum.y)};
    return MoveInside(IntRect::At(GetContentOrigin(), size), allowed);
}

void CWindow::KeepOnScreen(Shrink shrink) {
    if (!fOpen.handle || !IsNormalSize()) return;
    const IntRect area = GetWorkArea();
    IntRect frame = GetOuterFrame();
    const CRegion available = IsMDIDocument() ? CRegion{area} : TheDesktop().GetWorkAreaRegion();
    // Tested against the work areas of all monitors together, so a window that spans two of them
    // stays where it is. Once any part lies outside, it is moved into a single area.
    if ((CRegion{frame} - available).IsEmpty()) return;

    if (shrink == Shrink::ToFit) {
        // The minimum is a client size, so the frame is added to compare it with outer sizes.
        frame = ShrinkToFit(frame, area.GetSize(), GetMinimumSize() + GetFrameSize(GetFrameInsets()));
    }
    SetOuterFrame(MoveInside(frame, area));
}

void CWindow::Center(CenterOn area) {
    // Without an owner, the main monitor's work area is used instead.
    const CWindow* const owner = area == CenterOn::Owner ? FindOwner() : nullptr;
    MoveClientTo(CenterIn(owner ? owner->GetOuterFrame() : TheDesktop().GetMainMonitor().fWorkArea, GetOuterSize()));
}

void CWindow::PlaceProportionally(RealPoint fractions) {
    MoveOuterTo(PlaceInFreeRoom(GetMonitorWorkArea(kMonitor_Main), GetOuterSize(), fractions));
}

IntRect CWindow::GetDefaultFrame() const {
    return GetRequestedFrame(fPlacement, GetMonitorWorkArea(fPlacement.fMonitor), GetFrameInsets());
}

void CWindow::ApplyPlacement() {
    // Going through SetClientFrame also ends a zoom.
    SetClientFrame(GetOpeningFrame(fPlacement, GetMonitorWorkArea(fPlacement.fMonitor), GetFrameInsets()));
}

void CWindow::SavePlacement() {
    const HWND handle = fOpen.handle;
    // The window's own zoom, which the system regards as an ordinary size, so it must be asked
    // about before ::IsZoomed, which means maximised.
    if (IsZoomed()) {
        fPlacement.SetStateAndFrame(kWinState_Zoomed, GetClientFrame());
        // Keeps the frame from before the zoom as well as the zoomed one.
        fPlacement.fUserFrame = fOpen.zoom->savedFrame;
    } else if (::IsZoomed(handle) || ::IsIconic(handle)) {
        fPlacement.SetStateAndFrame(::IsIconic(handle) ? kWinState_Minimized : kWinState_Maximized,
                                    GetFrameInsets().GetInterior(GetNormalOuterFrame(handle, fOpen.style)));
    } else if (::IsWindowVisible(handle)) {
        fPlacement.SetStateAndFrame(kWinState_Normal, GetClientFrame());
    }
}

}  // namespace Orvix
