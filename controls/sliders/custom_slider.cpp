/*
 * Implements a slider pane whose subclass supplies the track, the thumb region and their drawing.
 * A value becomes a thumb position and back by linear interpolation, which an optional mapper may
 * bend. The flags, value and thumb position form one shared track state: while the tracking flag
 * is set the stored position places the thumb, otherwise the value does. A press runs a
 * CSliderTracker, while steps and double clicks set the value, repaint and then report the change.
 */
#include "controls/sliders/custom_slider.h"

#include "controls/sliders/slider_tracker.h"
#include "core/base/numbers.h"
#include "drawing/ports/port_state.h"
#include "drawing/ports/system_port.h"
#include "layout/readers/property_readers.h"

#include <cmath>

namespace Orvix {
namespace {

constexpr std::string_view kDefaultValueKey = "slider_default";

}  // namespace

CCustomSlider::CCustomSlider(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                             ControlSize size, ControlOrientation orientation, CNumber value, CNumber minimum,
                             CNumber maximum)
    : CPane(parent, frame, options, binding, id),
      CSliderControl(value, minimum, maximum),
      fControlSize(size),
      fOrientation(orientation) {
    SetMultiOnMouseUp(true);
    Constrain();
}

CCustomSlider::CCustomSlider(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context),
      CSliderControl(ReadSliderValue(context, 0.0), ReadSliderMinimum(context, 0.0), ReadSliderMaximum(context, 0.0)),
      fControlSize(ReadControlSize(context, kControlSize_Normal)),
      fOrientation(ReadControlOrient(context, kControlOrient_Default)),
      fDefaultValue(context.FindDouble(kDefaultValueKey)) {
    SetMultiOnMouseUp(true);
    Constrain();
}

// The same value can land elsewhere on the new scale, so the position is recomputed and the whole
// slider redrawn. The context is a raw pointer that is handed to the mapper on later conversions,
// so it must outlive the mapper's use here.
void CCustomSlider::SetValueMapper(SliderValueMapper mapper, void* context) {
    fMapper = mapper;
    fMapperContext = mapper ? context : nullptr;
    fThumbPosition = ValueToPosition(fValue);
    InvalidateWhole();
}

bool CCustomSlider::HitThumb(RealPoint point) const {
    return GetThumbRegion(GetThumbPosition()).ContainsPoint(FloorToIntPoint(point));
}

bool CCustomSlider::HitTrack(RealPoint point) const {
    return GetTrackRegion().ContainsPoint(FloorToIntPoint(point));
}

bool CCustomSlider::IsNearSlider(RealPoint point) const {
    return GetNearArea(GetBounds(), IsVertical()).Contains(FloorToIntPoint(point));
}

std::int32_t CCustomSlider::GetThumbPosition() const {
    return fTrackFlags.Has(kSliderTrack_Tracking) ? fThumbPosition : ValueToPosition(fValue);
}

// With a track starting at 8, a span of 100 and a range of 0 to 10, the value 5 gives offset 50
// and position 58.
std::int32_t CCustomSlider::ValueToPosition(CNumber value) const {
    const TrackRange track = GetTrackRange();
    if (fMaximum == fMinimum) return track.start;
    std::int32_t offset = LinearOffsetForValue(value, fMinimum, fMaximum, track.GetSpan());
    if (!fMapper) return SaturatingSum(track.start, offset);

    // Only the offset is read back: `value` is this method's own copy, so a change to it is lost.
    // The clamp keeps a mapper's wild offset from putting the thumb off the track.
    fMapper(offset, value, MapDirection::ValueToOffset, *this, track.GetSpan(), fMapperContext);
    return track.Clamp(SaturatingSum(track.start, offset));
}

// The inverse of ValueToPosition: position 58 on a track starting at 8 with span 100 is offset 50,
// or 5 in a range of 0 to 10. Only a mapped result is clamped here.
CNumber CCustomSlider::PositionToValue(std::int32_t position) const {
    const TrackRange track = GetTrackRange();
    if (track.end == track.start) return fMinimum;
    std::int32_t offset = SaturatingSum(position, -track.start);
    CNumber value = LinearValueForOffset(offset, fMinimum, fMaximum, track.GetSpan());
    if (!fMapper) return value;

    fMapper(offset, value, MapDirection::OffsetToValue, *this, track.GetSpan(), fMapperContext);
    return ClampToRange(value);
}

CNumber CCustomSlider::ClampToRange(CNumber value) const {
    // Written as a negated comparison so that NaN, which fails every ordering test, also becomes
    // the minimum.
    if (!(value >= fMinimum)) return fMinimum;
    return value > fMaximum ? fMaximum : value;
}

SliderTrackState CCustomSlider::GetTrackState() const {
    // Takes the effective position, as the stored one may lag behind the value when no drag is
    // tracking.
    return {fTrackFlags, fValue, GetThumbPosition()};
}

void CCustomSlider::SetTrackState(const SliderTrackState& state, Repaint when) {
    const CNumber value = ClampToRange(state.value);
    const std::int32_t position = ClampPosition(state.position);
    const SliderTrackFlags flags = state.flags & kSliderTrack_All;

    // Flags can change the thumb's look and the source of its position, so a redraw of two thumb
    // places would not be enough.
    if (flags != fTrackFlags) {
        fTrackFlags = flags;
        fValue = value;
        fThumbPosition = position;
        return RedrawOwn(when);
    }
    const bool tracking = flags.Has(kSliderTrack_Tracking);
    // Both places are worked out before the members are overwritten, since the old one depends on
    // the old value.
    const std::int32_t oldPosition = tracking ? fThumbPosition : ValueToPosition(fValue);
    const std::int32_t newPosition = tracking ? position : ValueToPosition(value);
    fValue = value;
    fThumbPosition = position;
    // A value change too small to move the thumb by a pixel needs no redraw. Otherwise the union
    // erases the old thumb and paints the new one.
    if (oldPosition != newPosition && IsVisible()) {
        RedrawOwnRegion(GetThumbRegion(oldPosition) | GetThumbRegion(newPosition), when);
    }
}

void CCustomSlider::StoreTrackState(const SliderTrackState& state) {
    fTrackFlags = state.flags & kSliderTrack_All;
    fValue = ClampToRange(state.value);
    fThumbPosition = ClampPosition(state.position);
}

void CCustomSlider::StepUp(CNumber amount) {
    Step(std::abs(amount));
}

void CCustomSlider::StepDown(CNumber amount) {
    Step(-std::abs(amount));
}

void CCustomSlider::Step(CNumber amount) {
    const CNumber old = fValue;
    // Comparing after the clamp keeps a step against the end silent: in 0 to 10, a step of 5 from
    // 9 reports 10, and the next one returns early.
    const CNumber stepped = ClampToRange(old + amount);
    if (stepped == old) return;
    SetValue(stepped);
    if (IsVisible()) UpdateVisibleNow();
    ReportChange(ChangeKind::Stepped, {fValue, old, old});
}

void CCustomSlider::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    if (!StoreValueAndRange(value, minimum, maximum)) return;
    // Must follow the store, because the conversion reads the new range.
    fThumbPosition = ValueToPosition(fValue);
    InvalidateWhole();
}

