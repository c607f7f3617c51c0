/*
 * Scrolls a pane against the pointer's movement. Run notes the origin and the scroll position at
 * the press, and FollowPointer works out every new position from these two, without calling
 * TrackStep1.
 */
#include "windows/tracking/panner.h"

#include "windows/tracking/drag_geometry.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"

namespace Orvix {

CPanner::CPanner(CPane& pane, TrackerOptions options)
    : CTracker(pane, options & (kTracker_Keys | kTracker_Clicks | kTracker_IdleSteps)),
      fAxes(options & kPan_BothAxes) {}

void CPanner::Run(const CMouseEventInfo& press) {
    if (GetView() && GetContext()) {
        fOriginAtPress = GetContext()->GetOrigin();
        fStartPosition = fLastPosition = GetView()->GetScrollPosition();
    }
    CTracker::Run(press);
}

bool CPanner::FollowPointer(const CEventInfo& event) {
    // The start point was taken with this origin.
    GetContext()->SetOrigin(fOriginAtPress);
    const RealPoint point = GetContext()->ScreenToLocal(event.fPoint);
    SetCurrentEvent({point, event.fModifiers, event.fTime});

    const IntPoint movement = KeepToAxes(TruncToIntPoint(GetStartEvent().fPoint - point), event.fModifiers);
    // Counting from the press keeps the content under the pointer: if a movement of 40 is clamped
    // to 30, coming back to 35 scrolls nothing, and only below 30 does the pane move again.
    const IntPoint wanted = GetView()->ClampScrollPosition(fStartPosition + movement);
    if (wanted == fLastPosition) return false;

    if (ScrollView(wanted - fLastPosition) && !OnPanned()) Stop();
    fLastPosition = wanted;
    return true;
}

IntPoint CPanner::KeepToAxes(IntPoint movement, CModifierKeys modifiers) const {
    if (fAxes == kPan_Horizontal) return {movement.x, 0};
    if (fAxes == kPan_Vertical) return {0, movement.y};
    return fAxes == kPan_BothAxes ? ConstrainToAxis(movement, modifiers) : movement;
}

}  // namespace Orvix
