#pragma once

#include "core/platform/win32.h"

namespace Orvix {

/// Called once, when the library is loaded.
void SetModuleInstance(HINSTANCE instance);

/// The module that holds this code and its resources.
HINSTANCE GetModuleInstance();
/// The program that loaded it.
HINSTANCE GetHostModuleHandle();
HANDLE GetProcessHeapHandle();

}  // namespace Orvix
