// A pane's border, the regions that follow from it, and the drawing of both.
#include "drawing/graphics/border.h"
#include "drawing/ports/port_state.h"
#include "windows/tracking/tracker.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"

#include <utility>

namespace Orvix {

void CPane::SetFrameObject(std::unique_ptr<CBorder> border, Repaint when) {
    if (!border && !fBorder) return;
    // Both regions depend on fBorder, so they must be read before it is replaced.
    const CRegion oldBorder = GetFrameObjectRegion();
    const CRegion oldInterior = GetContentRegion();
    fBorder = std::move(border);
    // The exclusive or adds what the interior gains or loses, and the two border regions what the
    // frame covered and will cover. Leaving out either would keep stale pixels when the new border
    // has another shape.
    InvalidateParentClipRegion(oldBorder | GetFrameObjectRegion() | (oldInterior ^ GetContentRegion()));
    if (when == Repaint::Now) UpdateParentClipNow();
}

CRegion CPane::GetContentRegion() const {
    return fBorder ? fBorder->GetInteriorRegion(GetBounds()) : CRegion{GetBounds()};
}

CRegion CPane::GetOuterRegion() const {
    return fBorder ? fBorder->GetOuterRegion(GetBounds()) : CRegion{GetBounds()};
}

CRegion CPane::GetFrameObjectRegion() const {
    return fBorder ? fBorder->GetBorderRegion(GetBounds()) : CRegion{};
}

CRegion CPane::GetCoveredRegion() const {
    CRegion region = GetOuterRegion();
    region.Offset(GetParentOffset());
    return region;
}

// Asks the parent for its visible region, which asks its own parent in turn, so the cost grows
// with the depth of the tree. Siblings are subtracted in the parent's coordinates, and the result
// is converted last. Without a parent it is empty, and so are the visible regions built on it.
CRegion CPane::GetParentClipRegion() const {
    if (!fParent) return {};
    CRegion region = fParent->GetVisibleRegion();
    fParent->SubtractChildren(region, this);
    return ParentToLocalRegion(region);
}

CRegion CPane::GetVisibleRegion() const {
    return GetParentClipRegion() & GetContentRegion();
}

CRegion CPane::GetOuterVisibleRegion() const {
    return GetParentClipRegion() & GetOuterRegion();
}

CRegion CPane::GetFrameVisibleRegion() const {
    return GetParentClipRegion() & GetFrameObjectRegion();
}

void CPane::FocusPortOnParent() const {
    GetPort().OffsetOrigin(GetParentOffset());
}

void CPane::ClipToOuterVisible() const {
    GetPort().SetClip(GetOuterVisibleRegion());
}

void CPane::ClipToFrameVisible() const {
    GetPort().SetClip(GetFrameVisibleRegion());
}

void CPane::InvalidateParentClip() {
    if (IsVisible()) InvalidateWindowRegion(GetParentClipRegion());
}

void CPane::InvalidateParentClipRegion(const CRegion& region) {
    if (IsVisible()) InvalidateWindowRegion(region & GetParentClipRegion());
}

void CPane::UpdateParentClipNow() {
    if (IsVisible()) UpdateWindowRegionNow(GetParentClipRegion());
}

void CPane::UpdateOuterVisibleNow() {
    if (IsVisible()) UpdateWindowRegionNow(GetOuterVisibleRegion());
}

void CPane::UpdateFrameVisibleNow() {
    if (IsVisible()) UpdateWindowRegionNow(GetFrameVisibleRegion());
}

// The region is cut to the visible part here, so callers may pass more than can be seen.
void CPane::RedrawOuterRegion(const CRegion& region, Repaint when) {
    if (IsVisible()) RedrawWith(static_cast<DrawStep>(&CPane::DrawPane), region & GetOuterVisibleRegion(), when);
}

void CPane::RedrawFrameRegion(const CRegion& region, Repaint when) {
    if (IsVisible()) RedrawWith(static_cast<DrawStep>(&CPane::DrawFrame), region & GetFrameVisibleRegion(), when);
}

void CPane::DrawPane(const CDrawArea& area) {
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawPane(area) : DrawPaneDirect(area);
}

void CPane::DrawFrame(const CDrawArea& area) {
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawFrame(area) : DrawFrameDirect(area);
}

// Splits the area into two parts that do not overlap. If the area spans columns 0 to 50 and the
// interior 3 to 97, the tree is drawn in 3 to 50 and the border in 0 to 3.
void CPane::DrawPaneDirect(const CDrawArea& area) {
    const CRegion interior = area.GetRegion() & GetContentRegion();
    DrawClipped(&CView::DrawTree, area.GetPort(), interior);
    // Calls DrawFrame and not DrawFrameDirect, so that a tracker gets the border even when it has
    // handed the pane back through DrawPaneDirect.
    DrawClipped(static_cast<DrawStep>(&CPane::DrawFrame), area.GetPort(), area.GetRegion() - interior);
}

void CPane::DrawFrameDirect(const CDrawArea& area) {
    // The underlay must come first, since the border is painted over it.
    if (!fBorder || fBorder->IsTransparent()) DrawUnderlay(area);
    if (fBorder) fBorder->Draw(area.GetPort(), GetBounds());
}

void CPane::DrawUnderlay(const CDrawArea& area) {
    // The test is needed because DrawParentBeneath dereferences the parent.
    if (fParent) DrawParentBeneath(area);
}

void CPane::DrawRootBeneath(const CDrawArea& area) {
    DrawBeneath(*fContext, area);
}

// Into the area's port, which is the buffer when this pane is buffered.
void CPane::DrawBeneath(CView& ancestor, const CDrawArea& area) {
    // The distance from the ancestor's origin to this pane's. With the pane at (30, 40) in the
    // window and the ancestor at (10, 10) it is (20, 30), so local point (0, 0) is the ancestor's
    // (20, 30). Origin and region must move by the same amount, or the ancestor would draw in the
    // wrong place.
    const IntPoint offset = GetWindowOffset() - ancestor.GetWindowOffset();
    CSystemPort& port = area.GetPort();
    // Restores the port for the caller, which goes on drawing in this pane's coordinates.
    const CPortState saved{port};
    port.OffsetOrigin(offset);
    ancestor.DrawClipped(&CView::DrawContent, port, area.GetRegion().OffsetBy(offset));
}

}  // namespace Orvix
