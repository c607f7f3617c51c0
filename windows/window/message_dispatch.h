#pragma once

#include "windows/window/window.h"

namespace Orvix {

/// The handling of one native message to a window. It lives on the stack, and so outlasts a window that is deleted by
/// what the message sets off.
class CMessageDispatch {
public:
    CMessageDispatch(CWindow& window, const NativeMessage& message);

    LRESULT Run();

private:
    using Handler = LRESULT (CMessageDispatch::*)();
    using ButtonDispatch = void (CView::*)(const CMouseEventInfo&);

    static Handler FindHandler(UINT id);

    /// The system's own handling for this kind of window.
    LRESULT DefaultProc();
    /// Runs the steps, unless the window has been deleted or taken down meanwhile.
    template <class... Steps>
    void IfStillOpen(Steps... steps) {
        (..., (fWindow && fWindow->GetWindowHandle() == fHandle ? void(steps()) : void()));
    }
    /// DefaultProc first, for its result.
    template <class... Steps>
    LRESULT AfterDefault(Steps... steps) {
        const LRESULT result = DefaultProc();
        IfStillOpen(steps...);
        return result;
    }

    // Showing and activation.
    LRESULT OnShowWindow();
    LRESULT OnEnable();
    LRESULT OnActivate();
    LRESULT OnActivateApp();
    LRESULT OnNCActivate();
    LRESULT OnMDIActivate();
    LRESULT OnSetFocus();
    LRESULT OnCancelMode();
    LRESULT OnClose();

    // Size and position.
    LRESULT OnEnterSizeMove();
    LRESULT OnExitSizeMove();
    LRESULT OnSize();
    LRESULT OnMove();
    LRESULT OnWindowPosChanged();
    LRESULT OnGetMinMaxInfo();
    void EndSizeMoveLoop();

    // Painting.
    LRESULT OnPaint();
    LRESULT OnUpdateUIState();
    LRESULT OnDisplayChange();
    LRESULT OnThemeChanged();

    // Input.
    LRESULT OnKey();
    LRESULT OnSysKey();
    LRESULT OnMouseMove();
    LRESULT OnSetCursor();
    LRESULT OnButtonDown();
    LRESULT OnButtonUp();
    LRESULT OnMouseWheel();
    static CEventInfo MakeEvent(RealPoint screenPoint);
    CEventInfo GetEventAtClientPoint() const;
    void MoveMouse(const CEventInfo& screenEvent);
    /// Takes the event in screen coordinates.
    void DispatchButton(CMouseEventInfo event, ButtonDispatch dispatch);

    // What menus, tips and native controls send to their window.
    LRESULT OnCommand();
    LRESULT OnInitMenu();
    LRESULT OnMeasureItem();
    LRESULT OnDrawItem();
    LRESULT OnScroll();
    LRESULT OnControlColor();
    LRESULT OnNativeNotify();
    LRESULT OnNotifyFormat();

    const WeakRef<CWindow> fWindow;
    const HWND fHandle;
    const WindowKind fKind;
    const NativeMessage fMessage;
};

}  // namespace Orvix
