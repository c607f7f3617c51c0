#pragma once

#include "windows/window/native_message.h"

namespace Orvix {

class CPane;

/// A pane with a native child window of its own. The system tells a child's parent what happens to the child, and the
/// window hands that on. The pane enters itself with CWindow::AddMDIPane, and removes itself before it goes.
class INativeControl {
public:
    virtual CPane& GetPane() = 0;
    virtual HWND GetNativeControl() const = 0;

    // Null and false leave the message to the system.

    /// For WM_CTLCOLOREDIT, WM_CTLCOLORBTN and WM_CTLCOLORSTATIC. The brush stays the pane's.
    virtual HBRUSH GetControlColor(const NativeMessage& /*message*/) { return nullptr; }
    /// For WM_COMMAND.
    virtual bool OnNotifyCode(WORD /*code*/) { return false; }
    /// For WM_HSCROLL and WM_VSCROLL.
    virtual bool OnScrollNotify(WORD /*code*/, WORD /*position*/) { return false; }
    /// For an entry of an owner-drawn combo box.
    virtual bool DrawItem(const DRAWITEMSTRUCT& /*request*/) { return false; }

protected:
    virtual ~INativeControl() = default;
};

}  // namespace Orvix
