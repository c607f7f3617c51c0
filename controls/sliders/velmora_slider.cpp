/*
 * Builds, measures and hit-tests the drawn slider, and keeps its fill and tick settings. Regions
 * and hits are asked of a CSliderGeometry made afresh from the current bounds, direction and
 * metrics, so no layout is cached. The fill's colours are cached in a strip; fFillValid marks
 * whether they are current, and each change of the fill has to clear it before asking for a
 * redraw.
 */
#include "controls/sliders/velmora_slider.h"

#include "imaging/pixmaps/memory_pixmap.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"

namespace Orvix {
namespace {

// Positions for a layout's natural length, for the natural size and for the preferred size.
constexpr std::int32_t kLayoutPositionsMin = 33, kLayoutPositionsMax = 303;
constexpr std::int32_t kNaturalPositionsMin = 1, kNaturalPositionsMax = 101;
constexpr std::int32_t kPreferredPositionsMin = 51, kPreferredPositionsMax = 201;

constexpr CColor kDefaultFirstColour{0xFF000000};
constexpr CColor kDefaultSecondColour{0xFFFFFFFF};

}  // namespace

CVelmoraSlider::CVelmoraSlider(CView& parent, const CViewBuildContext& context)
    : CCustomSlider(parent, context),
      fStyle(ReadSliderStyle(context, kSlider_Standard)),
      fTickKind(ReadSliderTicks(context, kTicks_None)),
      fTickValue(ReadSliderTickLoc(context, 0.0)),
      fFill{.kind = ReadSliderFill(context, kSliderFill_None),
            .first = ReadColor1(context, kDefaultFirstColour),
            .second = ReadColor2(context, kDefaultSecondColour)} {
    FinishConstruction();
}

CVelmoraSlider::CVelmoraSlider(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                               ControlSize size, ControlOrientation orientation, SliderTicks ticks, CNumber tickValue,
                               CNumber value, CNumber minimum, CNumber maximum)
    : CVelmoraSlider(parent, frame, options, binding, id, kSlider_Standard, size, orientation, ticks, tickValue, value,
                     minimum, maximum) {}

CVelmoraSlider::CVelmoraSlider(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                               SliderStyle style, ControlSize size, ControlOrientation orientation, SliderTicks ticks,
                               CNumber tickValue, CNumber value, CNumber minimum, CNumber maximum)
    : CCustomSlider(parent, frame, options, binding, id, size, orientation, value, minimum, maximum),
      fStyle(style),
      fTickKind(ticks),
      fTickValue(tickValue) {
    FinishConstruction();
}

// Defined here, where CMemoryPixmap is complete: the header just forward-declares it, and
// unique_ptr needs the full type to delete the strip.
CVelmoraSlider::~CVelmoraSlider() = default;

// Called from the bodies of the constructors and not from the base class, so that fStyle is set
// and virtual calls reach this class's overrides, such as GetTrackRange.
void CVelmoraSlider::FinishConstruction() {
    SetInvalidOnActivate(true);
    SetDrawBuffer(true);
    Constrain();
    InvalidateWhole();
}

void CVelmoraSlider::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const auto style = ReadSliderStyle(context, kSlider_Standard);
    const auto size = ReadControlSize(context, kControlSize_Normal);
    const bool vertical = SliderDirection::FromOrientation(ReadControlOrient(context, kControlOrient_Default)).vertical;
    const std::int32_t length = NaturalLength(context, style, size);
    const std::int32_t thickness = Thickness(style, size);

    LayoutAttributes& attributes = context.GetAttributes();
    if (!attributes.width) attributes.width = vertical ? thickness : length;
    if (!attributes.height) attributes.height = vertical ? length : thickness;
    CCustomSlider::MeasureForLayout(root, context);
}

std::int32_t CVelmoraSlider::Thickness(SliderStyle style, ControlSize size) {
    return SliderMetrics::For(style, size).thickness;
}

std::int32_t CVelmoraSlider::EndAllowance(SliderStyle style, ControlSize size) {
    return SliderMetrics::For(style, size).endAllowance;
}

std::int32_t CVelmoraSlider::NaturalLength(const CViewBuildContext& context, SliderStyle style, ControlSize size) {
    // The count from the range is the fallback for a layout that names no number of positions, and
    // the limits here apply to that fallback. An empty range counts 1, is raised to 33 and in the
    // small standard look gives 32 + 13 = 45 pixels.
    const std::int32_t positions = CountPositions(ReadSliderMinimum(context, 0.0), ReadSliderMaximum(context, 0.0),
                                                  kLayoutPositionsMin, kLayoutPositionsMax);
    return LengthForPositions(ReadSliderPositions(context, positions), SliderMetrics::For(style, size));
}

