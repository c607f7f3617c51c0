#pragma once

#include "core/base/weak_ref.h"
#include "core/messages/messenger.h"
#include "windows/window/native_message.h"

namespace Orvix {

class CPane;
class CWindow;
class INativeControl;

/// The groups into which a pane sorts the messages of its subclassed native window, one handler a group.
enum class NativeMessageGroup {
    SetFocus,
    KillFocus,
    Paint,
    CancelMode,
    SetCursor,
    /// Key down and up, character, dead character.
    Key,
    /// The same four with Alt.
    SystemKey,
    LeftButtonDown,
    LeftButtonUp,
    LeftButtonDoubleClick,
    RightButtonDown,
    RightButtonUp,
    RightButtonDoubleClick,
    Other
};

NativeMessageGroup GroupOfNativeMessage(UINT message);

/// A native child window that a pane owns and subclasses, so that the pane hears each of the window's messages first.
/// Holds the window, its own procedure and the pane's entry in its framework window's list of native controls. A
/// member of the pane: Close undoes all of it and destroys the native window.
class CNativeSubclass {
public:
    CNativeSubclass() = default;
    CNativeSubclass(const CNativeSubclass&) = delete;
    CNativeSubclass& operator=(const CNativeSubclass&) = delete;
    ~CNativeSubclass() { Close(); }

    /// Null until Attach, and after Close.
    HWND GetHandle() const { return fNative; }

    /// Stores `owner` in the native window's user-data word, puts `procedure` in place of the window's own, and enters
    /// `control` in the list of native controls of `window`, when there is one.
    void Attach(HWND native, WNDPROC procedure, void* owner, INativeControl& control, CWindow* window);
    /// Undoes Attach and destroys the native window. May be repeated.
    void Close() noexcept;

    /// Gives the message to the native window's own procedure; 0 while there is none.
    LRESULT CallPrevious(const NativeMessage& message) const;

    enum class FocusCues { Keep, Show };
    /// For WM_SETFOCUS: the window's own procedure first; then, when the native window really holds the focus, the pane
    /// becomes the target, its framework window showing the focus cues if asked.
    LRESULT FollowFocus(CPane& pane, const NativeMessage& message, FocusCues cues);
    /// For a mouse button: swallowed (0) when the present target will not let go, else the window's own procedure.
    /// `force` is the pane's, with which it asks to become the target.
    LRESULT ClickUnlessRefused(CPane& pane, Force force, const NativeMessage& message);
    /// For a system key: shows the keyboard cues on a key-down and lets the framework window take the key first; else
    /// the window's own procedure.
    LRESULT OfferSystemKey(CPane& pane, const NativeMessage& message);

    /// For WM_SYSKEYDOWN: the pane's framework window shows its keyboard cues.
    static void ShowKeyboardCues(CPane& pane, const NativeMessage& message);

private:
    HWND fNative = nullptr;
    WNDPROC fPreviousProc = nullptr;
    INativeControl* fControl = nullptr;
    WeakRef<CWindow> fRegisteredWith;
};

}  // namespace Orvix
