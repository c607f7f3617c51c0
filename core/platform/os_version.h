#pragma once

#include "core/platform/win32.h"

namespace Orvix {

/// Read once. It is the version that the system admits to the host, which depends on the host's manifest.
const OSVERSIONINFOEXW& GetOSVersionInfo();

bool IsWindowsNT();
bool IsWindowsXPOrLater();
bool IsWindowsVistaOrLater();

}  // namespace Orvix
