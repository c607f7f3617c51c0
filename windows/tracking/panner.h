#pragma once

#include "windows/tracking/tracker.h"

namespace Orvix {

class CPane;

// For a panner, the two scrolling options name the axes. With both, Shift keeps the drag to one; with neither, both
// move whatever the keys.
inline constexpr TrackerOptions kPan_Horizontal = kTracker_AutoScrollX;
inline constexpr TrackerOptions kPan_Vertical = kTracker_AutoScrollY;
inline constexpr TrackerOptions kPan_BothAxes = kPan_Horizontal | kPan_Vertical;

/// Scrolls a pane so that its content follows the pointer.
class CPanner : public CTracker {
public:
    /// Takes the axes, kTracker_Keys, kTracker_Clicks and kTracker_IdleSteps.
    CPanner(CPane& pane, TrackerOptions options);

    void Run(const CMouseEventInfo& press) override;

protected:
    /// After each scroll. False ends the drag.
    virtual bool OnPanned() { return true; }

    bool FollowPointer(const CEventInfo& event) override;

private:
    IntPoint KeepToAxes(IntPoint movement, CModifierKeys modifiers) const;

    const TrackerOptions fAxes;
    /// The points stay in the pane's coordinates as they were at the press.
    IntPoint fOriginAtPress;
    IntPoint fStartPosition;
    IntPoint fLastPosition;
};

}  // namespace Orvix
