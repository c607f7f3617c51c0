#pragma once

#include "windows/tracking/tracker.h"

#include <optional>

namespace Orvix {

/// Finds out what a press in a view is going to be. Each wait answers true as soon as the pointer has moved by a
/// threshold on its axis, or the time has passed, and false when the button is released or the wait cancelled first.
class CMouseWait : public CTracker {
public:
    /// The view must be attached; the presses are local to it.
    explicit CMouseWait(CView& view);

    bool WaitForDragOrTime(const CMouseEventInfo& press, IntPoint thresholds, double seconds) {
        return Wait(press, thresholds, seconds);
    }
    bool WaitForTime(const CMouseEventInfo& press, double seconds) { return Wait(press, std::nullopt, seconds); }
    bool WaitForDrag(const CMouseEventInfo& press, IntPoint thresholds) {
        return Wait(press, thresholds, std::nullopt);
    }
    bool WaitForRelease(const CMouseEventInfo& press) { return Wait(press, std::nullopt, std::nullopt); }

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    bool TrackStep4(double time) override;
    void TrackEnd(bool cancelled) override;

private:
    bool Wait(CMouseEventInfo press, std::optional<IntPoint> thresholds, std::optional<double> seconds);
    bool HasMovedEnough() const;

    const CView& fPressedView;
    std::optional<IntPoint> fThresholds;
    std::optional<double> fTimeLimit;
    bool fPassed = false;
};

}  // namespace Orvix
