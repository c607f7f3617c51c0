// The table of native messages, and those that tell a window of its own state.
#include "windows/window/message_dispatch.h"

#include "core/ids/standard_ids.h"
#include "core/process/process.h"
#include "drawing/tools/draw_tools.h"
#include "windows/placement/frame_arithmetic.h"
#include "windows/popups/popup.h"
#include "windows/tracking/tracker.h"
#include "windows/window/thread_windows.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

/// The system does not always say that the application is back before it activates one of its windows.
bool gResumePending = false;
bool gThemeChanged = false;

void ApplyThemeChange() {
    if (!std::exchange(gThemeChanged, false)) return;
    ReloadDrawTools();
    UpdateAllWindows();
}

void SuspendApplication() {
    CPopup::CloseAll(UpdateWindows::Yes);
    gResumePending = true;
    if (CProcess* process = CurrentProcess()) process->IdleAll();
}

void ResumeApplication() {
    gResumePending = false;
    if (CProcess* process = CurrentProcess()) process->BroadcastChange();
    ApplyThemeChange();
}

void ResumeIfPending() {
    if (gResumePending) ResumeApplication();
}

void SetSizeState(CWindow& window, WPARAM state) {
    if (state == SIZE_RESTORED) window.Restore();
    if (state == SIZE_MINIMIZED) window.Minimize();
    if (state == SIZE_MAXIMIZED) window.Maximize();
}

}  // namespace

LRESULT CWindow::DispatchWindowMessage(const NativeMessage& message) {
    return CMessageDispatch{*this, message}.Run();
}

CMessageDispatch::CMessageDispatch(CWindow& window, const NativeMessage& message)
    : fWindow(&window), fHandle(window.GetWindowHandle()), fKind(window.GetKind()), fMessage(message) {}

LRESULT CMessageDispatch::Run() {
    return (this->*FindHandler(fMessage.fId))();
}

CMessageDispatch::Handler CMessageDispatch::FindHandler(UINT id) {
    using Self = CMessageDispatch;
    static constexpr struct Entry {
        UINT id;
        Handler handler;
    } kHandlers[] = {
        {WM_MOUSEMOVE, &Self::OnMouseMove},
        {WM_SETCURSOR, &Self::OnSetCursor},
        {WM_LBUTTONDOWN, &Self::OnButtonDown},
        {WM_RBUTTONDOWN, &Self::OnButtonDown},
        {WM_MBUTTONDOWN, &Self::OnButtonDown},
        {WM_XBUTTONDOWN, &Self::OnButtonDown},
        {WM_LBUTTONUP, &Self::OnButtonUp},
        {WM_RBUTTONUP, &Self::OnButtonUp},
        {WM_MBUTTONUP, &Self::OnButtonUp},
        {WM_XBUTTONUP, &Self::OnButtonUp},
        {WM_MOUSEWHEEL, &Self::OnMouseWheel},
        {WM_KEYDOWN, &Self::OnKey},
        {WM_KEYUP, &Self::OnKey},
        {WM_CHAR, &Self::OnKey},
        {WM_DEADCHAR, &Self::OnKey},
        {WM_SYSKEYDOWN, &Self::OnSysKey},
        {WM_SYSKEYUP, &Self::OnKey},
        {WM_SYSCHAR, &Self::OnKey},
        {WM_SYSDEADCHAR, &Self::OnKey},

        {WM_PAINT, &Self::OnPaint},
        {WM_UPDATEUISTATE, &Self::OnUpdateUIState},
        {WM_DISPLAYCHANGE, &Self::OnDisplayChange},
        {WM_THEMECHANGED, &Self::OnThemeChanged},

        {WM_SHOWWINDOW, &Self::OnShowWindow},
        {WM_ENABLE, &Self::OnEnable},
        {WM_ACTIVATE, &Self::OnActivate},
        {WM_ACTIVATEAPP, &Self::OnActivateApp},
        {WM_NCACTIVATE, &Self::OnNCActivate},
        {WM_MDIACTIVATE, &Self::OnMDIActivate},
        {WM_SETFOCUS, &Self::OnSetFocus},
        {WM_CANCELMODE, &Self::OnCancelMode},
        {WM_CLOSE, &Self::OnClose},

        {WM_ENTERSIZEMOVE, &Self::OnEnterSizeMove},
        {WM_EXITSIZEMOVE, &Self::OnExitSizeMove},
        {WM_SIZE, &Self::OnSize},
        {WM_MOVE, &Self::OnMove},
        {WM_WINDOWPOSCHANGED, &Self::OnWindowPosChanged},
        {WM_GETMINMAXINFO, &Self::OnGetMinMaxInfo},

        {WM_COMMAND, &Self::OnCommand},
        {WM_INITMENU, &Self::OnInitMenu},
        {WM_MEASUREITEM, &Self::OnMeasureItem},
        {WM_DRAWITEM, &Self::OnDrawItem},
        {WM_HSCROLL, &Self::OnScroll},
        {WM_VSCROLL, &Self::OnScroll},
        {WM_CTLCOLOREDIT, &Self::OnControlColor},
        {WM_CTLCOLORBTN, &Self::OnControlColor},
        {WM_CTLCOLORSTATIC, &Self::OnControlColor},
        {WM_NOTIFY, &Self::OnNativeNotify},
        {WM_NOTIFYFORMAT, &Self::OnNotifyFormat},
    };
    const auto found = std::ranges::find(kHandlers, id, &Entry::id);
    return found == std::end(kHandlers) ? &Self::DefaultProc : found->handler;
}

