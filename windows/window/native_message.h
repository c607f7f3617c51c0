#pragma once

#include "core/geometry/point.h"
#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// What a window procedure is given.
struct NativeMessage {
    /// The pointer's position in a mouse message. It is negative left of and above its origin.
    IntPoint GetPoint() const {
        return {static_cast<std::int16_t>(LOWORD(fLParam)), static_cast<std::int16_t>(HIWORD(fLParam))};
    }
    /// The window that lParam names.
    HWND GetOtherWindow() const { return reinterpret_cast<HWND>(fLParam); }
    /// The record that lParam points to.
    template <class Record>
    Record& GetRecord() const {
        return *reinterpret_cast<Record*>(fLParam);
    }

    UINT fId = WM_NULL;
    WPARAM fWParam = 0;
    LPARAM fLParam = 0;
};

}  // namespace Orvix
