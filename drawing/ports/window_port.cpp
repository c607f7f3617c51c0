#include "drawing/ports/window_port.h"

#include "core/geometry/native_geometry.h"

namespace Orvix {

CRegion CWindowPort::GetWindowRegion() const {
    const HWND window = GetWindowHandle();
    CRegion client{GetBounds()};
    CRegion shape;
    RECT frame;
    if (::GetWindowRgn(window, shape.GetHandle()) != ERROR && ::GetWindowRect(window, &frame)) {
        // The system measures the shape from the frame's corner.
        shape.Offset(ScreenToDevice(FromNative(frame).GetTopLeft()));
        CRegion::Intersection(client, shape, client);
    }
    return client;
}

IntPoint CWindowPort::GetScreenOrigin() const {
    POINT origin{};
    ::ClientToScreen(GetWindowHandle(), &origin);
    return FromNative(origin);
}

IntRect CWindowPort::GetDeviceBounds() const {
    RECT client;
    return ::GetClientRect(GetWindowHandle(), &client) ? FromNative(client) : IntRect{};
}

}  // namespace Orvix