void CCustomSlider::DrawBackground(const CDrawArea& area) {
    if (!UsesDrawBuffer()) return DrawUnderlay(area);
    const BackFill back = GetBackFill();
    area.GetPort().SetPatternOrigin(back.origin);
    area.GetPort().FillRegionWith(area.GetRegion(), back.fill);
}

void CCustomSlider::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const auto drawPart = [&](const CRegion& part, const auto& draw) {
        if (part.IsEmpty()) return;
        // The parts are disjoint, so each needs the original clip back: intersecting the next part
        // with the last one's clip would leave nothing to draw.
        const CPortState saved{port};
        port.SetClip(part & port.GetClip());
        draw(CDrawArea{port, part});
    };
    const std::int32_t position = GetThumbPosition();
    const CRegion thumb = GetThumbRegion(position) & area.GetRegion();
    // The thumb is cut out of the groove so that no pixel is painted twice, which would flicker
    // when drawing straight to the screen.
    const CRegion groove = (GetTrackRegion() & area.GetRegion()) - thumb;
    drawPart(thumb, [&](const CDrawArea& part) { DrawThumb(part, position); });
    drawPart(groove, [&](const CDrawArea& part) { DrawTrack(part); });
    drawPart(area.GetRegion() - thumb - groove, [&](const CDrawArea& part) { DrawBackground(part); });
}

void CCustomSlider::SetRollover(bool over) {
    SliderTrackFlags flags = fTrackFlags;
    flags.Set(kSliderTrack_Rollover, over);
    // Passes the current value and position along, so a drag in progress keeps its place. Repeated
    // mouse moves leave the flags equal and cause no redraw.
    SetTrackState({flags, fValue, GetThumbPosition()}, Repaint::Now);
}

void CCustomSlider::OnMouseEnter(const CEventInfo&) {
    SetRollover(true);
}

void CCustomSlider::OnMouseMoved(const CEventInfo&) {
    SetRollover(true);
}

void CCustomSlider::OnMouseLeave() {
    SetRollover(false);
}

void CCustomSlider::OnPrimaryDown(const CMouseEventInfo& event) {
    Track(event);
}

void CCustomSlider::OnContextDown(const CMouseEventInfo& event) {
    Track(event);
}

void CCustomSlider::Track(const CMouseEventInfo& press) {
    if (!IsActive() || !IsEnabled()) return;
    CSliderTracker tracker{*this};
    // A press beside the thumb must not count as the first half of the double click that restores
    // the default.
    if (!HitThumb(press.fPoint)) ResetClickCount();
    tracker.Run(press);
}

bool CCustomSlider::OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) {
    constexpr std::uint32_t kDoubleClick = 2;
    // Without an ordinary default the gesture is declined, even if a Shift default is set.
    if (!fDefaultValue || count != kDoubleClick || !HitThumb(event.fPoint)) return false;
    // A disabled view hears of clicks too, but a disabled slider keeps its value.
    if (!IsActive() || !IsEnabled()) return true;

    const bool shifted = fShiftDefaultValue && event.fModifiers.Has(kModifier_Shift);
    // Clamped at use, since the range may have changed since the default was set: a default of 50
    // in a range of 0 to 20 restores 20.
    const CNumber target = ClampToRange(shifted ? *fShiftDefaultValue : *fDefaultValue);
    const CNumber old = fValue;
    if (target == old) return true;
    SetValue(target);
    if (IsVisible()) UpdateVisibleNow();
    ReportChange(ChangeKind::Committed, {fValue, old, old}, event.fModifiers, event.fTime);
    return true;
}

}  // namespace Orvix
