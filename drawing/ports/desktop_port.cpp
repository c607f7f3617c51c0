/*
 * Opens a context on the display, moves its origin to the monitors' corner, then clips to their
 * region.
 */
#include "drawing/ports/desktop_port.h"

#include "core/errors/system_error.h"

namespace Orvix {

CDesktopPort::CDesktopPort(const CRegion& monitors)
    : fDesktop(monitors.GetBounds()), fContext(::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)) {
    ThrowLastErrorIfNull(fContext.get());
    ClearOrigin();
    ::SelectClipRgn(fContext.get(), monitors.GetHandle());
}

}  // namespace Orvix
