// What the process needs of the windows, which lie above it.
#pragma once

#include "core/input/event_info.h"
#include "core/platform/win32.h"

namespace Orvix {

class CKeyboardMessage;
class CMessenger;
class CStr;
class CView;

/// A framework window as the process's mouse routing sees it. Every point is in screen coordinates.
class IMouseWindow {
public:
    enum class MouseState {
        Inactive,
        Refusing,     ///< active, but does not accept the mouse
        DraggedOver,  ///< accepts it, but a drag from outside is over it
        Accepting,
    };

    virtual MouseState GetMouseState() const = 0;
    virtual bool ContentContainsScreenPoint(IntPoint point) const = 0;

    virtual void OnRoutedMouseMove(const CEventInfo& event) = 0;
    // Windows get their presses from their own native messages; these are for one that wants them from the process.
    virtual void OnRoutedMouseDown(const CMouseEventInfo& /*event*/) {}
    virtual void OnRoutedMouseUp(const CMouseEventInfo& /*event*/) {}
    virtual void OnRoutedMouseContext(const CMouseEventInfo& /*event*/) {}

protected:
    virtual ~IMouseWindow() = default;
};

/// Everything the process asks of the windows layer, which installs its implementation when it is registered.
class IInterfaceHooks {
public:
    // The mouse.

    /// Null when the window at the point is not the framework's.
    virtual IMouseWindow* FindWindowAt(RealPoint screenPoint) = 0;
    /// The pointer is over no view any more.
    virtual void ClearMouseView() = 0;
    virtual void SetArrowCursor() = 0;
    /// Lets the open pop-ups see a button press in any native window; when that is not the framework's, they all
    /// close. False swallows the press.
    virtual bool FilterPopupClick(HWND window, IntPoint screenPoint) = 0;

    // The keyboard.

    /// When `target` is a view in a floating window: has that window give up the target, selects its owner and
    /// answers true.
    virtual bool LeaveFloatingWindow(CMessenger& target) = 0;
    /// Offers the key to the hot keys of this thread's floating windows. True when one took it.
    virtual bool OfferKeyToThreadWindows(const CKeyboardMessage& message) = 0;

    // Tips.

    virtual void EnableTips(bool enabled) = 0;
    /// Gets every message before it is dispatched.
    virtual void RelayToTip(const MSG& message) = 0;
    /// Hands the text to the view's window.
    virtual void SetStatusText(const CStr& text, CView& view) = 0;

    // The desktop.

    virtual void BeginModal() = 0;
    virtual void EndModal() = 0;
    virtual bool IsModal() const = 0;
    virtual void SetAppActive(bool active) = 0;

protected:
    virtual ~IInterfaceHooks() = default;
};

/// Null when none are installed: the core then works as if there were no windows.
IInterfaceHooks* GetInterfaceHooks();
/// The hooks are borrowed until they are replaced.
void SetInterfaceHooks(IInterfaceHooks* hooks);

}  // namespace Orvix
