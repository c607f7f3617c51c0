// How the press and the release of a mouse button find their view and their hook.
#include "core/ids/standard_ids.h"
#include "core/time/clock.h"
#include "windows/tracking/mouse_wait.h"
#include "windows/views/click_counter.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"

namespace Orvix {
namespace {

// One counter serves all views, so a press in one view and a press in another go through the same
// state.
constinit CClickCounter gClicks;

CClickCounter::Rules GetClickRules(ViewOptions options) {
    return {options.Has(kView_MultiOnMouseUp) ? CClickCounter::CountOn::Release : CClickCounter::CountOn::Press,
            GetDoubleClickSeconds()};
}

}  // namespace

// One row for each mouse button. Callers choose the press or the release by passing a pointer to
// `down` or `up`, so a single loop serves both.
struct CView::ButtonHooks {
    const CNamedId& button;
    ButtonStep down;
    ButtonStep up;
    bool (CView::*multiClick)(const CMouseEventInfo&, std::uint32_t);
};

void CView::CallButtonHook(ButtonStep ButtonHooks::*hook, const CMouseEventInfo& event,
                           std::optional<std::uint32_t> multipleClicks) {
    static constexpr ButtonHooks kButtons[] = {
        {kMouseButton_Primary, &CView::OnPrimaryDown, &CView::OnPrimaryUp, &CView::OnPrimaryMultiClick},
        {kMouseButton_Context, &CView::OnContextDown, &CView::OnContextUp, &CView::OnContextMultiClick},
        {kMouseButton_Tertiary, &CView::OnTertiaryDown, &CView::OnTertiaryUp, &CView::OnTertiaryMultiClick},
        {kMouseButton_Backward, &CView::OnBackwardDown, &CView::OnBackwardUp, &CView::OnBackwardMultiClick},
        {kMouseButton_Forward, &CView::OnForwardDown, &CView::OnForwardUp, &CView::OnForwardMultiClick},
    };
    // The multi-click hook may destroy the view, so the plain hook runs only while this reference
    // still holds.
    const WeakRef self{this};
    for (const ButtonHooks& hooks : kButtons) {
        if (event.fButton != hooks.button) continue;
        // The multi-click hook gets the first chance. True ends the matter; false lets the plain
        // down or up hook run as well.
        if (multipleClicks && (this->*hooks.multiClick)(event, *multipleClicks)) return;
        if (self) (this->*(hooks.*hook))(event);
    }
}

void CView::DispatchMouseDown(const CMouseEventInfo& event) {
    DispatchButton(event, &CPane::MouseDownInPane, &CView::OnMouseDown);
}

void CView::DispatchMouseUp(const CMouseEventInfo& event) {
    DispatchButton(event, &CPane::MouseUpInPane, &CView::OnMouseUp);
}

// Walks the children in list order and hands the event to the first one that takes the mouse at
// that point, in that child's coordinates; otherwise the view keeps it. The port is focused on the
// receiver along the way, so the view must have a context and the port must already be focused on
// this view.
void CView::DispatchButton(const CMouseEventInfo& event, PaneButtonStep inChild, ButtonStep inSelf) {
    CContext& port = *fContext;
    const CContextState saved{port};
    CRegion uncovered = port.GetClip();
    for (CPane* child : fChildren) {
        if (!child->IsVisible()) continue;
        const CRegion covered = child->GetCoveredRegion();
        // Rounding down, not toward zero, gives the pixel that holds the point: 10.7 lies in pixel
        // 10 and -0.5 in pixel -1.
        if (child->AcceptsMouse() && covered.ContainsPoint(FloorToIntPoint(event.fPoint))) {
            // The clip is set before the origin moves, because both regions are in this view's
            // coordinates.
            port.SetClip(covered & uncovered);
            port.UnoffsetOrigin(child->GetParentOffset());
            return (child->*inChild)(event.OffsetBy(-child->GetParentOffsetReal()));
        }
        // A visible child that was passed over still hides what lies behind it, so its area leaves
        // the clip of later children and of the view.
        CRegion::Difference(uncovered, covered, uncovered);
    }
    port.SetClip(uncovered);
    (this->*inSelf)(event);
}

void CView::OnMouseDown(const CMouseEventInfo& event) {
    const WeakRef self{this};
    // A press that the keyboard target refuses reaches neither the click counter nor a hook.
    // Changing the target may also destroy the view, hence the second test.
    if (!SettleTargetForClick() || !self) return;
    CallButtonHook(&ButtonHooks::down, event, gClicks.Press(*this, event, GetClickRules(fOptions)));
}

// A release does not ask the target, so an up hook can run without its down hook having run.
void CView::OnMouseUp(const CMouseEventInfo& event) {
    CallButtonHook(&ButtonHooks::up, event, gClicks.Release(*this, event, GetClickRules(fOptions)));
}

// A view that takes focus on a click must become the target. Any other view needs the current
// target's consent, unless surrenders are suppressed.
bool CView::SettleTargetForClick() {
    if (!IsNoFocusOnClick() && IsEngaged()) return BecomeTarget(GetTargetForce());
    return IsSuppressSurrenders() || QueryCurrentTarget(Force::No);
}

bool CView::WaitMouse(const CMouseEventInfo& press, IntPoint thresholds) {
    return CMouseWait{*this}.WaitForDrag(press, thresholds);
}

void CView::BreakClickSequence() {
    gClicks.Break(GetClickRules(fOptions).countOn);
}

void CView::RestartClickCount(const CMouseEventInfo& event) {
    gClicks.Restart(*this, event);
}

void CView::ResetClickCount() {
    gClicks.Reset();
}

// Does by hand what DispatchButton does for an ordinary press: origin first, then the clip, which
// is in local coordinates. It calls the primary hook whichever button the event names, and counts
// no click.
void CView::TakeOverPress(const CMouseEventInfo& event) {
    FocusPort();
    ClipToOwnVisible();
    OnPrimaryDown(event);
}

}  // namespace Orvix
