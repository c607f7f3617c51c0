// Where a window is, and moving and sizing it.
#include "core/geometry/native_geometry.h"
#include "core/ids/standard_ids.h"
#include "windows/desktop/desktop.h"
#include "windows/placement/frame_arithmetic.h"
#include "windows/window/window.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

constexpr IntPoint kMinimumClientSize{16, 16};

}  // namespace

// In screen coordinates, except for an MDI document, whose origin is in its parent's client
// coordinates. Without a native window it is (0, 0).
IntPoint CWindow::GetContentOrigin() const {
    if (!fOpen.handle) return {};
    if (!IsMDIDocument()) return GetScreenOrigin();
    POINT origin{};
    ::MapWindowPoints(fOpen.handle, fOpen.parent, &origin, 1);
    return FromNative(origin);
}

IntRect CWindow::GetOuterScreenRect() const {
    RECT outer;
    return ::GetWindowRect(fOpen.handle, &outer) ? FromNative(outer) : IntRect{};
}

IntRect CWindow::GetOuterFrame() const {
    return ScreenRectToDevice(GetOuterScreenRect()).OffsetBy(GetContentOrigin());
}

Insets CWindow::GetFrameInsets() const {
    // Not IsIconic: a window that is being restored is asked for its limits before it has a client area again.
    if (const IntRect client = GetScreenBounds(); !client.IsEmpty()) {
        const EdgeDeltas inward = EdgeDeltas::Between(GetOuterScreenRect(), client);
        // The right and bottom deltas point inward and are negative, hence the signs. An outer
        // rectangle of (0, 0, 200, 150) around a client area of (8, 31, 192, 142) gives insets of
        // 8, 31, 8 and 8. They are kept, so a minimised window still answers with the last ones
        // measured.
        fOpen.frameInsets = {inward.left, inward.top, -inward.right, -inward.bottom};
    }
    return fOpen.frameInsets;
}

IntPoint CWindow::GetMinimumSize() const {
    return kMinimumClientSize;
}

void CWindow::SetClientFrame(const IntRect& frame) {
    Unzoom();
    const Insets insets = GetFrameInsets();
    MoveNative(AddFrame(frame, insets));
    // At its new width a menu bar may need another number of lines.
    if (const Insets newInsets = GetFrameInsets(); newInsets != insets) MoveNative(AddFrame(frame, newInsets));
    FinishReframing();
}

void CWindow::SetOuterFrame(const IntRect& frame) {
    Unzoom();
    MoveNative(frame);
    FinishReframing();
}

void CWindow::OffsetClientEdges(const EdgeDeltas& deltas) {
    // Returns early so that a change of nothing does not end a zoom.
    if (deltas == EdgeDeltas{}) return;
    const IntRect frame = GetClientFrame();
    SetClientFrame(
        {frame.left + deltas.left, frame.top + deltas.top, frame.right + deltas.right, frame.bottom + deltas.bottom});
}

// Keeps the origin. If either side is zero or negative, nothing happens.
void CWindow::SetClientSize(IntPoint size) {
    if (size.x > 0 && size.y > 0) SetClientFrame(IntRect::At(GetContentOrigin(), size));
}

void CWindow::MoveClientTo(IntPoint origin) {
    // Must come first: the size read on the next line is then the restored one, not the zoomed
    // one.
    Unzoom();
    MoveNative(AddFrame(IntRect::At(origin, GetBounds().GetSize()), GetFrameInsets()));
}

// With insets of 8 at the left and 31 at the top, an outer origin of (100, 100) puts the client
// area at (108, 131).
void CWindow::MoveOuterTo(IntPoint origin) {
    const Insets insets = GetFrameInsets();
    MoveClientTo(origin + IntPoint{insets.left, insets.top});
}

void CWindow::ConstrainSize() {
    if (!IsNormalSize()) return;
    const IntPoint size = GetBounds().GetSize();
    const IntPoint minimum = GetMinimumSize();
    const IntPoint maximum = GetMaximumSize();
    // The minimum is applied last and so wins over a smaller maximum: a width of 10 with a maximum
    // of 12 and a minimum of 16 becomes 16.
    const IntPoint allowed{std::max(std::min(size.x, maximum.x), minimum.x),
                           std::max(std::min(size.y, maximum.y), minimum.y)};
    ResizeClientBy(allowed - size);
}

