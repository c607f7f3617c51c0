#pragma once

#include "core/geometry/rect.h"
#include "core/platform/unique_handle.h"
#include "core/platform/win32.h"

#include <commctrl.h>

#include <string>

namespace Orvix {

enum class TipDelay { Standard, None };

/// The system's tool-tip control, with a single tool. It chooses when and where to appear by the mouse moves that are
/// relayed to it. Should the system refuse the control, nothing ever appears.
class CTipWindow {
public:
    /// What the tip is about.
    struct Tool {
        HWND window = nullptr;   ///< is asked for the text when there is none
        HWND carrier = nullptr;  ///< that window, or a control in it, all of which is then the area
        UINT_PTR id = 0;
        IntRect area;  ///< in the window's client coordinates
    };

    CTipWindow(const Tool& tool, std::wstring text, TipDelay delay);
    CTipWindow(const CTipWindow&) = delete;
    CTipWindow& operator=(const CTipWindow&) = delete;
    ~CTipWindow();

    bool IsVisible() const { return ::IsWindowVisible(fHandle.get()); }
    /// Passes on only the mouse moves in this process's windows.
    void RelayEvent(MSG message) const;
    /// The control keeps the text, and does not ask again.
    void Answer(NMTTDISPINFOW& request, std::wstring text);

private:
    void AddTool(const Tool& tool);
    void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::wstring fText;
    const UniqueHandle<HWND, ::DestroyWindow> fHandle;
};

}  // namespace Orvix
