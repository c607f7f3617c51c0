/*
 * Answers a question about a press by running a whole drag for it: Wait sets the limits, runs the
 * tracker and returns fPassed, which the hooks write. A step that finds a limit reached returns
 * false, and that ends the drag.
 */
#include "windows/tracking/mouse_wait.h"

#include "windows/views/view.h"

#include <cmath>

namespace Orvix {

CMouseWait::CMouseWait(CView& view) : CTracker({}, *view.GetContext()), fPressedView(view) {}

bool CMouseWait::Wait(CMouseEventInfo press, std::optional<IntPoint> thresholds, std::optional<double> seconds) {
    fThresholds = thresholds;
    fTimeLimit = seconds;
    fPassed = false;
    SetIdleSteps(seconds.has_value());
    // Without a view the tracker compares points in screen coordinates, so the press must be in
    // them too.
    press.fPoint = fPressedView.LocalToGlobal(press.fPoint);
    Run(press);
    return fPassed;
}

bool CMouseWait::HasMovedEnough() const {
    const RealPoint movement = GetCurrentEvent().fPoint - GetStartEvent().fPoint;
    return fThresholds && (std::abs(movement.x) >= fThresholds->x || std::abs(movement.y) >= fThresholds->y);
}

bool CMouseWait::TrackStart() {
    fPassed = HasMovedEnough();
    return !fPassed;
}

bool CMouseWait::TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) {
    fPassed = HasMovedEnough();
    return !fPassed;
}

bool CMouseWait::TrackStep4(double time) {
    fPassed = fTimeLimit && time - GetStartEvent().fTime >= *fTimeLimit;
    return !fPassed;
}

void CMouseWait::TrackEnd(bool cancelled) {
    if (cancelled) fPassed = false;
}

}  // namespace Orvix
