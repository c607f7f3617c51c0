/*
 * Shows a value as a pointer line on a round image and lets a drag around the centre change it.
 * The arithmetic is left to a CAngleScale; state changes from the drag and the rollover go through
 * SetTrackState, which constrains them and decides whether to redraw. A press starts a
 * CViewTracker, which works through TrackStart, TrackStep1 and TrackEnd. These share fStart, the
 * state before the press, and the flags fEngaged and fGrabbing, which have to be up to date before
 * StateAt reads them.
 */
#include "controls/sliders/angle_slider.h"

#include "core/base/numbers.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "drawing/values/pen.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/cursors/cursor.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/tracking/view_tracker.h"

#include <cmath>

namespace Orvix {
namespace {

constexpr IntPoint kNaturalSize{36, 36};
constexpr std::int32_t kHubSize = 3;
constexpr CColor kLivePointer{0xFF555555};
constexpr CColor kDeadPointer{0xFFBBBBBB};
constexpr double kHalfCircle = 180;

constexpr RealReader ReadDialMaximum{"number_maximum", "slider_maximum"};
constexpr RealReader ReadDialMinimum{"number_minimum", "slider_minimum"};
constexpr RealReader ReadDialValue{"number_value", "slider_value"};

}  // namespace

void CAngleSlider::MeasureForLayout(CView& root, CViewBuildContext& context) {
    // Filled in before the base class measures, so that the pane works with the natural size where
    // the layout gives none.
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(kNaturalSize.x);
    attributes.height = attributes.height.value_or(kNaturalSize.y);
    CPane::MeasureForLayout(root, context);
}

CAngleSlider::CAngleSlider(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context),
      CSliderControl(0, 0, 0),
      fOptions(ReadAngleSliderOptions(context, kAngleSlider_Default)),
      fAngleOffset(CAngleScale::ReduceOffset(ReadAngleOffset(context, 0.0))),
      fAngleRange(CAngleScale::ClampRange(ReadAngleRange(context, 360.0))) {
    fMaximum = ReadDialMaximum(context, 0.0);
    fMinimum = ReadDialMinimum(context, 0.0);
    fValue = ReadDialValue(context, 0.0);
    SetDrawBuffer(true);
    // Needs the options and both limits, so it comes after they are read. In a constructor the
    // call reaches this class's ConstrainValue, not an override in a derived class.
    fValue = ConstrainValue(fValue);
}

CAngleSlider::~CAngleSlider() {
    Close();
}

// ---- The scale ----

CAngleScale CAngleSlider::GetScale() const {
    // Built afresh for each call, so a changed minimum or maximum takes effect at once and there
    // is no copy to keep in step.
    return {fOptions, fAngleOffset, fAngleRange, fMinimum, fMaximum};
}

bool CAngleSlider::HitDial(IntPoint point) const {
    return GetBounds().Contains(point);
}

double CAngleSlider::GetCurrentAngle() const {
    return fTrackFlags.Has(kAngleTrack_Tracking) ? fTrackAngle : ValueToAngle(fValue);
}

CNumber CAngleSlider::ConstrainValue(CNumber value) const {
    return GetScale().ConstrainValue(value);
}

double CAngleSlider::ConstrainAngle(double angle) const {
    return GetScale().ConstrainAngle(angle);
}

double CAngleSlider::ValueToAngle(CNumber value) const {
    return GetScale().ValueToAngle(value);
}

CNumber CAngleSlider::AngleToValue(double angle) const {
    return GetScale().AngleToValue(angle);
}

CAngleSlider::TrackState CAngleSlider::GetTrackState() const {
    return {fTrackFlags, fValue, GetCurrentAngle()};
}

void CAngleSlider::SetTrackState(const TrackState& state, Repaint when) {
    const CNumber value = ConstrainValue(state.value);
    const double angle = ConstrainAngle(state.angle);
    const AngleTrackFlags flags = state.flags & kAngleTrack_AllFlags;
    // With equal flags the images stay the same, so the shown angle alone decides on a redraw.
    // Over 0 to 100 with wrapping, setting 125 on a dial that shows 25 wraps to 25 and draws
    // nothing.
    if (flags == fTrackFlags) {
        const bool tracking = flags.Has(kAngleTrack_Tracking);
        const double shownBefore = tracking ? fTrackAngle : ValueToAngle(fValue);
        const double shownAfter = tracking ? angle : ValueToAngle(value);
        fValue = value;
        fTrackAngle = angle;
        if (shownBefore != shownAfter) Redraw(when);
        return;
    }
    fValue = value;
    fTrackAngle = angle;
    fTrackFlags = flags;
    // Differing flags redraw without comparing angles, since the pressed and rollover looks depend
    // on them.
    Redraw(when);
}

void CAngleSlider::StepUp(CNumber amount) {
    const CNumber old = fValue;
    const CNumber stepped = ConstrainValue(old + amount);
    // Compared after constraining: a pinned dial already at its maximum ends here without a
    // message, while a wrapping one over 0 to 100 goes from 95 by 10 to 5.
    if (stepped == old) return;
    SetValue(stepped);
    if (IsVisible()) UpdateVisibleNow();
    // Comes last, with the new value already stored, and uses local copies; nothing in this method
    // touches the view afterwards.
    ReportChange(ChangeKind::Stepped, {stepped, old, old});
}

void CAngleSlider::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    if (!StoreValueAndRange(value, minimum, maximum)) return;
    // Taken from the stored value and not the argument, which may have been constrained. During a
    // drag this is the angle shown, so it has to follow the new range.
    fTrackAngle = ValueToAngle(fValue);
    if (IsVisible()) InvalidateAll();
}