IntPoint CVelmoraSlider::SizeForPositions(std::int32_t positions) const {
    const std::int32_t length = LengthForPositions(positions, GetMetrics());
    const std::int32_t thickness = GetMetrics().thickness;
    return IsVertical() ? IntPoint{thickness, length} : IntPoint{length, thickness};
}

IntPoint CVelmoraSlider::GetMinimumSize() const {
    // A range of 0 to 1000 is cut to 101 positions, 113 pixels in the small standard look; the
    // preferred size allows 201, or 213 pixels.
    return SizeForPositions(CountPositions(fMinimum, fMaximum, kNaturalPositionsMin, kNaturalPositionsMax));
}

IntPoint CVelmoraSlider::GetPreferredSize() const {
    return SizeForPositions(CountPositions(fMinimum, fMaximum, kPreferredPositionsMin, kPreferredPositionsMax));
}

CSliderGeometry CVelmoraSlider::GetSliderGeometry() const {
    return {GetBounds(), GetDirection(), GetMetrics()};
}

TrackRange CVelmoraSlider::GetTrackRange() const {
    return GetSliderGeometry().GetTrackRange();
}

CRegion CVelmoraSlider::GetTrackRegion() const {
    return CRegion{GetSliderGeometry().GetGroove()};
}

CRegion CVelmoraSlider::GetThumbRegion(std::int32_t position) const {
    return CRegion{GetSliderGeometry().GetThumb(position)};
}

bool CVelmoraSlider::HitTrack(RealPoint point) const {
    // Floors, since truncation would turn -0.5 into 0 and so count a point just outside the edge
    // as inside.
    return GetSliderGeometry().GetTrackBand().Contains(FloorToIntPoint(point));
}

IntRect CVelmoraSlider::GetTickRegion(std::int32_t position) const {
    return GetSliderGeometry().GetTick(position);
}

IntRect CVelmoraSlider::GetFillRect() const {
    return GetSliderGeometry().GetFill();
}

IntRect CVelmoraSlider::GetNotchRect(std::int32_t position) const {
    return GetSliderGeometry().GetNotch(position);
}

RGBLevels CVelmoraSlider::ColourAt(double fraction) const {
    if (fFill.kind != kSliderFill_Custom) return FillColourAt(fFill.kind, fFill.first, fFill.second, fraction);
    return fFill.function ? fFill.function(fraction, *this, fFill.context) : kNeutralFillColour;
}

void CVelmoraSlider::SetFill(const GrooveFill& fill, Repaint when) {
    if (fill == fFill) return;
    fFill = fill;
    if (!fFill.function) fFill.context = nullptr;
    fFillValid = false;
    // The strip stays for reuse unless there is no fill at all; then its memory is released.
    if (fFill.kind == kSliderFill_None) fFillStrip.reset();
    RedrawOwn(when);
}

// Leaves the kind and the colours alone; ColourAt calls the function just for kSliderFill_Custom.
// The context is kept as a bare pointer, so it must stay valid as long as the fill uses it.
void CVelmoraSlider::SetFillFunction(SliderFillFunction function, void* context, Repaint when) {
    GrooveFill fill = fFill;
    fill.function = function;
    fill.context = context;
    SetFill(fill, when);
}

// Goes through SetFill, so the strip is released too. Function and context are not named and fall
// back to their defaults.
void CVelmoraSlider::ClearFill(Repaint when) {
    SetFill({.kind = kSliderFill_None, .first = CColor{0xFFFFFFFF}, .second = CColor{0xFF000000}}, when);
}

// Needed when a custom function's colours change while its pointer and context stay the same:
// SetFill would find an equal fill and do nothing.
void CVelmoraSlider::InvalidateFill() {
    fFillValid = false;
    RedrawOwn(Repaint::Later);
}

void CVelmoraSlider::SetTick(SliderTicks kind, CNumber value, Repaint when) {
    // The tick is not part of the fill strip, so a redraw is enough and fFillValid stays as it is.
    fTickKind = kind;
    fTickValue = value;
    RedrawOwn(when);
}

}  // namespace Orvix
