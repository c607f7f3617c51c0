// The native messages of the keyboard and the mouse.
#include "core/ids/standard_ids.h"
#include "core/process/process.h"
#include "core/time/clock.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/tracking/tracker.h"
#include "windows/window/message_dispatch.h"

namespace Orvix {
namespace {

constexpr UINT kUsualLinesPerNotch = 3;

/// None for an extra button beyond the two that the framework knows.
std::optional<CObjID> FindButton(const NativeMessage& message) {
    switch (message.fId) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: return kMouseButton_Primary;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return kMouseButton_Context;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: return kMouseButton_Tertiary;
    }
    switch (GET_XBUTTON_WPARAM(message.fWParam)) {
        case XBUTTON1: return kMouseButton_Backward;
        case XBUTTON2: return kMouseButton_Forward;
        default: return std::nullopt;
    }
}

/// WHEEL_PAGESCROLL when a notch is a page.
UINT GetLinesPerNotch() {
    UINT lines;
    return ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0) ? lines : kUsualLinesPerNotch;
}

}  // namespace

LRESULT CMessageDispatch::OnKey() {
    return CWindow::DispatchKeyMessage(fMessage) ? 0 : DefaultProc();
}

LRESULT CMessageDispatch::OnSysKey() {
    fWindow->SetKeyboardCues(true);
    return OnKey();
}

CEventInfo CMessageDispatch::MakeEvent(RealPoint screenPoint) {
    const CProcess* const process = CurrentProcess();
    return {screenPoint, CModifierKeys::Read(KeyReading::Synchronous),
            process ? process->GetLastEventTime() : GetTickTime()};
}

CEventInfo CMessageDispatch::GetEventAtClientPoint() const {
    return MakeEvent(fWindow->DeviceToScreen(RealPointFromInt(fMessage.GetPoint())));
}

void CMessageDispatch::MoveMouse(const CEventInfo& screenEvent) {
    if (fWindow->IsActive() && fWindow->AcceptsMouse()) {
        fWindow->OnRoutedMouseMove(screenEvent);
    } else {
        GetArrowCursor().Show();
        CView::ClearMouseView();
    }
}

LRESULT CMessageDispatch::OnMouseMove() {
    if (!CurrentTracker()) MoveMouse(GetEventAtClientPoint());
    return 0;
}

LRESULT CMessageDispatch::OnSetCursor() {
    if (CurrentTracker()) return TRUE;
    const bool overViews = reinterpret_cast<HWND>(fMessage.fWParam) == fHandle && LOWORD(fMessage.fLParam) == HTCLIENT;
    if (!overViews) return DefaultProc();
    MoveMouse(MakeEvent(GetCursorPosition()));
    return TRUE;
}

LRESULT CMessageDispatch::OnButtonDown() {
    const std::optional button = FindButton(fMessage);
    if (!button) return DefaultProc();

    const CMouseEventInfo event{GetEventAtClientPoint(), *button, kMessage_MouseDown};
    CTracker* const tracker = CurrentTracker();
    if (!tracker) {
        DispatchButton(event, &CView::DispatchMouseDown);
    } else if (tracker->WantsClicks()) {
        tracker->TrackMouseDown(event);
    }
    return 0;
}

LRESULT CMessageDispatch::OnButtonUp() {
    const std::optional button = FindButton(fMessage);
    if (!button) return DefaultProc();

    CTracker* const tracker = CurrentTracker();
    if (!tracker) {
        DispatchButton({GetEventAtClientPoint(), *button, kMessage_MouseUp}, &CView::DispatchMouseUp);
    } else if (tracker->GetButton() == *button) {
        tracker->Stop();
    }
    return 0;
}

void CMessageDispatch::DispatchButton(CMouseEventInfo event, ButtonDispatch dispatch) {
    MoveMouse(event);
    CWindow* const window = fWindow.Get();
    if (!window || !window->IsVisible() || !window->AcceptsMouse()) return;
    event.fPoint = window->GlobalToLocal(event.fPoint);
    if (!window->GetVisibleRegion().ContainsPoint(FloorToIntPoint(event.fPoint))) return;

    const CContextState saved{*window};
    window->FocusVisible();
    (window->*dispatch)(event);
}

LRESULT CMessageDispatch::OnMouseWheel() {
    const WORD keys = GET_KEYSTATE_WPARAM(fMessage.fWParam);
    const bool sideways = (keys & MK_SHIFT) != 0;
    const bool command = (keys & MK_CONTROL) != 0;
    const UINT linesPerNotch = GetLinesPerNotch();
    const bool byPage = command || linesPerNotch == WHEEL_PAGESCROLL;
    const std::int64_t delta = GET_WHEEL_DELTA_WPARAM(fMessage.fWParam);
    const auto amount = static_cast<std::int32_t>(delta * (byPage ? 1 : linesPerNotch) / WHEEL_DELTA);

    // Unlike the other mouse messages, this one has screen coordinates.
    CEventInfo event = MakeEvent(RealPointFromInt(fMessage.GetPoint()));
    if (sideways) event.fModifiers.Set(kModifier_Shift);
    if (command) event.fModifiers.Set(kModifier_Command);
    if (byPage) event.fModifiers.Set(kModifier_DragFlag);

    CView* const view = fWindow->HitTest(fWindow->GlobalToLocal(event.fPoint));
    event.fPoint = view->GlobalToLocal(event.fPoint);
    return view->DispatchWheel(event, sideways ? IntPoint{amount, 0} : IntPoint{0, amount}) ? 0 : DefaultProc();
}

}  // namespace Orvix
