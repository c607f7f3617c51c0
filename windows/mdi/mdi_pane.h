#pragma once

#include "windows/interfaces/native_control.h"
#include "windows/native/native_subclass.h"
#include "windows/views/pane.h"

namespace Orvix {

class CViewBuildContext;

/// The pane of an MDI frame that owns the system's MDI client window, in which the frame's documents lie. It keeps the
/// client where the pane lies, shows, hides and enables it with the pane, and hands every message of the client to the
/// operations below first.
///
/// Its bounds are in window coordinates. Built outside a window, it has no client and is a plain pane.
class CMDIPane : public CPane, public INativeControl {
public:
    /// Reads "view_id", "view_binding", the view options and the frame from the layout, and creates the client.
    /// Throws the system error when the system will not create it.
    CMDIPane(CView& parent, const CViewBuildContext& context);
    ~CMDIPane() override;

    /// Null when the pane has none.
    HWND GetClientWindow() const { return fSubclass.GetHandle(); }

    // ---- INativeControl ----

    CPane& GetPane() override { return *this; }
    HWND GetNativeControl() const override { return fSubclass.GetHandle(); }
    /// A command notification from the client: none is taken here.
    bool OnNotifyCode(WORD code) override;

    void AdjustBounds(const EdgeDeltas& change) override;
    /// Has the client repaint itself at once; the pane paints nothing of its own.
    void OnDraw(const CDrawArea& area) override;
    /// The client window, for the keyboard focus.
    HWND PassUpRequest() const override;

protected:
    /// Gives the message to the client's own procedure.
    LRESULT CallPreviousProcedure(const NativeMessage& message);
    /// Sorts a message of the client to the handlers below. Exceptions are reported by the caller.
    virtual LRESULT DispatchClientMessage(const NativeMessage& message);

    // Each calls CallPreviousProcedure unless it says otherwise.
    virtual LRESULT OnCancelMode(const NativeMessage& message);
    virtual LRESULT OnLeftButtonDown(const NativeMessage& message);
    virtual LRESULT OnLeftButtonUp(const NativeMessage& message);
    virtual LRESULT OnLeftDoubleClick(const NativeMessage& message);
    virtual LRESULT OnRightButtonDown(const NativeMessage& message);
    virtual LRESULT OnRightButtonUp(const NativeMessage& message);
    virtual LRESULT OnRightDoubleClick(const NativeMessage& message);
    virtual LRESULT OnSetCursor(const NativeMessage& message);
    /// The window's key handling comes first; a key that it takes answers 0.
    virtual LRESULT OnKey(const NativeMessage& message);
    /// Shows the window's keyboard cues for a system key-down, then handles the key as OnKey does.
    virtual LRESULT OnSystemKey(const NativeMessage& message);
    /// Makes the pane the target when the client really has the focus.
    virtual LRESULT OnSetFocus(const NativeMessage& message);
    virtual LRESULT OnKillFocus(const NativeMessage& message);
    virtual LRESULT OnOtherMessage(const NativeMessage& message);

    void OnShown() override;
    void OnHidden() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The pane that a client window belongs to, or null.
    static CMDIPane* PaneOfClient(HWND window);

    void CreateClient();

    CNativeSubclass fSubclass;
};

}  // namespace Orvix
