// Moving and resizing a view, and its children with it.
#include "core/process/process.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"

namespace Orvix {

IntPoint CView::GetGlobalOffset() const {
    return GetWindowOffset() + (fContext ? fContext->GetScreenOrigin() : IntPoint{});
}

double CView::GetResolutionFactor() const {
    const CProcess* process = CurrentProcess();
    return fContext && process ? process->GetResolutionFactor() : 1;
}

IntRect CView::ScaleRectForBacking(const IntRect& rect) const {
    return GetResolutionFactor() > 1 ? IntRect{rect.left / 2, rect.top / 2, rect.right / 2, rect.bottom / 2} : rect;
}

void CView::MoveBy(const EdgeDeltas& change) {
    // No movement means no repaint and no walk through the children. BindToParent has no such exit
    // and passes zeros on.
    if (change == EdgeDeltas{}) return;
    // The view is marked twice, here at its old place and at the end at its new one, so both the
    // uncovered and the newly covered pixels get painted.
    InvalidateIfVisible();
    fGeometry.location += {change.left, change.top};
    AdjustBounds(change);
    InvalidateIfVisible();
}

void CView::AdjustBounds(const EdgeDeltas& change) {
    // Taken before the bounds change, because the children follow the difference between the old
    // and the new content frame.
    const IntRect oldContentFrame = GetContentFrame();
    fGeometry.ResizeBounds(change);
    // In this mode the bounds are the frame in window coordinates, so the location must already be
    // up to date. Both callers move it first.
    if (GetBind().Has(kBind_PortCoordinates)) {
        fGeometry.bounds = fParent ? fParent->LocalToWindowRect(GetFrame()) : GetFrame();
    }
    UpdateExtent();
    OffsetFrame(oldContentFrame);
}

void CView::OffsetFrame(const IntRect& oldContentFrame) {
    BindChildren(EdgeDeltas::Between(oldContentFrame, GetContentFrame()));
}

// Zeros are passed down too: native controls follow their ancestors by them.
void CView::BindChildren(const EdgeDeltas& change) {
    // The walk runs over a snapshot and tests each entry, so a child may go away while an earlier
    // one rebinds.
    for (const auto& child : SnapshotChildren()) {
        if (child) child->BindToParent(change);
    }
}

void CView::BindToParent(const EdgeDeltas& change) {
    // With a parent 10 wider on the right, a right-bound view of fixed size gets left 10 and right
    // 10. The location moves by 10 and the length stays.
    const EdgeDeltas own = fGeometry.FollowParent(GetCenteringRect(), change);
    fGeometry.location += {own.left, own.top};
    AdjustBounds(own);
}

void CView::SetContentFrame(const IntRect& content, Invalidate invalidate) {
    IntPoint anchor = GetBounds().GetTopLeft();
    // With big coordinates the content frame moves, not the bounds. Adding the difference makes
    // Reframe shift the new frame back to the old corner: from a left of -300 to content starting
    // at 0, the anchor grows by 300 and the content lands at -300 again.
    if (IsBigCoordinates()) anchor += content.GetTopLeft() - GetContentFrame().GetTopLeft();
    ZoomBounds(content, anchor, {}, FloorValue, invalidate);
}

void CView::ZoomBounds(const IntRect& content, IntPoint anchor, RealPoint fraction, double (*round)(double),
                       Invalidate invalidate) {
    // The anchor is a content point and the fraction says where in the bounds it should appear.
    // With bounds 200 wide, a fraction of 0.5 and an anchor of 500, the view shows the content
    // from 400.
    const RealPoint anchorInBounds{round(GetBoundsWidth() * fraction.x), round(GetBoundsHeight() * fraction.y)};
    const IntRect oldContentFrame = GetContentFrame();
    if (invalidate == Invalidate::Yes && IsVisible()) InvalidateVisible();
    fGeometry.Reframe(content, anchor - TruncToIntPoint(anchorInBounds));
    UpdateExtent();
    OffsetFrame(oldContentFrame);
}

}  // namespace Orvix
