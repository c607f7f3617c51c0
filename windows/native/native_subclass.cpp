#include "windows/native/native_subclass.h"

#include "windows/interfaces/native_control.h"
#include "windows/views/pane.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {

NativeMessageGroup GroupOfNativeMessage(UINT message) {
    switch (message) {
        case WM_SETFOCUS: return NativeMessageGroup::SetFocus;
        case WM_KILLFOCUS: return NativeMessageGroup::KillFocus;
        case WM_PAINT: return NativeMessageGroup::Paint;
        case WM_CANCELMODE: return NativeMessageGroup::CancelMode;
        case WM_SETCURSOR: return NativeMessageGroup::SetCursor;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_DEADCHAR: return NativeMessageGroup::Key;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
        case WM_SYSDEADCHAR: return NativeMessageGroup::SystemKey;
        case WM_LBUTTONDOWN: return NativeMessageGroup::LeftButtonDown;
        case WM_LBUTTONUP: return NativeMessageGroup::LeftButtonUp;
        case WM_LBUTTONDBLCLK: return NativeMessageGroup::LeftButtonDoubleClick;
        case WM_RBUTTONDOWN: return NativeMessageGroup::RightButtonDown;
        case WM_RBUTTONUP: return NativeMessageGroup::RightButtonUp;
        case WM_RBUTTONDBLCLK: return NativeMessageGroup::RightButtonDoubleClick;
        default: return NativeMessageGroup::Other;
    }
}

void CNativeSubclass::Attach(HWND native, WNDPROC procedure, void* owner, INativeControl& control, CWindow* window) {
    fNative = native;
    ::SetWindowLongPtrW(native, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    fPreviousProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(native, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    if (!window) return;
    window->AddMDIPane(control);
    fControl = &control;
    fRegisteredWith = window;
}

void CNativeSubclass::Close() noexcept {
    if (CWindow* const window = fRegisteredWith.Get()) window->RemoveMDIPane(*fControl);
    fRegisteredWith = {};
    fControl = nullptr;
    const HWND native = std::exchange(fNative, nullptr);
    if (!native) return;
    ::SetWindowLongPtrW(native, GWLP_USERDATA, 0);
    if (fPreviousProc) ::SetWindowLongPtrW(native, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fPreviousProc));
    fPreviousProc = nullptr;
    ::DestroyWindow(native);
}

LRESULT CNativeSubclass::CallPrevious(const NativeMessage& message) const {
    // Kept apart from the pane that holds this: the procedure may delete it.
    const WNDPROC previous = fPreviousProc;
    const HWND native = fNative;
    if (!previous || !native) return 0;
    return ::CallWindowProcW(previous, native, message.fId, message.fWParam, message.fLParam);
}

LRESULT CNativeSubclass::FollowFocus(CPane& pane, const NativeMessage& message, FocusCues cues) {
    const WeakRef self{&pane};
    const LRESULT result = CallPrevious(message);
    if (!self || !fNative || ::GetFocus() != fNative) return result;
    pane.BecomeTarget(Force::Yes);
    if (!self || cues != FocusCues::Show) return result;
    if (CWindow* const window = pane.GetWindow()) window->SetFocusCues(true);
    return result;
}

LRESULT CNativeSubclass::ClickUnlessRefused(CPane& pane, Force force, const NativeMessage& message) {
    const WeakRef self{&pane};
    if (!pane.IsTarget()) {
        // The target hears that it is forced, and may then act on it, but its answer is not asked for.
        if (!QueryCurrentTarget(force) && force != Force::Yes) return 0;
    }
    return self ? CallPrevious(message) : 0;
}

LRESULT CNativeSubclass::OfferSystemKey(CPane& pane, const NativeMessage& message) {
    const WeakRef self{&pane};
    ShowKeyboardCues(pane, message);
    if (CWindow::DispatchKeyMessage(message)) return 0;
    return self ? CallPrevious(message) : 0;
}

void CNativeSubclass::ShowKeyboardCues(CPane& pane, const NativeMessage& message) {
    if (message.fId != WM_SYSKEYDOWN) return;
    if (CWindow* const window = pane.GetWindow()) window->SetKeyboardCues(true);
}

}  // namespace Orvix