void CAngleSlider::Constrain() {
    fValue = ConstrainValue(fValue);
}

IntPoint CAngleSlider::GetMinimumSize() const {
    return kNaturalSize;
}

void CAngleSlider::AdjustCursor(const CEventInfo& /*event*/) {
    GetArrowCursor().Show();
}

// ---- The pointer over the dial ----

void CAngleSlider::SetRollover(bool rollover) {
    AngleTrackFlags flags = fTrackFlags;
    flags.Set(kAngleTrack_Rollover, rollover);
    // Repeated mouse moves cost no redraw: once the flag is set, flags and angle match what
    // SetTrackState already holds.
    SetTrackState({flags, fValue, fTrackAngle}, Repaint::Now);
}

void CAngleSlider::OnMouseEnter(const CEventInfo& /*event*/) {
    SetRollover(true);
}

void CAngleSlider::OnMouseMoved(const CEventInfo& /*event*/) {
    SetRollover(true);
}

void CAngleSlider::OnMouseLeave() {
    SetRollover(false);
}

// ---- Dragging ----

void CAngleSlider::OnPrimaryDown(const CMouseEventInfo& event) {
    if (IsActive() && IsEnabled()) CViewTracker{*this}.Run(event);
}

IntPoint CAngleSlider::GetCenter() const {
    const IntRect b = GetBounds();
    return {b.left + b.GetWidth() / 2, b.top + b.GetHeight() / 2};
}

CAngleSlider::TrackState CAngleSlider::StateAt(IntPoint pointer) const {
    // Starting from the flags at the press keeps the rollover state through the drag.
    AngleTrackFlags flags = fStart.flags | kAngleTrack_Tracking;
    flags.Set(kAngleTrack_Engaged, fEngaged);
    flags.Set(kAngleTrack_Grabbing, fGrabbing);
    if (!fGrabbing) return {flags, fStart.value, fStart.angle};
    const double angle = GetScale().PointerAngle(pointer, GetCenter());
    // With a full circle, no offset and values 0 to 100, a pointer straight above the centre gives
    // 90 degrees and the value 25.
    return {flags, AngleToValue(angle), angle};
}

void CAngleSlider::Report(ChangeKind kind, CNumber value, CNumber previous, const CEventInfo& event) {
    ReportChange(kind, {value, previous, fStart.value}, event.fModifiers, event.fTime);
}

bool CAngleSlider::TrackStart(CViewTracker& tracker) {
    const CEventInfo& event = tracker.GetCurrentEvent();
    const IntPoint pointer = TruncToIntPoint(event.fPoint);
    // Taken before SetTrackState changes anything: a cancelled drag returns to this state, and its
    // value goes out as the start value in the messages.
    fStart = GetTrackState();
    // An override of HitDial may refuse the point; the drag then runs on silently until TrackStep1
    // finds the pointer on the dial.
    fEngaged = HitDial(pointer);
    fGrabbing = fEngaged && CanGrabAt(pointer);
    SetTrackState(StateAt(pointer), Repaint::Now);
    if (fEngaged) {
        // The view may go with any report; the tracker then calls no further step.
        const WeakRef self{this};
        // The value may already have moved by now, so the beginning carries the start value and
        // the move follows as its own message.
        Report(ChangeKind::GestureBegan, fStart.value, fStart.value, event);
        if (self && fValue != fStart.value) Report(ChangeKind::GestureChanged, fValue, fStart.value, event);
    }
    return true;
}

