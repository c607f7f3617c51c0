/*
 * Carries out one drag of a size bar. TrackStart records the frames and sizes at the press,
 * TrackStep1 works out the whole offset from that press and places the bar and the panes from the
 * recorded frames, and TrackEnd settles a pane left too small. As no step builds on the one
 * before, rounding and limits don't add up over a drag. The bar and the panes are borrowed and
 * must outlive the tracker's use of them.
 */
#include "panes/size_bars/size_bar_tracker.h"

#include "panes/size_bars/size_bar.h"
#include "windows/views/context.h"
#include "windows/window/window.h"

#include <cmath>

namespace Orvix {

CSizeBarTracker::CSizeBarTracker(CSizeBar& bar, CView* firstPane, CView* secondPane, bool vertical)
    : CTracker(TrackerOptions{}, *bar.GetContext()),
      fBar(bar),
      fFirstPane(firstPane),
      fSecondPane(secondPane),
      fAxis{vertical} {}

SizeBarPress CSizeBarTracker::GetPressSizes() const {
    SizeBarPress press;
    // A missing pane stays unset rather than 0: a size of 0 would stop the bar from moving towards
    // that side, while an unset one puts no limit there.
    if (fFirstPane) press.firstSize = fFirstSize;
    if (fSecondPane) press.secondSize = fSecondSize;
    return press;
}

SizeBarLimits CSizeBarTracker::GetLimits() const {
    const CSizeBar::Setup& setup = fBar.GetSetup();
    // kSizeBar_LimitNone gets the soft rules as well; only a minimum below 1 turns them off for a
    // pane.
    return {.firstMinimum = setup.firstMinimum,
            .secondMinimum = setup.secondMinimum,
            .hard = setup.limitKind == kSizeBar_LimitHard};
}

void CSizeBarTracker::SetSizing(bool sizing) const {
    if (CWindow* window = fBar.GetWindow()) window->SetSizing(sizing);
}

bool CSizeBarTracker::TrackStart() {
    if (fFirstPane) {
        fFirstSize = fAxis.Size(fFirstPane->GetBounds());
        fFirstFrame = fFirstPane->GetFrame();
    }
    if (fSecondPane) {
        fSecondSize = fAxis.Size(fSecondPane->GetBounds());
        fSecondFrame = fSecondPane->GetFrame();
    }
    fBarFrame = fBar.GetFrame();
    fLastOffset = 0;
    SetSizing(true);
    return true;
}

bool CSizeBarTracker::TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) {
    const RealPoint moved = GetCurrentEvent().fPoint - GetStartEvent().fPoint;
    // Drops the fraction towards 0, so 3.7 becomes 3 and -3.7 becomes -3, alike in both
    // directions.
    std::int32_t offset = static_cast<std::int32_t>(std::trunc(fAxis.vertical ? moved.x : moved.y));
    offset = ClampSizeBarOffset(offset, GetPressSizes());
    // Comes after the clamp and isn't clamped again, so an override has the last word on the
    // offset.
    ConstrainOffset(offset);
    if (offset == fLastOffset) return true;

    fLastOffset = offset;
    fBar.SetFrame(fAxis.Moved(fBarFrame, offset));
    PlaceLeftPane(fAxis.WithFar(fFirstFrame, fAxis.Far(fFirstFrame) + offset));
    PlaceRightPane(fAxis.WithNear(fSecondFrame, fAxis.Near(fSecondFrame) + offset));
    if (CContext* root = fBar.GetContext()) root->UpdateWholeNow();
    return true;
}

void CSizeBarTracker::ConstrainOffset(std::int32_t& offset) {
    // The press frames give the sizes that the panes would have.
    SizeBarPress press;
    if (fFirstPane) press.firstSize = fAxis.Size(fFirstFrame);
    if (fSecondPane) press.secondSize = fAxis.Size(fSecondFrame);
    offset = ConstrainSizeBarOffset(offset, press, GetLimits());
}

void CSizeBarTracker::PlaceLeftPane(const IntRect& frame) {
    fBar.PlacePane(fFirstPane, frame);
}

void CSizeBarTracker::PlaceRightPane(const IntRect& frame) {
    fBar.PlacePane(fSecondPane, frame);
}

void CSizeBarTracker::TrackEnd(bool cancelled) {
    if (!cancelled) {
        const std::optional<std::int32_t> firstSize =
            fFirstPane ? std::optional{fAxis.Size(fFirstPane->GetFrame())} : std::nullopt;
        const std::optional<std::int32_t> secondSize =
            fSecondPane ? std::optional{fAxis.Size(fSecondPane->GetFrame())} : std::nullopt;
        if (const std::int32_t shift = SettleSizeBarShift(firstSize, secondSize, GetLimits()); shift != 0) {
            const IntRect bar = fAxis.Moved(fBar.GetFrame(), shift);
            fBar.SetFrame(bar);
            if (fFirstPane) PlaceLeftPane(fAxis.WithFar(fFirstPane->GetFrame(), fAxis.Near(bar)));
            if (fSecondPane) PlaceRightPane(fAxis.WithNear(fSecondPane->GetFrame(), fAxis.Far(bar)));
        }
    }
    // Runs for a cancelled drag too, or the window would be left in its sizing state.
    SetSizing(false);
}

}  // namespace Orvix
