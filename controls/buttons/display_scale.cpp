/*
 * Turns the display's vertical logical resolution into a scale factor, with 1 both as the floor
 * and as the answer when it cannot be read.
 */
#include "controls/buttons/display_scale.h"

#include "core/platform/os_version.h"
#include "core/platform/win32.h"
#include "drawing/values/gdi_handles.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr DWORD kFirstScalingMajorVersion = 6;
constexpr double kBasePixelsPerInch = 96.0;

}  // namespace

double DisplayScaleFactor() {
    if (GetOSVersionInfo().dwMajorVersion < kFirstScalingMajorVersion) return 1.0;
    const UniqueDeviceContext display{::CreateICW(L"DISPLAY", nullptr, nullptr, nullptr)};
    if (!display) return 1.0;
    const int pixelsPerInch = ::GetDeviceCaps(display.get(), LOGPIXELSY);
    // 144 pixels per inch give 1.5; 72 would give 0.75 and come out as 1.
    return std::max(1.0, pixelsPerInch / kBasePixelsPerInch);
}

}  // namespace Orvix
