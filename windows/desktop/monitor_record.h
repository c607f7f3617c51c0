#pragma once

#include "core/geometry/rect.h"
#include "core/platform/win32.h"

#include <vector>

namespace Orvix {

/// One monitor, as it was when it was read. The rectangles are in screen coordinates.
struct MonitorRecord {
    static constexpr double kAssumedResolution = 72;

    bool IsColor() const { return fDepth > 1; }

    /// Null when the system named no monitor and this record stands for its whole screen.
    HMONITOR fHandle = nullptr;
    IntRect fBounds;
    /// What task bars leave of the bounds.
    IntRect fWorkArea;
    /// Bits per pixel.
    int fDepth = 1;
    /// Dots per inch.
    RealPoint fResolution{kAssumedResolution, kAssumedResolution};
    bool fPrimary = false;
};

/// Never empty; the primary monitor comes first.
std::vector<MonitorRecord> ReadMonitors();

}  // namespace Orvix
