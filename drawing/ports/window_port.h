#pragma once

#include "drawing/ports/screen_port.h"

namespace Orvix {

/// The client area of a native window. The subclass supplies the window and its device context.
class CWindowPort : public CScreenPort {
public:
    virtual HWND GetWindowHandle() const = 0;
    /// What the window's shape leaves of the client area, in device coordinates.
    CRegion GetWindowRegion() const;

    HWND GetThemeWindow() const final { return GetWindowHandle(); }
    IntPoint GetScreenOrigin() const final;

private:
    IntRect GetDeviceBounds() const final;
};

}  // namespace Orvix
