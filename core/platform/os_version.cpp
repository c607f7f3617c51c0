#include "core/platform/os_version.h"

#include <compare>

namespace Orvix {
namespace {

struct Version {
    DWORD major;
    DWORD minor;

    auto operator<=>(const Version&) const = default;
};

constexpr Version kWindowsXP{5, 1};
constexpr Version kWindowsVista{6, 0};

OSVERSIONINFOEXW ReadVersionInfo() {
    OSVERSIONINFOEXW info{};
    for (const DWORD size : {sizeof(OSVERSIONINFOEXW), sizeof(OSVERSIONINFOW)}) {
        info.dwOSVersionInfoSize = size;
        if (::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) break;
    }
    return info;
}

bool IsAtLeast(Version version) {
    const OSVERSIONINFOEXW& info = GetOSVersionInfo();
    return IsWindowsNT() && Version{info.dwMajorVersion, info.dwMinorVersion} >= version;
}

}  // namespace

const OSVERSIONINFOEXW& GetOSVersionInfo() {
    static const OSVERSIONINFOEXW info = ReadVersionInfo();
    return info;
}

bool IsWindowsNT() {
    return GetOSVersionInfo().dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool IsWindowsXPOrLater() {
    return IsAtLeast(kWindowsXP);
}

bool IsWindowsVistaOrLater() {
    return IsAtLeast(kWindowsVista);
}

}  // namespace Orvix