bool CAngleSlider::TrackStep1(CViewTracker& tracker, bool /*moved*/, bool modifiersChanged) {
    const CEventInfo& event = tracker.GetCurrentEvent();
    const IntPoint pointer = TruncToIntPoint(event.fPoint);
    const CNumber previous = fValue;
    // Once engaged, the drag stays engaged when the pointer leaves the dial, so the gesture begins
    // a single time; CanGrabAt is still asked again at each step.
    const bool engagedNow = !fEngaged && HitDial(pointer);
    if (engagedNow) fEngaged = true;
    fGrabbing = fEngaged && CanGrabAt(pointer);
    SetTrackState(StateAt(pointer), Repaint::Now);
    if (!fEngaged) return true;

    const WeakRef self{this};
    if (engagedNow) Report(ChangeKind::GestureBegan, fStart.value, fStart.value, event);
    if (self && (fValue != previous || modifiersChanged)) {
        Report(ChangeKind::GestureChanged, fValue, previous, event);
    }
    return true;
}

void CAngleSlider::TrackEnd(CViewTracker& tracker, bool cancelled) {
    const CEventInfo& event = tracker.GetCurrentEvent();
    const TrackState current = GetTrackState();
    // No GestureBegan was sent, so the dial returns to its start state without a message.
    if (!fEngaged) {
        SetTrackState(fStart, Repaint::Later);
        return;
    }
    const TrackState final = cancelled ? fStart : current;
    // The start's flags lack the tracking flag, so from here the dial shows the angle of its value
    // again.
    SetTrackState({fStart.flags, final.value, final.angle}, Repaint::Now);
    const CNumber value = fValue;
    // Reset before the reports, because after one of them the view may no longer exist; the value
    // is kept in a local for the same reason.
    fEngaged = fGrabbing = false;

    const WeakRef self{this};
    // After a drag from 25 to 50, cancelling sends 50 to 25 as GestureChanged and no Changed,
    // because the value is back at its start. A release sends Changed from 25 to 50. GestureEnded
    // closes both.
    if (value != current.value) Report(ChangeKind::GestureChanged, value, current.value, event);
    if (self && value != fStart.value) Report(ChangeKind::Changed, value, fStart.value, event);
    if (self) Report(ChangeKind::GestureEnded, value, fStart.value, event);
}

// ---- Drawing ----

IntPoint CAngleSlider::PointOnRim(double degrees, std::int32_t radius) const {
    const double t = DegreesToRadians(std::fmod(degrees, 2 * kHalfCircle));
    const IntPoint c = GetCenter();
    // The sine is negated because y grows downwards: around the centre (18, 18) with radius 17, 90
    // degrees gives (18, 1).
    return {c.x + static_cast<std::int32_t>(RoundHalfAwayFromZero(std::cos(t) * radius)),
            c.y + static_cast<std::int32_t>(RoundHalfAwayFromZero(-(std::sin(t) * radius)))};
}

void CAngleSlider::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    CDrawTools& tools = *TheDrawTools();
    const IntRect bounds = GetBounds();
    const IntPoint c = GetCenter();
    // One less than half the width keeps the tip inside at the right: 36 pixels give radius 17, so
    // from centre 18 it reaches column 35, the last one.
    const std::int32_t radius = bounds.GetWidth() / 2 - 1;

    double angle = fAngleOffset + GetCurrentAngle();
    // Negated after the offset is added, so the offset runs clockwise too, as in
    // CAngleScale::PointerAngle. Offset -90 with angle 0 then points straight up.
    if (fOptions.Has(kAngleSlider_CW)) angle = -angle;
    const IntPoint tip = PointOnRim(angle, radius);
    const IntPoint tail = fOptions.Has(kAngleSlider_BiDirectional) ? PointOnRim(angle + kHalfCircle, radius) : c;

    // Either branch paints what lies behind the dial, and has to come before the images.
    if (UsesDrawBuffer()) {
        port.FillRectWith(bounds, GetBackFill().fill);
    } else {
        DrawUnderlay(area);
    }
    const ImageConditions conditions{.enabled = IsEnabled(),
                                     .active = IsActive(),
                                     .pressed = fTrackFlags.Has(kAngleTrack_Grabbing),
                                     .rollover = fTrackFlags.Has(kAngleTrack_Rollover)};
    port.DrawImage(tools.GetImages(LookImageSet::Dial).GetImageForState(conditions), bounds);
    // The hub's 3 pixels reach from one before the centre to one after it.
    port.DrawImage(tools.GetImages(LookImageSet::DialHub).GetImageForState(conditions),
                   IntRect{c.x - 1, c.y - 1, c.x - 1 + kHubSize, c.y - 1 + kHubSize});
    // Drawn last, so the pointer lies over both the dial and its hub.
    port.DrawLineWith(tail, tip, CPen{IsActive() && IsEnabled() ? kLivePointer : kDeadPointer, 1});
}

}  // namespace Orvix