LRESULT CMessageDispatch::DefaultProc() {
    const auto [id, wParam, lParam] = fMessage;
    if (fKind == kWin_MDIDocument) return ::DefMDIChildProcW(fHandle, id, wParam, lParam);
    // An MDI frame's views place its client window; the system would stretch that over all of them.
    if (fKind == kWin_MDIFrame && id == WM_SIZE) return 0;
    if (const HWND client = fWindow ? fWindow->GetMDIClient() : nullptr) {
        return ::DefFrameProcW(fHandle, client, id, wParam, lParam);
    }
    return ::DefWindowProcW(fHandle, id, wParam, lParam);
}

LRESULT CMessageDispatch::OnShowWindow() {
    const bool becauseOfOwner = fMessage.fLParam != 0;
    if (becauseOfOwner) return DefaultProc();
    if (fMessage.fWParam) {
        fWindow->CContext::Show();
    } else {
        IfStillOpen([&] { fWindow->Deactivate(); }, [&] { fWindow->CContext::Hide(); });
    }
    return 0;
}

LRESULT CMessageDispatch::OnEnable() {
    if (fMessage.fWParam) return AfterDefault([&] { fWindow->EnableOwnedFloaters(true); });
    fWindow->EnableOwnedFloaters(false);
    return DefaultProc();
}

LRESULT CMessageDispatch::OnActivate() {
    const HWND other = fMessage.GetOtherWindow();
    const bool activated = LOWORD(fMessage.fWParam) != WA_INACTIVE;
    if (!activated) fWindow->BroadcastDeactivation(other);
    const LRESULT result = DefaultProc();
    if (activated) IfStillOpen([&] { fWindow->BroadcastActivation(other); }, ResumeIfPending);
    return result;
}

LRESULT CMessageDispatch::OnActivateApp() {
    if (!fMessage.fWParam) {
        SuspendApplication();
        return DefaultProc();
    }
    const LRESULT result = DefaultProc();
    ResumeApplication();
    return result;
}

LRESULT CMessageDispatch::OnNCActivate() {
    const LRESULT result = DefaultProc();
    if (fMessage.fWParam) ResumeIfPending();
    return result;
}

LRESULT CMessageDispatch::OnMDIActivate() {
    if (fKind != kWin_MDIDocument) return DefaultProc();
    const auto follow = [&] {
        if (reinterpret_cast<HWND>(fMessage.fWParam) == fHandle)
            fWindow->CContext::Deactivate();
        else if (fMessage.GetOtherWindow() == fHandle)
            fWindow->CContext::Activate();
    };
    return AfterDefault(follow, [&] { fWindow->SyncToClientArea(); });
}

LRESULT CMessageDispatch::OnSetFocus() {
    return AfterDefault([&] {
        if (::GetFocus() == fHandle) fWindow->ResumeTarget();
    });
}

LRESULT CMessageDispatch::OnCancelMode() {
    if (CTracker* const tracker = CurrentTracker()) tracker->Cancel();
    CPopup::HideAll();
    CPopup::RequestStopAll();
    EndSizeMoveLoop();
    return DefaultProc();
}

LRESULT CMessageDispatch::OnClose() {
    fWindow->SendCloseBox();
    return 0;
}

LRESULT CMessageDispatch::OnEnterSizeMove() {
    return AfterDefault([&] { fWindow->fOpen.inSizeMoveLoop = true; });
}

LRESULT CMessageDispatch::OnExitSizeMove() {
    return AfterDefault([&] { EndSizeMoveLoop(); });
}

void CMessageDispatch::EndSizeMoveLoop() {
    IfStillOpen([&] { fWindow->fOpen.inSizeMoveLoop = false; }, [&] { fWindow->SetSizing(false); },
                [&] { fWindow->SetMoving(false); });
}

LRESULT CMessageDispatch::OnSize() {
    return AfterDefault([&] { fWindow->SyncToClientArea(); },  //
                        [&] { SetSizeState(*fWindow.Get(), fMessage.fWParam); },
                        [&] { fWindow->ReportGestureStep(fWindow->fOpen.sizing, kMessage_WindowResize); });
}

LRESULT CMessageDispatch::OnMove() {
    return AfterDefault([&] { fWindow->SyncToClientArea(); },
                        [&] { fWindow->ReportGestureStep(fWindow->fOpen.moving, kMessage_WindowMove); });
}

LRESULT CMessageDispatch::OnWindowPosChanged() {
    // Before the system turns this into WM_MOVE and WM_SIZE, so that their reports find the views in place.
    fWindow->SyncToClientArea();
    return AfterDefault([&] { fWindow->SyncToClientArea(); });
}

LRESULT CMessageDispatch::OnGetMinMaxInfo() {
    return AfterDefault([&] {
        ApplySizeLimits(fMessage.GetRecord<MINMAXINFO>(), fWindow->GetMinimumSize(), fWindow->GetMaximumSize(),
                        fWindow->GetFrameInsets());
    });
}

LRESULT CMessageDispatch::OnPaint() {
    fWindow->Paint();
    return 0;
}

LRESULT CMessageDispatch::OnUpdateUIState() {
    return AfterDefault([&] { fWindow->Redraw(Repaint::Later); });
}

LRESULT CMessageDispatch::OnDisplayChange() {
    fWindow->InvalidateWhole();
    return DefaultProc();
}

LRESULT CMessageDispatch::OnThemeChanged() {
    gThemeChanged = true;
    fWindow->InvalidateWhole();
    return DefaultProc();
}

}  // namespace Orvix
