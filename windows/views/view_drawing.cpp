// A view's port, and the walk that draws a tree.
#include "core/base/scope_exit.h"
#include "drawing/ports/image.h"
#include "drawing/ports/port_state.h"
#include "drawing/tools/draw_tools.h"
#include "windows/tracking/tracker.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"

namespace Orvix {

// fDrawingPort is set while DrawUnbuffered runs. The focus and clip methods below then act on the
// port being drawn to, which may be the buffer, and on the window's context at other times.
CSystemPort& CView::GetPort() const {
    return fDrawingPort ? *fDrawingPort : *fContext;
}

void CView::FocusPort() const {
    GetPort().SetOrigin(GetWindowOrigin());
}

void CView::FocusPortOnChild(const CPane& child) const {
    GetPort().UnoffsetOrigin(child.GetParentOffset());
}

void CView::ClipToVisible() const {
    GetPort().SetClip(GetVisibleRegion());
}

void CView::ClipToOwnVisible() const {
    GetPort().SetClip(GetOwnVisibleRegion());
}

void CView::ClipToOwnContent() const {
    GetPort().SetClip(GetOwnVisibleRegion() & GetShownContent());
}

// Climbs to the root for the fill and shifts the pattern origin into local coordinates at each
// level on the way back. A view at offset (30, 10) in a root whose origin is (0, 0) gets (-30,
// -10), so a pattern runs on across the view's edge without a seam.
BackFill CView::GetBackFill() const {
    if (!fParent) return {TheDrawTools()->GetSolidWhiteFill()};
    BackFill inherited = fParent->GetBackFill();
    inherited.origin -= GetParentOffset();
    return inherited;
}

CFont CView::GetViewFont() const {
    return fParent ? fParent->GetViewFont() : TheDrawTools()->GetUIFont();
}

CFont CView::GetViewBoldFont() const {
    return fParent ? fParent->GetViewBoldFont() : TheDrawTools()->GetUIBoldFont();
}

void CView::ApplyBackFill() const {
    const BackFill back = GetBackFill();
    GetPort().SetPatternOrigin(back.origin);
    GetPort().SetBackFill(back.fill);
}

void CView::Erase(const CDrawArea& area) const {
    const BackFill back = GetBackFill();
    // Works on the port of the area, not on GetPort(), so it is right for whichever port the
    // caller is drawing to.
    area.GetPort().SetPatternOrigin(back.origin);
    area.GetPort().FillRegionWith(area.GetRegion(), back.fill);
}

// A tracker that watches another view does not count, so that view's tracking leaves the drawing
// of this one alone.
CTracker* CView::GetOwnTracker() const {
    CTracker* const tracker = CurrentTracker();
    return tracker && tracker->GetView() == this ? tracker : nullptr;
}

// An empty region skips the step altogether, so a step that is reached this way has something to
// draw. The region must be in the port's current coordinates.
void CView::DrawClipped(DrawStep step, CSystemPort& port, const CRegion& region) {
    if (region.IsEmpty()) return;
    const CPortState saved{port};
    port.SetClip(region);
    (this->*step)({port, region});
}

void CView::DrawTree(const CDrawArea& area) {
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawTree(area) : DrawTreeDirect(area);
}

// Works from the front to the back: each child claims what is left of its area, and the view
// itself gets the remainder. In an area of 0 to 100, with children covering 0 to 40 and 30 to 60,
// the second draws 40 to 60 and the view 60 to 100. No pixel is given out twice.
void CView::DrawTreeDirect(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    CRegion remaining = area.GetRegion();
    for (CPane* child : fChildren) {
        if (!child->IsVisible()) continue;
        const CRegion claimed = child->GetCoveredRegion() & remaining;
        if (claimed.IsEmpty()) continue;
        CRegion::Difference(remaining, claimed, remaining);

        // Saved anew for each child, so that the next offset starts from this view's origin and
        // not from the last child's.
        const CPortState saved{port};
        port.UnoffsetOrigin(child->GetParentOffset());
        child->DrawPane({port, child->ParentToLocalRegion(claimed)});
    }
    DrawClipped(&CView::DrawContent, port, remaining);
}

void CView::DrawContent(const CDrawArea& area) {
    // There is one buffer. A view that is drawn beneath a buffered child is in it already.
    CSystemPort& port = area.GetPort();
    if (!UsesDrawBuffer() || &port != fContext) return DrawUnbuffered(area);

    CImage& buffer = TheDrawTools()->GetViewBuffer(GetBounds());
    DrawClipped(&CView::DrawUnbuffered, buffer, area.GetRegion());
    // The copy names the whole bounding box. The clip that DrawClipped has set on the port
    // confines it to the region, so children inside the box are not painted over.
    port.CopyFrom(buffer, area.GetBounds(), area.GetBounds());
}

void CView::DrawUnbuffered(const CDrawArea& area) {
    // Put back when the call ends, so a nested draw leaves the outer one with its own port.
    const ScopedValue drawingPort{fDrawingPort, &area.GetPort()};
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawContent(area) : Draw(area);
}

void CView::Draw(const CDrawArea& area) {
    fOptions.Has(kView_DrawParts) ? DrawParts(area) : DrawAll(area);
}

// The two regions share no pixel and together make up the area. If the content fills the area, the
// outside step is skipped as empty.
void CView::DrawParts(const CDrawArea& area) {
    const CRegion inside = area.GetRegion() & GetShownContent();
    DrawClipped(&CView::DrawOutside, area.GetPort(), area.GetRegion() - inside);
    DrawClipped(&CView::DrawInside, area.GetPort(), inside);
}

void CView::DrawAll(const CDrawArea& area) {
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawAll(area) : OnDraw(area);
}

void CView::DrawInside(const CDrawArea& area) {
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawInside(area) : OnDrawInside(area);
}

void CView::DrawOutside(const CDrawArea& area) {
    CTracker* const tracker = GetOwnTracker();
    tracker ? tracker->DrawOutside(area) : OnDrawOutside(area);
}

}  // namespace Orvix
