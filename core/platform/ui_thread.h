#pragma once

#include "core/platform/win32.h"

namespace Orvix {

/// The thread on which the host calls the plug-in, and to which all windows, timers and tasks belong.
/// 0 until the framework has been started.
DWORD GetUIThreadId();
void SetUIThreadId(DWORD threadId);

}  // namespace Orvix
