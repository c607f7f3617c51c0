/*
 * Gives a pane wheel scrolling, a link to the scroller around it and a white background.
 * Construction hands the pane's id to the nearest scroller up the parent chain. Both wheel
 * handlers meet in ScrollByWheel, which turns a count into a distance, lets AdjustWheelScroll
 * change it and ends in ScrollTo with notification. Scroll reports travel up as a message, whereas
 * a zoom updates the scroller's bars by a direct call.
 */
#include "panes/scrolling/scroll_pane.h"

#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "panes/scrolling/scroller.h"
#include "windows/views/scroll_message.h"

#include <algorithm>

namespace Orvix {
namespace {

// The wheel's two forms count the other way round.
constexpr std::int32_t kTowardOrigin = -1;
constexpr std::int32_t kAwayFromOrigin = 1;

IntPoint AxesOf(WheelAxis axis) {
    switch (axis) {
        case WheelAxis::X: return {1, 0};
        case WheelAxis::Y: return {0, 1};
        case WheelAxis::Both: return {1, 1};
    }
    return {};
}

}  // namespace

CScrollPane::CScrollPane(CView& parent, const CViewBuildContext& context) : CPane(parent, context) {
    // An override of AttachToScroller in a derived class is not reached from here, because that
    // part of the object does not exist yet.
    AttachToScroller();
}

CScrollPane::CScrollPane(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
                         ViewBinding binding, IntPoint contentSize, CObjID id)
    : CPane(parent, context, frame, options, binding, contentSize, id) {
    AttachToScroller();
}

CScroller* CScrollPane::FindScroller(Search search) const {
    for (CView* view = GetParentView(); view; view = view->GetParentView()) {
        if (auto* scroller = dynamic_cast<CScroller*>(view)) return scroller;
        // A shallow search ends after the parent, whatever that is.
        if (search == Search::Shallow) break;
    }
    return nullptr;
}

void CScrollPane::AttachToScroller() {
    if (CScroller* scroller = FindScroller(Search::Deep)) scroller->SetScrolledPaneId(GetId());
}

CScrollPane::ScrollSteps CScrollPane::GetScrollSteps() const {
    const IntPoint bounds = GetBounds().GetSize();
    // Bounds of 200 x 20 give a page of 184 x 16: the line is taken off, but the page never falls
    // below one line.
    return {.line = {kLineStep, kLineStep},
            .page = {std::max(bounds.x - kLineStep, kLineStep), std::max(bounds.y - kLineStep, kLineStep)}};
}

void CScrollPane::AdjustWheelScroll(IntPoint& /*distance*/, IntPoint /*step*/, IntPoint /*count*/,
                                    CModifierKeys /*modifiers*/) {}

void CScrollPane::ZoomBounds(const IntRect& content, IntPoint anchor, RealPoint fraction, double (*round)(double),
                             Invalidate invalidate) {
    // Held weakly and tested after the zoom, so a scroller that goes away in the meantime is not
    // called.
    const WeakRef<CScroller> scroller{FindScroller(Search::Deep)};
    CPane::ZoomBounds(content, anchor, fraction, round, invalidate);
    if (scroller) scroller->UpdateScrollBars();
}

BackFill CScrollPane::GetBackFill() const {
    return {TheDrawTools()->GetSolidWhiteFill()};
}

void CScrollPane::OnDraw(const CDrawArea& area) {
    const BackFill back = GetBackFill();
    area.GetPort().SetPatternOrigin(back.origin);
    area.GetPort().FillRegionWith(area.GetRegion(), back.fill);
}

void CScrollPane::OnScrolled(const ScrollReport& report) {
    PassUpOther(CScrollMessage{this, GetId(), report});
}

bool CScrollPane::OnWheel(const CEventInfo& event, IntPoint amount) {
    // An empty count scrolls nothing and notifies nobody, but gives the same answer as a real one
    // would.
    if (amount == IntPoint{}) return IsEnabled() && IsActive();
    const IntPoint axes{amount.x != 0, amount.y != 0};
    return ScrollByWheel(event, axes, amount, kTowardOrigin);
}

bool CScrollPane::OnWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) {
    return ScrollByWheel(event, AxesOf(axis), {amount, amount}, kAwayFromOrigin);
}

bool CScrollPane::ScrollByWheel(const CEventInfo& event, IntPoint axes, IntPoint count, std::int32_t direction) {
    if (!IsEnabled() || !IsActive()) return false;

    const ScrollSteps steps = GetScrollSteps();
    const IntPoint step = event.fModifiers.Has(kModifier_DragFlag) ? steps.page : steps.line;
    // Three lines with direction -1 and a step of 16 give -48, toward the origin. An axis that is
    // not chosen is multiplied by 0.
    IntPoint distance{direction * axes.x * count.x * step.x, direction * axes.y * count.y * step.y};
    AdjustWheelScroll(distance, step, count, event.fModifiers);

    IntPoint position = GetScrollPosition();
    // The axes are tested again because AdjustWheelScroll may have written a distance for one that
    // the wheel did not name.
    if (axes.x != 0) position.x += distance.x;
    if (axes.y != 0) position.y += distance.y;
    ScrollTo(position, ScrollNotice::Notify);
    // The event counts as handled even when the position was already at its end.
    return true;
}

}  // namespace Orvix
