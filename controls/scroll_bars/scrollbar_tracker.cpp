/*
 * Turns a press on a scroll bar into highlighted parts, value changes and gesture messages.
 * TrackStart fixes the pressed part, the start value and either the thumb's offset or a signed
 * step; the later methods rely on these. TrackStep1 follows the pointer, TrackStep4 repeats the
 * step as time passes, and TrackEnd settles the value and closes the gesture. A message may
 * destroy the bar, so it is held weakly, and a false result from Report means that the bar must
 * not be touched again.
 */
#include "controls/scroll_bars/scrollbar_tracker.h"

#include "controls/scroll_bars/custom_scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Orvix {
namespace {

// The waits run 0.333, 0.1665, 0.08325 seconds and so on; the ninth halving would fall below
// kMinimumDelay, which then holds.
constexpr double kRepeatAcceleration = 0.5;

bool IsStepping(ScrollbarPart part) {
    switch (part) {
        case ScrollbarPart::DecrementArrow:
        case ScrollbarPart::IncrementArrow:
        case ScrollbarPart::PageBefore:
        case ScrollbarPart::PageAfter: return true;
        default: return false;
    }
}

}  // namespace

CScrollbarTracker::CScrollbarTracker(CCustomScrollbar& bar) : CTracker(bar, kTracker_IdleSteps), fBar(&bar) {}

ScrollbarPart CScrollbarTracker::PartUnderPointer() const {
    return fBar->HitTestPart(TruncToIntPoint(GetCurrentEvent().fPoint));
}

bool CScrollbarTracker::IsRepeating() const {
    return IsStepping(fCurrentPart);
}

bool CScrollbarTracker::Report(ChangeKind kind, CNumber value, CNumber previous) {
    return Report(kind, value, previous, GetCurrentEvent().fTime);
}

bool CScrollbarTracker::Report(ChangeKind kind, CNumber value, CNumber previous, double time) {
    fBar->ReportChange(kind, {value, previous, fStartValue}, GetCurrentEvent().fModifiers, time);
    return static_cast<bool>(fBar);
}

bool CScrollbarTracker::TrackStart() {
    CCustomScrollbar& bar = *fBar.Get();
    fRepeatDelay = kInitialDelay;
    fLastRepeatTime = GetStartEvent().fTime;
    fStartPart = fCurrentPart = bar.HitTestPart(TruncToIntPoint(GetStartEvent().fPoint));
    fStartValue = bar.GetValue();

    if (fStartPart == ScrollbarPart::Thumb) {
        // The drag is measured from this offset, so the thumb moves with the pointer from where it
        // was and does not jump to it.
        fStartThumbOffset = bar.ThumbOffsetForValue(fStartValue);
        bar.SetParts(ScrollbarPart::None, ScrollbarPart::Thumb, true);
    } else if (IsStepping(fStartPart)) {
        const bool byPage = fStartPart == ScrollbarPart::PageBefore || fStartPart == ScrollbarPart::PageAfter;
        const bool backward = fStartPart == ScrollbarPart::DecrementArrow || fStartPart == ScrollbarPart::PageBefore;
        const CNumber amount = byPage ? bar.GetPageIncrement() : bar.GetButtonIncrement();
        fStep = backward ? -amount : amount;
        bar.SetValueAndParts(fStartValue + fStep, ScrollbarPart::None, fStartPart, true);
        // The thumb may have come under the pointer.
        if (PartUnderPointer() != fStartPart) {
            // Clearing the current part pauses the repeat but not the gesture: TrackStep1 sets it
            // again once the pointer is back on the start part.
            fCurrentPart = ScrollbarPart::None;
            bar.SetParts(ScrollbarPart::None, ScrollbarPart::None, true);
        }
    } else {
        return false;
    }

    if (!Report(ChangeKind::GestureBegan, fStartValue, fStartValue)) return false;
    // Read back from the bar, because the value it holds may differ from the start plus the step.
    const CNumber value = fBar->GetValue();
    if (value != fStartValue && !Report(ChangeKind::GestureChanged, value, fStartValue)) return false;
    return true;
}

bool CScrollbarTracker::TrackStep1(bool /*moved*/, bool modifiersChanged) {
    CCustomScrollbar& bar = *fBar.Get();
    if (fStartPart != ScrollbarPart::Thumb) {
        fCurrentPart = PartUnderPointer() == fStartPart ? fStartPart : ScrollbarPart::None;
        bar.SetParts(ScrollbarPart::None, fCurrentPart, true);
        return true;
    }

    const RealPoint distance = GetCurrentEvent().fPoint - GetStartEvent().fPoint;
    // Measured from the press and not from the last step, so the dropped fractions of a pixel do
    // not add up.
    const double along = std::trunc(bar.IsVertical() ? distance.y : distance.x);
    const CNumber previous = bar.GetValue();
    // Back at the starting pixel the exact start value returns; converting the thumb offset could
    // give a slightly different one, as pixels are coarser than values.
    const CNumber value = along == 0 ? fStartValue : bar.ValueForThumbOffset(fStartThumbOffset + along);
    bar.SetValueAndParts(value, ScrollbarPart::None, ScrollbarPart::Thumb, true);
    const CNumber now = bar.GetValue();
    // A change of modifier keys is reported even when the value stands still, because the message
    // carries the keys.
    if (now != previous || modifiersChanged) return Report(ChangeKind::GestureChanged, now, previous);
    return true;
}

bool CScrollbarTracker::TrackStep4(double time) {
    if (!IsRepeating() || time - fLastRepeatTime < fRepeatDelay) return true;
    CCustomScrollbar& bar = *fBar.Get();
    // Counted from the present time, so a late call makes one step and does not catch up on missed
    // ones.
    fLastRepeatTime = time;
    fRepeatDelay = std::max(fRepeatDelay * kRepeatAcceleration, kMinimumDelay);

    const CNumber previous = bar.GetValue();
    bar.SetValueAndParts(previous + fStep, ScrollbarPart::None, fCurrentPart, true);
    if (PartUnderPointer() != fStartPart) {
        fCurrentPart = ScrollbarPart::None;
        bar.SetParts(ScrollbarPart::None, ScrollbarPart::None, true);
    }
    const CNumber now = bar.GetValue();
    return now == previous || Report(ChangeKind::GestureChanged, now, previous, time);
}

void CScrollbarTracker::TrackEnd(bool cancelled) {
    CCustomScrollbar& bar = *fBar.Get();
    const CNumber reached = bar.GetValue();
    bar.SetValueAndParts(cancelled ? fStartValue : reached, ScrollbarPart::None, ScrollbarPart::None, true);
    const CNumber ending = bar.GetValue();
    // A drag from 25 to 50 that is cancelled sends GestureChanged from 50 to 25, then
    // GestureEnded. Released at 50, it sends Changed from 25 to 50, then GestureEnded.
    if (ending != reached && !Report(ChangeKind::GestureChanged, ending, reached)) return;
    if (ending != fStartValue && !Report(ChangeKind::Changed, ending, fStartValue)) return;
    Report(ChangeKind::GestureEnded, ending, fStartValue);
}

}  // namespace Orvix
