// Scrolling a view, and revealing a part of it.
#include "windows/views/context.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"

#include <cstdlib>

namespace Orvix {
namespace {

/// What a scroll has left to be drawn, from the top down.
std::vector<CRegion> SplitIntoStrips(const CRegion& area, const CRegion& stale, IntPoint delta) {
    // The side strip is uncovered by horizontal movement and the band by vertical movement. `rest`
    // is what else the scroll left stale, outside both.
    const ExposedStrips strips = GetExposedStrips(area.GetBounds(), delta);
    const CRegion side = CRegion{strips.side} & area;
    const CRegion band = CRegion{strips.band} & area;
    const CRegion rest = stale - side - band;
    // A negative y brings in content at the top, so the band is drawn first. Otherwise it lies at
    // the bottom and comes last.
    if (delta.y < 0) return {band, side, rest};
    return {side, rest, band};
}

/// Moves the pixels of the area that stay in sight, and answers the pieces that must be drawn. The port is focused.
std::vector<CRegion> MovePixels(CContext& context, const CRegion& area, IntPoint delta, ScrollMode mode) {
    const IntRect box = area.GetBounds();
    // The origin is the local point at the window's corner, so subtracting it gives window
    // coordinates.
    const CRegion areaInWindow = area.OffsetBy(-context.GetOrigin());
    // A box 200 wide scrolled by 250 keeps no pixel, so there is nothing to move. The caller draws
    // the whole area at once, and the pending update for it is dropped to avoid painting it twice.
    if (mode.entire || std::abs(delta.x) >= box.GetWidth() || std::abs(delta.y) >= box.GetHeight()) {
        context.RemoveFromUpdateRegion(areaInWindow);
        return {area};
    }

    // UpdateNow draws and may leave another origin and clip on the port, so both are kept here and
    // put back before the pixels move.
    const CGraphicsPort::OriginAndClip focused{context.GetOrigin(), area};
    context.UpdateNow(areaInWindow);  // or stale pixels would move out of the pending region
    context.RestoreOriginAndClip(focused);
    // Pixels go against the scroll: scrolling down by 20 moves them up by 20.
    const CRegion stale = context.ScrollRect(box, -delta) & area;
    return mode.chunky ? SplitIntoStrips(area, stale, delta) : std::vector{stale};
}

CView* FindScrollingAncestor(const CView& view, ViewBinding axis) {
    CView* ancestor = view.GetParentView();
    while (ancestor && !ancestor->GetBind().Has(axis)) {
        ancestor = ancestor->GetParentView();
    }
    return ancestor;
}

}  // namespace

void CView::SetScrollMode(ScrollMode mode) {
    fOptions.Set(kView_EntireScroll, mode.entire);
    fOptions.Set(kView_ChunkyScroll, mode.chunky);
}

// The quiet way to scroll: no hooks are called and no pixels are moved, and the visible part is
// merely marked for a later repaint.
void CView::SetScrollPosition(IntPoint position) {
    const IntPoint delta = ClampScrollPosition(position) - GetScrollPosition();
    if (delta == IntPoint{}) return;
    MoveContent(delta);
    if (IsVisible()) InvalidateVisible();
}

void CView::ScrollBy(RealPoint distance, ScrollNotice notice, ScrollArea area) {
    // Fractions are dropped, so a distance of 0.9 does not scroll. The distance is not clamped
    // here; ScrollTo does that before it calls.
    const IntPoint delta = TruncToIntPoint(distance);
    if (delta == IntPoint{}) return;

    const WeakRef self{this};
    NotifyWillScroll(delta);
    if (!self) return;

    // Kept from before the hooks, so the update below matches the way the content was moved.
    const bool visible = IsVisible();
    visible ? ScrollPixels(delta, area) : MoveContent(delta);
    // The choice of notice governs this hook alone. The will-scroll and did-scroll hooks of the
    // tree run either way.
    if (notice == ScrollNotice::Notify) {
        OnScrolled({delta, GetScrollPosition(), GetScrollRange(), GetBounds().GetSize()});
    }
    if (!self) return;
    // NotifyDidScroll stands first so that it runs for a hidden view too.
    if (NotifyDidScroll(delta) && visible) UpdateVisibleNow();
    OnScrollDone(delta);
}

void CView::ScrollTo(IntPoint position, ScrollNotice notice, ScrollArea area) {
    ScrollBy(RealPointFromInt(ClampScrollPosition(position) - GetScrollPosition()), notice, area);
}

void CView::MoveContent(IntPoint delta) {
    const IntRect oldContentFrame = GetContentFrame();
    // With ordinary coordinates the content frame stays and the children get zeros; with big
    // coordinates it moves by -delta and they follow it.
    fGeometry.Scroll(delta);
    OffsetFrame(oldContentFrame);
}

void CView::ScrollPixels(IntPoint delta, ScrollArea area) {
    CContext& port = *fContext;
    const CContextState saved{port};
    // For any other area the port keeps its present origin and clip, so the caller must have
    // focused it.
    if (area == ScrollArea::Visible) {
        FocusPort();
        ClipToVisible();
    }
    const IntPoint origin = port.GetOrigin();
    CRegion moving = port.GetClip();
    AdjustScrollRegion(moving, delta);
    // The pixels move before the geometry does, because the pending updates painted inside must
    // still see the old positions.
    const std::vector<CRegion> stale = MovePixels(port, moving, delta, GetScrollMode());
    MoveContent(delta);

    // Ordinary bounds have moved by delta, so the origin and the stale pieces move with them.
    // After scrolling down by 20, a strip at 80..100 is drawn as 100..120, at the same place in
    // the window. Big coordinates keep the local numbers.
    const IntPoint localShift = IsBigCoordinates() ? IntPoint{} : delta;
    port.SetOrigin(origin + localShift);
    for (const CRegion& piece : stale) {
        DrawClipped(&CView::DrawTree, port, piece.OffsetBy(localShift));
    }
    port.ResetDrawingState();
    port.Flush();
}

void CView::NotifyWillScroll(IntPoint delta) {
    // Taken before the view's own hook, which may add or remove children. NotifyDidScroll takes
    // its snapshot after the hook.
    const auto children = SnapshotChildren();
    OnWillScroll(delta);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->NotifyWillScroll(delta);
    }
}

