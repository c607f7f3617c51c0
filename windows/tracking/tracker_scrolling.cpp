// How a tracker scrolls its view.
#include "windows/tracking/drag_geometry.h"
#include "windows/tracking/tracker.h"
#include "windows/views/context.h"

namespace Orvix {

bool CTracker::IsOutsideView(RealPoint point) const {
    return fView && fView->IsOutsideBounds(point);
}

bool CTracker::WouldAutoScroll(RealPoint screenPoint) const {
    return fView && GetAutoScrollDelta(fView->GlobalToLocal(screenPoint)) != IntPoint{};
}

// A pointer 3 pixels beyond the right edge, with a minimum step of 16, wants 16; with 10 left to
// scroll it gets 10, and at the end of the range 0, which stops the scrolling though the pointer
// is still outside.
IntPoint CTracker::GetAutoScrollDelta(RealPoint point) const {
    if (!fOptions.HasAny(kTracker_AutoScroll) || !IsOutsideView(point)) return {};

    IntPoint wanted = GetOvershoot(FloorToIntPoint(point), fView->GetBounds(), fMinimumScrollSteps);
    if (!fOptions.Has(kTracker_AutoScrollX)) wanted.x = 0;
    if (!fOptions.Has(kTracker_AutoScrollY)) wanted.y = 0;
    const IntPoint position = fView->GetScrollPosition();
    return fView->ClampScrollPosition(position + wanted) - position;
}

bool CTracker::AutoScroll() {
    const IntPoint delta = GetAutoScrollDelta(fCurrent.fPoint);
    if (delta == IntPoint{}) return false;

    WillScroll(delta);
    if (!MayCallHooks() || !ScrollView(delta)) return false;
    if (fView->IsBigCoordinates()) {
        const RealPoint shift = RealPointFromInt(-delta);
        // Content that lay at x 50 is at 40 after a scroll by 10, so the remembered points move by
        // -10. The current one stays, since the pointer did.
        fStart.fPoint += shift;
        fPrevious.fPoint += shift;
        OffsetFeedback(shift);
    }
    DidScroll(delta);
    return true;
}

bool CTracker::ScrollView(IntPoint delta) {
    fContext->RestoreOriginAndClip({fHookPort.origin, fViewClip});
    fView->ScrollBy(RealPointFromInt(delta), ScrollNotice::Notify, ScrollArea::CurrentClip);
    if (!MayCallHooks()) return false;

    // The origin moves with the content here, and the clip, kept in local coordinates, has to
    // follow to cover the same pixels of the screen.
    if (fView->IsSmallCoordinates()) {
        fHookPort.origin += delta;
        fViewClip.Offset(delta);
    }
    fHookPort.clip = fViewClip;
    fView->SubtractChildren(fHookPort.clip);
    RestorePort();
    return true;
}

}  // namespace Orvix
