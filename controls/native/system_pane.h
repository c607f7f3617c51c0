#pragma once

#include "windows/interfaces/native_control.h"
#include "windows/native/native_subclass.h"
#include "windows/views/pane.h"

#include <cstdint>

namespace Orvix {

class CViewBuildContext;

/// A pane over a plain native "STATIC" child window, for an owner that draws into a native window of its own or
/// attaches one to it inside a framework window. The owner creates the native window with CreateNative once the pane
/// lies in an open window, and hears of activation, tabbing and the loss of the keyboard target through its hooks.
///
/// While the pane is the target it takes the edit commands and does nothing with them, so that they do not reach the
/// views behind it.
class CSystemPane : public CPane, public INativeControl {
public:
    using ActivateHook = void (*)(bool active, void* data);
    using TabStopHook = bool (*)(void* data);
    /// `forward` is 1 for Tab and 0 for Shift+Tab.
    using TabHook = bool (*)(std::int16_t forward, void* data);
    using TargetLostHook = void (*)(void* data);

    /// Adds kBind_PortCoordinates to the binding and kView_Target, kView_Bullseye and kView_InvalidOnActivate to the
    /// options; the layout form reads them, with the frame, from the layout.
    CSystemPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id = {});
    CSystemPane(CView& parent, const CViewBuildContext& context);
    ~CSystemPane() override;

    /// Null until CreateNative, and after CloseNative.
    virtual HWND GetNativeWindow() const { return fSubclass.GetHandle(); }
    /// Creates the native window at the content frame, in place of any earlier one. Creates nothing while the pane's
    /// window has no native window; throws the system error when the system refuses.
    virtual void CreateNative();
    /// Destroys the native window. May be repeated; the destructor calls it.
    void CloseNative() noexcept;

    // The hooks; a null function removes one.
    virtual void SetActivateHook(ActivateHook hook, void* data) { fActivateHook = {hook, data}; }
    virtual void SetTabStopHook(TabStopHook hook, void* data) { fTabStopHook = {hook, data}; }
    virtual void SetTabHook(TabHook hook, void* data) { fTabHook = {hook, data}; }
    virtual void SetTargetLostHook(TargetLostHook hook, void* data) { fTargetLostHook = {hook, data}; }

    // ---- INativeControl ----

    CPane& GetPane() override { return *this; }
    HWND GetNativeControl() const override { return fSubclass.GetHandle(); }

    // ---- The keyboard target ----

    /// Also when the tab-stop hook says so.
    bool IsActiveTabStop() const override;
    /// Takes the target, and then asks the tab hook.
    bool TakeTabTarget(TabDirection direction) override;
    /// Gives the target to the first tab stop among the children in the direction. False when there is none.
    bool TabIntoChildren(TabDirection direction);
    /// The native window, for the keyboard focus.
    HWND PassUpRequest() const override;

    void AdjustBounds(const EdgeDeltas& change) override;
    /// Clips the native window to the pane's visible region and shows it, or hides it when nothing is visible.
    void NotifyChildrenNative() override;
    /// Has the native window repaint itself, with its children, at once.
    void OnDraw(const CDrawArea& area) override;

protected:
    /// Gives the message to the native window's own procedure.
    LRESULT CallDefaultProc(const NativeMessage& message);
    /// Sorts a native message to the handlers below. Exceptions are reported by the caller.
    virtual LRESULT HandleNativeMessage(const NativeMessage& message);

    // Each calls CallDefaultProc unless it says otherwise.
    virtual LRESULT OnCancelMode(const NativeMessage& message);
    // A click is swallowed when the present target will not let go.
    virtual LRESULT OnLeftButtonDown(const NativeMessage& message);
    virtual LRESULT OnLeftButtonUp(const NativeMessage& message);
    virtual LRESULT OnLeftButtonDoubleClick(const NativeMessage& message);
    virtual LRESULT OnRightButtonDown(const NativeMessage& message);
    virtual LRESULT OnRightButtonUp(const NativeMessage& message);
    virtual LRESULT OnRightButtonDoubleClick(const NativeMessage& message);
    /// Answers 1: the pane's own cursor applies.
    virtual LRESULT OnSetCursor(const NativeMessage& message);
    /// After a key has gone to the native window: the next one is no repeat.
    virtual void OnAfterKey();
    /// Hands the key to the window; answers 0.
    virtual LRESULT OnKey(const NativeMessage& message);
    /// Shows the keyboard cues for Alt, and lets the window take the key first.
    virtual LRESULT OnSystemKey(const NativeMessage& message);
    /// Makes the pane the target when the native window really has the focus.
    virtual LRESULT OnSetFocus(const NativeMessage& message);
    virtual LRESULT OnKillFocus(const NativeMessage& message);
    /// Painting too.
    virtual LRESULT OnOtherMessage(const NativeMessage& message);

    void OnShown() override;
    void OnHidden() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// Tells the target-lost hook that the pane is no longer the target, unless it is tabbing into its children.
    void OnFocusLost() override;

    /// Takes the edit commands while the pane is the target, disabling them in menus.
    bool DoMenu(const CMenuMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;

private:
    template <class Function>
    struct Hook {
        Function function = nullptr;
        void* data = nullptr;
    };

    static CSystemPane* PaneOfWindow(HWND window);

    /// The content frame in local coordinates, never inside out.
    IntRect GetLocalNativeRect() const;
    void PlaceNative();
    bool IsTargetOfEditCommand(CObjID id) const;

    HWND Native() const { return fSubclass.GetHandle(); }

    CNativeSubclass fSubclass;
    Hook<ActivateHook> fActivateHook;
    Hook<TabStopHook> fTabStopHook;
    Hook<TabHook> fTabHook;
    Hook<TargetLostHook> fTargetLostHook;
    bool fTabbing = false;
};

/// Registers "CSystemPane".
void RegisterSystemPaneBuilder();

}  // namespace Orvix
