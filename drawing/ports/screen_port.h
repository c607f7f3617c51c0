#pragma once

#include "drawing/ports/system_port.h"

namespace Orvix {

/// A port whose device lies somewhere on the screen.
class CScreenPort : public CSystemPort {
public:
    /// The screen position of the device point (0, 0).
    virtual IntPoint GetScreenOrigin() const = 0;
    /// The screen position of the local point (0, 0).
    IntPoint GetLocalScreenOrigin() const { return GetScreenOrigin() - GetOrigin(); }
    IntRect GetScreenBounds() const { return GetBounds().OffsetBy(GetScreenOrigin()); }

    RealPoint DeviceToScreen(RealPoint point) const { return point + RealPointFromInt(GetScreenOrigin()); }
    IntPoint ScreenToDevice(IntPoint point) const { return point - GetScreenOrigin(); }
    IntRect ScreenRectToDevice(const IntRect& rect) const { return rect.OffsetBy(-GetScreenOrigin()); }
    RealPoint ScreenToLocal(RealPoint point) const { return point - RealPointFromInt(GetLocalScreenOrigin()); }
};

}  // namespace Orvix
