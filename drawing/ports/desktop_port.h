#pragma once

#include "drawing/ports/screen_port.h"

namespace Orvix {

/// All monitors as one device, whose point (0, 0) is the top-left corner of the rectangle around them.
class CDesktopPort final : public CScreenPort {
public:
    /// `monitors` is the union of their rectangles, in screen coordinates. It becomes the clip.
    explicit CDesktopPort(const CRegion& monitors);

    HDC GetDeviceContext() const override { return fContext.get(); }
    IntPoint GetScreenOrigin() const override { return fDesktop.GetTopLeft(); }

private:
    IntRect GetDeviceBounds() const override { return IntRect::At({}, fDesktop.GetSize()); }
    IntPoint GetDeviceZeroInContext() const override { return GetScreenOrigin(); }

    IntRect fDesktop;
    UniqueDeviceContext fContext;
};

}  // namespace Orvix
