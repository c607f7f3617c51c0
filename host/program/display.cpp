#include "host/program/display.h"

#include "core/platform/win32.h"

namespace StandIn {

bool HasDisplay() {
    // Only Wine's system library has this export; Windows itself always has the desktop of the user's session.
    const HMODULE system = ::GetModuleHandleW(L"ntdll.dll");
    if (system == nullptr || ::GetProcAddress(system, "wine_get_version") == nullptr) return true;
    return ::GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) > 1;
}

}  // namespace StandIn