bool CView::NotifyDidScroll(IntPoint delta) {
    bool wantsUpdate = OnDidScroll(delta);
    const auto children = SnapshotChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The child is called whatever earlier answers were, so one wish for an update does not
        // keep the others from being told.
        if (*child && (*child)->NotifyDidScroll(delta)) wantsUpdate = true;
    }
    return wantsUpdate;
}

void CView::RevealRect(const IntRect& rect, ScrollNotice notice, ScrollArea area) {
    RevealRectEx(rect, RevealWhen::WhollyHidden, notice, area);
}

void CView::RevealRectEx(const IntRect& rect, RevealWhen when, ScrollNotice notice, ScrollArea area) {
    ScrollFurther(GetRevealDistance(GetBounds(), rect, when), notice, area);
}

void CView::RevealRectCentered(const IntRect& rect, ScrollNotice notice, ScrollArea area) {
    ScrollFurther(GetCenteringDistance(GetBounds(), rect), notice, area);
}

void CView::ScrollFurther(IntPoint delta, ScrollNotice notice, ScrollArea area) {
    // The sum may lie outside the range; ScrollTo clamps it, so a rectangle near the end is
    // revealed as far as the content allows.
    if (delta != IntPoint{}) ScrollTo(GetScrollPosition() + delta, notice, area);
}

void CView::RevealSelf() {
    const IntRect bounds = GetBounds();
    const IntRect inSight = GetVisibleRegion().GetBounds();
    CView* ancestor = nullptr;
    if (inSight.GetHeight() < bounds.GetHeight()) ancestor = FindScrollingAncestor(*this, kBind_YScrollable);
    // Width is considered only if no ancestor was found for the height, so a single ancestor is
    // scrolled. The call below may still move it on both axes.
    if (!ancestor && inSight.GetWidth() < bounds.GetWidth()) ancestor = FindScrollingAncestor(*this, kBind_XScrollable);
    if (!ancestor) return;

    // Goes through window coordinates, since the ancestor may be several levels up.
    const IntRect inAncestor = LocalToWindowRect(bounds).OffsetBy(-ancestor->GetWindowOffset());
    ancestor->RevealRectEx(inAncestor, RevealWhen::PartlyHidden, ScrollNotice::Notify);
}

}  // namespace Orvix