void CWindow::MoveNative(const IntRect& outerFrame) {
    ::MoveWindow(fOpen.handle, outerFrame.left, outerFrame.top, outerFrame.GetWidth(), outerFrame.GetHeight(),
                 ::IsWindowVisible(fOpen.handle));
}

void CWindow::FinishReframing() {
    SyncToClientArea();
    InvalidateWhole();
    if (IsDrawnWhole()) UpdateWholeNow();
}

void CWindow::SyncToClientArea() {
    const IntRect client = CWindowPort::GetBounds();
    const IntPoint growth = client.GetSize() - GetBounds().GetSize();
    // An empty client area, as when minimised, must not shrink the views to nothing. Once the
    // bounds agree there is no growth, so a repeated call does nothing.
    if (client.IsEmpty() || growth == IntPoint{}) return;

    // Only the right and bottom edges move. From 300 x 200 to 320 x 190 they move by 20 and -10.
    AdjustBounds({.right = growth.x, .bottom = growth.y});
    InvalidateWhole();
    if (IsDrawnWhole()) RedrawWithFrame(RDW_NOCHILDREN);
}

void CWindow::ShowUnzoomed(int command) {
    Unzoom();
    ::ShowWindow(fOpen.handle, command);
}

void CWindow::Zoom() {
    if (!fOpen.handle || IsZoomed() || IsMDIDocument()) return;
    const IntRect frame = GetClientFrame();
    CDesktop& desktop = TheDesktop();
    desktop.Refresh();
    const MonitorRecord monitor = desktop.GetMonitorForRect(frame);
    if (monitor.fPrimary) desktop.BeginFullScreen();
    SetClientFrame(monitor.fBounds);
    // Stored only after SetClientFrame, which begins with Unzoom and would otherwise undo the zoom
    // at once.
    fOpen.zoom = {frame, monitor.fPrimary};
}

void CWindow::Unzoom() {
    // Taken out before SetClientFrame, which calls Unzoom again; that inner call finds nothing and
    // returns.
    const std::optional zoom = std::exchange(fOpen.zoom, std::nullopt);
    if (!zoom) return;
    SetClientFrame(zoom->savedFrame);
    if (zoom->tookFullScreen) TheDesktop().EndFullScreen();
}

void CWindow::ToggleZoom() {
    if (IsZoomed()) {
        Unzoom();
    } else {
        Zoom();
    }
}

void CWindow::SetSizing(bool sizing) {
    SetGesture(fOpen.sizing, kMessage_WindowResize, sizing);
}

void CWindow::SetMoving(bool moving) {
    SetGesture(fOpen.moving, kMessage_WindowMove, moving);
}

// Setting the state it already has reports nothing. The end of a gesture also reports the final
// change.
void CWindow::SetGesture(bool& running, CObjID id, bool run) {
    if (std::exchange(running, run) == run) return;
    if (run) {
        ReportGesture(id, {ChangeKind::GestureBegan});
    } else {
        ReportGesture(id, {ChangeKind::GestureEnded, ChangeKind::Changed});
    }
}

void CWindow::ReportGestureStep(bool& running, CObjID id) {
    using enum ChangeKind;
    if (!IsVisible()) return;
    if (running) {
        ReportGesture(id, {GestureChanged});
    } else if (fOpen.inSizeMoveLoop) {
        // The first step inside the system's loop opens the gesture and leaves it running, for
        // SetGesture to end later. A move outside the loop has no later end, so the last branch
        // reports a whole gesture at once.
        running = true;
        ReportGesture(id, {GestureBegan, GestureChanged});
    } else {
        ReportGesture(id, {GestureBegan, GestureChanged, GestureEnded, Changed});
    }
}

void CWindow::ReportGesture(CObjID id, std::initializer_list<ChangeKind> kinds) {
    const WeakRef self{this};
    for (const ChangeKind kind : kinds) {
        // A handler may destroy the window, so this is tested before each report.
        if (self) HandleValueMessage(CValueMessage{this, id, kind});
    }
}

}  // namespace Orvix
