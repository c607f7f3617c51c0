#pragma once

#include "core/geometry/point.h"
#include "core/platform/win32.h"

#include <optional>

namespace Orvix {

/// A borrowed native icon, or none, whose size is measured when it is first asked for.
class CIcon {
public:
    explicit CIcon(HICON handle = nullptr) : fHandle(handle) {}

    HICON GetHandle() const { return fHandle; }
    /// (0, 0) when the system cannot tell.
    IntPoint GetSize() const;

private:
    HICON fHandle;
    mutable std::optional<IntPoint> fSize;
};

}  // namespace Orvix
