/*
 * Turns one drag into slider states and gesture reports. TrackStart saves the state to go back to,
 * Follow builds each new state from that copy, and TrackEnd restores the flags and sends the
 * closing reports. A report may destroy the slider, so once Report answers false nothing may touch
 * fSlider.
 */
#include "controls/sliders/slider_tracker.h"

namespace Orvix {

CSliderTracker::CSliderTracker(CCustomSlider& slider)
    : CTracker(slider, slider.GetStateFlag25() ? kTracker_IdleSteps : TrackerOptions{}), fSlider(slider) {}

std::int32_t CSliderTracker::Along(RealPoint point) const {
    return static_cast<std::int32_t>(fSlider.IsHorizontal() ? point.x : point.y);
}

void CSliderTracker::Follow(RealPoint point) {
    const bool isNear = fGrabbed && fSlider.IsNearSlider(point);
    // Starts from the saved state, so a pointer that strays brings back the original value and
    // position without further code.
    SliderTrackState state = fStart;
    state.flags.Set(kSliderTrack_Engaged, fGrabbed);
    state.flags.Set(kSliderTrack_Pressed, isNear);
    state.flags.Set(kSliderTrack_Tracking);
    if (isNear) {
        // Pressed at 52 with the centre at 50, the offset is -2, so a pointer at 72 puts the thumb
        // at 70.
        state.position = fSlider.ClampPosition(Along(point) + fGrabOffset);
        state.value = fSlider.PositionToValue(state.position);
    }
    fSlider.SetTrackState(state, Repaint::Now);
}

bool CSliderTracker::Report(ChangeKind kind, const ValueChange<CNumber>& change, const CEventInfo& event) {
    const WeakRef<CCustomSlider> alive{&fSlider};
    fSlider.ReportChange(kind, change, event.fModifiers, event.fTime);
    return static_cast<bool>(alive);
}

bool CSliderTracker::TrackStart() {
    const CMouseEventInfo& press = GetStartEvent();
    fStart = fSlider.GetTrackState();
    // Pressing the thumb off its centre must not make it jump.
    fGrabOffset = fSlider.HitThumb(press.fPoint) ? fStart.position - Along(press.fPoint) : 0;
    fGrabbed = fSlider.HitTrack(press.fPoint);
    Follow(press.fPoint);
    if (!fGrabbed) return true;

    const CNumber start = fStart.value;
    if (!Report(ChangeKind::GestureBegan, {start, start, start}, press)) return true;
    const CNumber value = fSlider.GetValue();
    if (value != start) Report(ChangeKind::GestureChanged, {value, start, start}, press);
    return true;
}

bool CSliderTracker::TrackStep1(bool /*moved*/, bool modifiersChanged) {
    const CEventInfo& event = GetCurrentEvent();
    const CNumber start = fStart.value;
    // Read before Follow moves the thumb, to tell afterwards whether this step changed the value.
    const CNumber previous = fSlider.GetValue();
    const bool engaging = !fGrabbed && fSlider.HitTrack(event.fPoint);
    fGrabbed = fGrabbed || engaging;
    Follow(event.fPoint);
    // The gesture begins with the old value, even though Follow has already moved the thumb; the
    // change itself comes as the next report.
    if (engaging && !Report(ChangeKind::GestureBegan, {start, start, start}, event)) return true;

    const CNumber value = fSlider.GetValue();
    if (fGrabbed && (value != previous || modifiersChanged)) {
        Report(ChangeKind::GestureChanged, {value, previous, start}, event);
    }
    return true;
}

bool CSliderTracker::TrackStep4(double time) {
    const CEventInfo& event = GetCurrentEvent();
    fSlider.PassUpValue(CValueMessage{&fSlider, event.fModifiers, time, fSlider.GetId(), ChangeKind::GestureHeld});
    return true;
}

void CSliderTracker::TrackEnd(bool cancelled) {
    // No gesture was begun, so nothing is reported.
    if (!fGrabbed) return fSlider.StoreTrackState(fStart);

    const SliderTrackState current = fSlider.GetTrackState();
    const SliderTrackState& last = cancelled ? fStart : current;
    fSlider.SetTrackState({fStart.flags, last.value, last.position}, Repaint::Now);

    const CEventInfo& event = GetCurrentEvent();
    const CNumber start = fStart.value;
    const CNumber ending = fSlider.GetValue();
    // A drag from 10 to 40 ends with Changed and GestureEnded; cancelled, it reports
    // GestureChanged from 40 back to 10, then GestureEnded, without Changed.
    if (ending != current.value && !Report(ChangeKind::GestureChanged, {ending, current.value, start}, event)) return;
    if (ending != start && !Report(ChangeKind::Changed, {ending, start, start}, event)) return;
    Report(ChangeKind::GestureEnded, {ending, start, start}, event);
}

}  // namespace Orvix
