#pragma once

#include "core/geometry/insets.h"
#include "core/process/window_naming.h"
#include "drawing/fonts/font.h"
#include "windows/interfaces/native_control.h"
#include "windows/native/native_subclass.h"
#include "windows/views/pane.h"

namespace Orvix {

class CViewBuildContext;

/// A pane that owns one native child control ("BUTTON", "EDIT", "SCROLLBAR", "COMBOBOX") and subclasses it, so that
/// every native message reaches the pane's operations first. It keeps the native window placed, clipped, shown and
/// enabled in step with the pane, and hands the control's notifications to it.
///
/// The pane's frame is the native rectangle grown by the insets. A subclass creates the native window at the end of its
/// constructor with CreateNative; until then, and after Close, there is none, and the pane draws nothing.
class CSystemControl : public CPane, public INativeControl {
public:
    /// How far the native rectangle lies inside the frame, on each side.
    using Insets = Orvix::Insets;

    // Every form adds kBind_PortCoordinates to the binding and kView_InvalidOnActivate to the options.

    /// Reads "view_id", "view_binding", the view options, the frame and "control_font" from the layout; the frame
    /// that the layout gives is the native rectangle.
    CSystemControl(CView& parent, const CViewBuildContext& context, Insets insets = {});
    CSystemControl(CView& parent, const CViewBuildContext& context, const IntRect& nativeRect, Insets insets,
                   ViewOptions options, ViewBinding binding, CObjID id, const CFont& font);
    CSystemControl(CView& parent, const IntRect& nativeRect, Insets insets, ViewOptions options, ViewBinding binding,
                   CObjID id, const CFont& font);
    ~CSystemControl() override;

    /// The framework control that a native control window belongs to, or null.
    static CSystemControl* ControlOfWindow(HWND window);
    /// Whether the window's control id is one of the framework's control kinds.
    static bool IsFrameworkControl(HWND window);
    /// For the window's WM_COMMAND: the control of a native child takes the notification. False when none did.
    static bool DispatchCommand(HWND child, WORD code);

    // ---- INativeControl ----

    CPane& GetPane() override { return *this; }
    HWND GetNativeControl() const override { return fSubclass.GetHandle(); }
    /// Null leaves the colours to the system, as the base does.
    HBRUSH GetControlColor(const NativeMessage& message) override;
    /// A WM_COMMAND notification from the native control. True when handled.
    bool OnNotifyCode(WORD code) override;

    // ---- The control ----

    Insets GetInsets() const { return fInsets; }
    const CFont& GetControlFont() const { return fFont; }
    /// Sends the font to the native control and redraws it.
    virtual void SetFont(const CFont& font);
    /// Localises the text, and makes it the native window's text.
    virtual void SetText(const CStr& text);
    /// The native window's text; empty when it has none or cannot be read.
    CStr GetNativeText() const;

    /// Clips the native window to the pane's visible region and shows it, or hides it when nothing is visible.
    virtual void UpdateNativeShape();

    /// The frame, without the insets.
    IntRect GetNativeRect() const;
    void AdjustBounds(const EdgeDeltas& change) override;
    void OnDraw(const CDrawArea& area) override;

    /// The native window for the keyboard focus: the control's own.
    HWND PassUpRequest() const override;

protected:
    /// Creates the native window with the framework's activation context at the native rectangle, as a child of the
    /// pane's window, with the control id of `kind` (Control, RadioPopup or ComboBox); attaches
    /// it, and shows and enables it as the pane is. Throws the system error when the system refuses. Makes nothing,
    /// and answers null, while the pane's window has no native window.
    HWND CreateNative(const wchar_t* className, DWORD style, DWORD extendedStyle, WindowTypeKind kind,
                      const CStr& text = {});
    /// Subclasses the window, sends it the font and enters the pane in its window's list of native controls.
    void AttachNative(HWND native);
    /// Undoes AttachNative and destroys the native window. May be repeated; the destructor calls it.
    void CloseNative() noexcept;

    /// Gives the message to the native control's own procedure.
    LRESULT CallDefaultProc(const NativeMessage& message);
    /// Sorts a native message to the handlers below. Exceptions are reported by the caller.
    virtual LRESULT HandleNativeMessage(const NativeMessage& message);

    // One handler for each group of native messages; each calls CallDefaultProc unless it says otherwise.
    /// Also makes the pane the target when the control really has the focus, and shows the focus cues.
    virtual LRESULT OnSetFocus(const NativeMessage& message);
    virtual LRESULT OnKillFocus(const NativeMessage& message);
    virtual LRESULT OnPaint(const NativeMessage& message);
    virtual LRESULT OnCancelMode(const NativeMessage& message);
    /// Answers 1: the pane's own cursor applies.
    virtual LRESULT OnSetCursor(const NativeMessage& message);
    /// Hands the key to the window, marked as coming from a control; answers 0.
    virtual LRESULT OnKey(const NativeMessage& message);
    /// Shows the keyboard cues for Alt, and lets the window take the key first.
    virtual LRESULT OnSystemKey(const NativeMessage& message);
    // A click is swallowed when the present target will not let go.
    virtual LRESULT OnLeftButtonDown(const NativeMessage& message);
    virtual LRESULT OnLeftButtonUp(const NativeMessage& message);
    virtual LRESULT OnLeftButtonDoubleClick(const NativeMessage& message);
    virtual LRESULT OnRightButtonDown(const NativeMessage& message);
    virtual LRESULT OnRightButtonUp(const NativeMessage& message);
    virtual LRESULT OnRightButtonDoubleClick(const NativeMessage& message);
    virtual LRESULT OnOtherMessage(const NativeMessage& message);

    /// For a key handler, after a key has gone to the native control.
    static void AfterKey();

    void OnShown() override;
    void OnHidden() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void NotifyChildrenNative() override;
    /// Adds the visible region to the window's pending update, so that the native control repaints after a scroll.
    bool OnDidScroll(IntPoint delta) override;

private:
    /// Moves the native window to the native rectangle, or parks it when that lies outside the parent's bounds.
    void PlaceNative();
    /// The native rectangle in local coordinates.
    IntRect GetLocalNativeRect() const;

    HWND Native() const { return fSubclass.GetHandle(); }

    CNativeSubclass fSubclass;
    Insets fInsets;
    CFont fFont;
};

/// Registers "CSystemControl".
void RegisterSystemControlBuilder();

}  // namespace Orvix
