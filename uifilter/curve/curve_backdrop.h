#pragma once

#include "core/geometry/rect.h"

namespace Orvix {
class CSystemPort;
}

namespace Project {

/// What the curve plot shows behind its curve and turns with its reversed view: the dialog's histogram. The plot
/// borrows it; its owner outlives the plot or clears it first.
class ICurveBackdrop {
public:
    /// Dimmed, into the plot's content frame, over the grid that the plot has already drawn: nothing is erased.
    virtual void DrawBehindCurve(Orvix::CSystemPort& port, const Orvix::IntRect& frame) = 0;
    /// Mirrors the backdrop, as the reversed curve view does.
    virtual void ToggleBackdropReversed() = 0;

protected:
    ~ICurveBackdrop() = default;
};

}  // namespace Project
