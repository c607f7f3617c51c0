#pragma once

#include "core/platform/win32.h"

namespace Orvix {

inline void MessageBeepWarning() noexcept {
    ::MessageBeep(MB_ICONEXCLAMATION);
}

}  // namespace Orvix
