#pragma once

#include "core/base/weak_ref.h"
#include "core/errors/guard.h"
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

/// The handler of each group of native messages for an owner of class `Owner`; several groups may share one.
template <class Owner>
struct NativeHandlers {
    using Handler = LRESULT (Owner::*)(const NativeMessage&);

    Handler setFocus;
    Handler killFocus;
    Handler paint;
    Handler cancelMode;
    Handler setCursor;
    Handler key;
    Handler systemKey;
    Handler leftButtonDown;
    Handler leftButtonUp;
    Handler leftButtonDoubleClick;
    Handler rightButtonDown;
    Handler rightButtonUp;
    Handler rightButtonDoubleClick;
    Handler other;

    Handler For(NativeMessageGroup group) const {
        using enum NativeMessageGroup;
        switch (group) {
            case SetFocus: return setFocus;
            case KillFocus: return killFocus;
            case Paint: return paint;
            case CancelMode: return cancelMode;
            case SetCursor: return setCursor;
            case Key: return key;
            case SystemKey: return systemKey;
            case LeftButtonDown: return leftButtonDown;
            case LeftButtonUp: return leftButtonUp;
            case LeftButtonDoubleClick: return leftButtonDoubleClick;
            case RightButtonDown: return rightButtonDown;
            case RightButtonUp: return rightButtonUp;
            case RightButtonDoubleClick: return rightButtonDoubleClick;
            case Other: break;
        }
        return other;
    }

    /// Sorts the message to the handler of its group.
    LRESULT Dispatch(Owner& owner, const NativeMessage& message) const {
        return (owner.*For(GroupOfNativeMessage(message.fId)))(message);
    }
};

/// The owner that Attach stored in a native window, when the window's control id passes `isOwnId`; else null.
template <class Owner>
Owner* OwnerOfNative(HWND window, bool (*isOwnId)(LONG_PTR id)) {
    if (!window || !isOwnId(::GetWindowLongPtrW(window, GWLP_ID))) return nullptr;
    return reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

/// The procedure that Attach puts in place of a native window's own: finds the owner with `lookup` and has it handle
/// the message with `handle`, reporting what it throws. Answers 0 for a window without an owner.
template <class Owner, Owner* (*lookup)(HWND), LRESULT (Owner::*handle)(const NativeMessage&)>
LRESULT CALLBACK NativeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Owner* const owner = lookup(window);
    if (!owner) return 0;
    return RunGuarded(LRESULT{0}, [&] { return (owner->*handle)({message, wParam, lParam}); });
}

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
