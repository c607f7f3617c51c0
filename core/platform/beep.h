#pragma once

#include "core/platform/win32.h"

namespace Orvix {

/// The sound of the system's warnings, for a refusal or a failure that shows no message.
inline void MessageBeepWarning() noexcept {
    ::MessageBeep(MB_ICONEXCLAMATION);
}

}  // namespace Orvix
