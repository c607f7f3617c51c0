/*
 * Reads the monitors from the system into plain records. ReadMonitors enumerates them through
 * AddMonitor, which has ReadMonitor fill one record each. If that gives none, a single record for
 * the whole screen takes their place, so callers can count on at least one.
 */
#include "windows/desktop/monitor_record.h"

#include "core/base/scope_exit.h"
#include "core/geometry/native_geometry.h"
#include "drawing/values/gdi_handles.h"

#include <algorithm>
#include <optional>

namespace Orvix {
namespace {

void ReadDeviceCapabilities(HDC device, MonitorRecord& record) {
    // Without a device the record keeps its defaults, 1 bit per pixel and 72 dots per inch.
    if (!device) return;
    record.fDepth = ::GetDeviceCaps(device, BITSPIXEL);
    record.fResolution = RealPointFromInt({::GetDeviceCaps(device, LOGPIXELSX), ::GetDeviceCaps(device, LOGPIXELSY)});
}

std::optional<MonitorRecord> ReadMonitor(HMONITOR handle) {
    MONITORINFOEXW info{};
    // The size tells the system that this is the extended structure, whose szDevice is needed
    // below.
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(handle, &info)) return std::nullopt;

    MonitorRecord record{.fHandle = handle,
                         .fBounds = FromNative(info.rcMonitor),
                         .fWorkArea = FromNative(info.rcWork),
                         .fPrimary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
    // An information context answers GetDeviceCaps without being able to draw.
    const UniqueDeviceContext device{::CreateICW(info.szDevice, nullptr, nullptr, nullptr)};
    ReadDeviceCapabilities(device.get(), record);
    return record;
}

MonitorRecord ReadWholeScreen() {
    const IntRect bounds{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    MonitorRecord record{.fBounds = bounds, .fWorkArea = bounds, .fPrimary = true};
    // If the call fails, the work area stays equal to the bounds.
    if (RECT workArea; ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0))
        record.fWorkArea = FromNative(workArea);

    const HWND desktop = ::GetDesktopWindow();
    const HDC device = ::GetDC(desktop);
    const ScopeExit release{[&] { ::ReleaseDC(desktop, device); }};
    ReadDeviceCapabilities(device, record);
    return record;
}

// The system calls this from its own code, which no exception may cross, so running out of memory
// only loses this monitor.
BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, RECT*, LPARAM list) noexcept {
    try {
        if (const auto record = ReadMonitor(handle))
            reinterpret_cast<std::vector<MonitorRecord>*>(list)->push_back(*record);
    } catch (const std::bad_alloc&) {
        // The other monitors, or else the whole screen, will do.
    }
    return TRUE;
}

}  // namespace

std::vector<MonitorRecord> ReadMonitors() {
    std::vector<MonitorRecord> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) monitors.push_back(ReadWholeScreen());
    // Moves the primary monitor to the front and keeps the others in the order in which the system
    // named them.
    std::ranges::stable_partition(monitors, &MonitorRecord::fPrimary);
    return monitors;
}

}  // namespace Orvix
