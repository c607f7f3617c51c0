// What is in sight of a view, and having it painted again.
#include "drawing/ports/port_state.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"

namespace Orvix {

CRegion CView::GetContentRegionLessChildren() const {
    CRegion region = GetContentRegion();
    SubtractChildren(region);
    return region;
}

CRegion CView::GetOwnVisibleRegion() const {
    CRegion region = GetVisibleRegion();
    SubtractChildren(region);
    return region;
}

// Stops at `stopChild`, so that child and those after it are not subtracted. What remains is the
// region less the children in front of it. With null, all visible children are taken out.
void CView::SubtractChildren(CRegion& region, const CPane* stopChild) const {
    for (const CPane* child : fChildren) {
        if (child == stopChild || region.IsEmpty()) return;
        if (child->IsVisible()) CRegion::Difference(region, child->GetCoveredRegion(), region);
    }
}

// The content frame may reach beyond the bounds when the view scrolls, so the part outside them is
// cut off.
CRegion CView::GetShownContent() const {
    return CRegion{GetContentFrame().Intersection(GetBounds())};
}

bool CView::IsFrameVisible() const {
    return IsVisible() && GetVisibleRegion().IntersectsRect(GetContentFrame());
}

void CView::InvalidateWindowRegion(const CRegion& region) {
    // Regions are local up to this point and are turned into window coordinates here. Without a
    // context there is no window to mark and the call does nothing.
    if (fContext && !region.IsEmpty()) fContext->AddToUpdateRegion(LocalToWindowRegion(region));
}

void CView::ValidateWindowRegion(const CRegion& region) {
    if (fContext) fContext->RemoveFromUpdateRegion(LocalToWindowRegion(region));
}

void CView::UpdateWindowRegionNow(const CRegion& region) {
    if (fContext) fContext->UpdateNow(LocalToWindowRegion(region));
}

void CView::InvalidateIfVisible() {
    if (IsVisible()) InvalidateWhole();
}

// Includes the area of the children, whereas InvalidateAll leaves out what visible children cover.
void CView::InvalidateVisible() {
    InvalidateWindowRegion(GetVisibleRegion());
}

void CView::InvalidateVisibleRegion(const CRegion& region) {
    InvalidateWindowRegion(region & GetVisibleRegion());
}

void CView::InvalidateAll() {
    InvalidateWindowRegion(GetOwnVisibleRegion());
}

void CView::InvalidateRegion(const CRegion& region) {
    InvalidateWindowRegion(region & GetOwnVisibleRegion());
}

void CView::UpdateVisibleNow() {
    UpdateWindowRegionNow(GetVisibleRegion());
}

void CView::UpdateOwnVisibleNow() {
    UpdateWindowRegionNow(GetOwnVisibleRegion());
}

void CView::Redraw(Repaint when) {
    RedrawRegion(GetContentRegion(), when);
}

// Draws the whole tree, so the children's areas stay in the region. The hidden view is tested for
// here and not in RedrawWith.
void CView::RedrawRegion(const CRegion& region, Repaint when) {
    if (IsVisible()) RedrawWith(&CView::DrawTree, region & GetVisibleRegion(), when);
}

void CView::RedrawOwn(Repaint when) {
    RedrawOwnRegion(GetContentRegion(), when);
}

void CView::RedrawOwnRegion(const CRegion& region, Repaint when) {
    // DrawContent does not visit the children, so their areas must be taken out or the view would
    // paint over them.
    if (IsVisible()) RedrawWith(&CView::DrawContent, region & GetOwnVisibleRegion(), when);
}

void CView::RedrawContent(Repaint when) {
    RedrawOwnRegion(GetShownContent(), when);
}

void CView::RedrawContentRegion(const CRegion& region, Repaint when) {
    RedrawOwnRegion(region & GetShownContent(), when);
}

void CView::RedrawWith(DrawStep step, const CRegion& region, Repaint when) {
    // A later repaint drops the step and just marks the region; the next update decides what is
    // drawn.
    if (when == Repaint::Later) return InvalidateWindowRegion(region);

    const CPortState saved{*fContext};
    // The region is in local coordinates, so the origin must be set before DrawClipped makes it
    // the clip. From here on the view must have a context.
    fContext->SetOrigin(GetWindowOrigin());
    DrawClipped(step, *fContext, region);
    // Sends the drawing out now, since no window update follows that would do it.
    fContext->Flush();
}

}  // namespace Orvix
