/*
 * Keeps the pressed part, the rollover part and the value of a self-drawn scroll bar, and turns
 * them into pixels. Pointer movement is hit-tested against the geometry and stored as the rollover
 * part, while a press is handed to CScrollbarTracker. Changes of part or value meet in
 * SetValueAndParts, which stores them, invalidates what they touch and may repaint at once. The
 * geometry is not kept: it is computed from the content frame and the numbers whenever it is asked
 * for, so hit testing, invalidation and drawing agree as long as those inputs do. OnDraw then
 * paints either flat colours or images from that geometry and the stored parts.
 */
#include "controls/scroll_bars/custom_scrollbar.h"

#include "controls/scroll_bars/scrollbar_tracker.h"
#include "core/base/numbers.h"
#include "core/process/process.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/readers/property_readers.h"
#include "windows/size_box/scroll_bar_thickness.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orvix {
namespace {

constexpr std::int32_t kFerrantThickness = 15;
constexpr std::int32_t kFerrantMiniThickness = 11;
constexpr std::int32_t kStyledLength = 64;

// An explicit orientation wins over the frame's shape. Otherwise only a frame strictly taller than
// wide is upright: 15 by 64 is vertical, but a square one of 15 by 15 lies down.
bool IsVerticalFor(SliderOrientation orientation, const IntRect& frame) {
    switch (orientation) {
        case kSlider_Horizontal: return false;
        case kSlider_Vertical: return true;
        default: return frame.GetHeight() > frame.GetWidth();
    }
}

// The flat looks, by the state of the part.
constexpr CColor kPressedColor{0x00FF00FF};
constexpr CColor kRolloverColor{0x0000FF00};
constexpr CColor kTrackColor{0x00FFFF00};
constexpr CColor kArrowColor{0x000000FF};
constexpr CColor kThumbColor{0x00FF0000};

/// The images of one image look, lying down or upright.
struct ImageLook {
    // Drawn with no part of its own, so it never takes on the pressed or rollover state.
    LookImageSet background;
    LookImageSet decrement;
    LookImageSet increment;
    LookImageSet thumbStart;
    LookImageSet thumbMiddle;
    LookImageSet thumbEnd;
    // Empty for a look without a grip; DrawImages then stops after the thumb.
    std::optional<LookImageSet> grip;
};

constexpr ImageLook kFerrantHorizontal{.background = LookImageSet::FSB1H_Track,
                                       .decrement = LookImageSet::FSB1H_BtnLeft,
                                       .increment = LookImageSet::FSB1H_BtnRight,
                                       .thumbStart = LookImageSet::FSB1H_ThumbLeft,
                                       .thumbMiddle = LookImageSet::FSB1H_ThumbMid,
                                       .thumbEnd = LookImageSet::FSB1H_ThumbRight,
                                       .grip = LookImageSet::FSB1H_Grip};
constexpr ImageLook kFerrantVertical{.background = LookImageSet::FSB1V_Track,
                                     .decrement = LookImageSet::FSB1V_BtnUp,
                                     .increment = LookImageSet::FSB1V_BtnDown,
                                     .thumbStart = LookImageSet::FSB1V_ThumbTop,
                                     .thumbMiddle = LookImageSet::FSB1V_ThumbMid,
                                     .thumbEnd = LookImageSet::FSB1V_ThumbBottom,
                                     .grip = LookImageSet::FSB1V_Grip};
constexpr ImageLook kMiniHorizontal{.background = LookImageSet::SBH_Background,
                                    .decrement = LookImageSet::SBH_BtnLeft,
                                    .increment = LookImageSet::SBH_BtnRight,
                                    .thumbStart = LookImageSet::SBH_ThumbLeft,
                                    .thumbMiddle = LookImageSet::SBH_ThumbMid,
                                    .thumbEnd = LookImageSet::SBH_ThumbRight,
                                    .grip = std::nullopt};
constexpr ImageLook kMiniVertical{.background = LookImageSet::SBV_Background,
                                  .decrement = LookImageSet::SBV_BtnUp,
                                  .increment = LookImageSet::SBV_BtnDown,
                                  .thumbStart = LookImageSet::SBV_ThumbTop,
                                  .thumbMiddle = LookImageSet::SBV_ThumbMid,
                                  .thumbEnd = LookImageSet::SBV_ThumbBottom,
                                  .grip = std::nullopt};

bool HasImageLook(ScrollbarStyle style) {
    return style == kScrollbarStyle_Ferrant || style == kScrollbarStyle_FerrantMini;
}

// Any style other than Ferrant gets the mini images, so the caller has to ask HasImageLook first,
// as OnDraw does.
const ImageLook& ImageLookOf(ScrollbarStyle style, bool vertical) {
    if (style == kScrollbarStyle_Ferrant) return vertical ? kFerrantVertical : kFerrantHorizontal;
    return vertical ? kMiniVertical : kMiniHorizontal;
}

/// The end pieces of the thumb's image, along the thumb.
constexpr std::int32_t kThumbCapLength = 3;

/// The grey behind the images, lighter at higher resolutions: 0xE0 at a factor of 1.
CColor ImageBackgroundColor(double resolutionFactor) {
    // At a factor of 1 this is 15, squared 225, less one 224, which is 0xE0. At 1.25 it is 18.75,
    // squared and truncated 351, and the result is capped at 255.
    const double scaled = 15 * resolutionFactor;
    const double level = std::trunc(scaled * scaled);
    // Both limits are applied while the number is still a double, because converting one outside
    // 0..255 to a byte is undefined. A level of 0 would otherwise give -1.
    const auto grey = static_cast<std::uint8_t>(level > 0 ? std::min(level - 1, 255.0) : 0);
    return {grey, grey, grey};
}

}  // namespace

// The bases are constructed before the members, so GetFrame() can already be asked when fVertical
// is settled. The orientation comes from the frame at this moment; resizing the bar later does not
// turn it.
CCustomScrollbar::CCustomScrollbar(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context),
      CScrollbarControl(ReadSliderValue(context, 0), ReadSliderMinimum(context, 0), ReadSliderMaximum(context, 0),
                        ReadScrollPage(context, 0), ReadScrollButtonIncrement(context, 1),
                        ReadScrollPageIncrement(context, 10)),
      fStyle(ReadScrollbarStyle(context, kScrollbarStyle_Default)),
      fWholeNumbers(true),
      fVertical(IsVerticalFor(ReadSliderOrientation(context, kSlider_AutoOrient), GetFrame())) {
    SetInvalidOnActivate(true);
    SetDrawBuffer(true);
}

CCustomScrollbar::CCustomScrollbar(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding,
                                   CObjID id, ScrollbarStyle style, SliderOrientation orientation, CNumber value,
                                   CNumber minimum, CNumber maximum, CNumber pageSize, bool wholeNumbers)
    : CPane(parent, frame, options, binding, id),
      CScrollbarControl(value, minimum, maximum, pageSize, 1, 10),
      fStyle(style),
      fWholeNumbers(wholeNumbers),
      fVertical(IsVerticalFor(orientation, frame)) {
    SetInvalidOnActivate(true);
    SetDrawBuffer(true);
}

// Supplies a size only where the layout gives none. Under automatic orientation both defaults are
// the thickness, so the one dimension that a layout does set decides the shape: a Ferrant bar with
// only a height of 200 is measured as 15 by 200, which counts as vertical.
void CCustomScrollbar::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const ScrollbarStyle style = ReadScrollbarStyle(context, kScrollbarStyle_Default);
    const std::int32_t thickness = ThicknessForSize(style);
    const std::int32_t length = LengthForSize(style);
    IntPoint size{thickness, thickness};
    switch (ReadSliderOrientation(context, kSlider_AutoOrient)) {
        case kSlider_Horizontal: size = {length, thickness}; break;
        case kSlider_Vertical: size = {thickness, length}; break;
        default: break;
    }
    LayoutAttributes& attributes = context.GetAttributes();
    // value_or keeps a width that the layout has set. Both defaults must be in the attributes
    // before the base measures, since it works from the same context.
    attributes.width = attributes.width.value_or(size.x);
    attributes.height = attributes.height.value_or(size.y);
    CPane::MeasureForLayout(root, context);
}

std::int32_t CCustomScrollbar::ThicknessForSize(ScrollbarStyle style) {
    switch (style) {
        case kScrollbarStyle_Ferrant: return kFerrantThickness;
        case kScrollbarStyle_FerrantMini: return kFerrantMiniThickness;
        default: return StandardScrollBarThickness();
    }
}

// The styled length and DefaultLength() are separate constants that happen to be equal, both 64.
// Changing one leaves the styles in the other branch as they were.
std::int32_t CCustomScrollbar::LengthForSize(ScrollbarStyle style) {
    switch (style) {
        case kScrollbarStyle_Outline:
        case kScrollbarStyle_Ferrant:
        case kScrollbarStyle_FerrantMini: return kStyledLength;
        default: return DefaultLength();
    }
}

std::int32_t CCustomScrollbar::OffsetForSize(ScrollbarStyle /*style*/) {
    return 0;
}

// False when both ends of the range are equal, and also when their difference is not a number,
// since that comparison fails. Rollover and tracking both depend on this.
bool CCustomScrollbar::CanScroll() const {
    return std::abs(fMaximum - fMinimum) > 0;
}

// Uses DefaultLength() for every style, not LengthForSize, so only the thickness depends on the
// style.
IntPoint CCustomScrollbar::GetMinimumSize() const {
    const std::int32_t thickness = ThicknessForSize(fStyle);
    return fVertical ? IntPoint{thickness, DefaultLength()} : IntPoint{DefaultLength(), thickness};
}

// ---- The parts ----

CScrollbarGeometry CCustomScrollbar::ComputeParts(const ScrollbarNumbers& numbers) const {
    return {GetContentFrame(), fVertical, fStyle, numbers};
}

// Computed afresh from the stored numbers on each call. Code that needs several rectangles for one
// moment should take the result once, as OnDraw does.
CScrollbarGeometry CCustomScrollbar::GetParts() const {
    return ComputeParts({fValue, fMinimum, fMaximum, fPageSize});
}

// Replaces only the value; the stored range and page still determine the thumb's size and travel.
std::int32_t CCustomScrollbar::ThumbOffsetForValue(CNumber value) const {
    return ComputeParts({value, fMinimum, fMaximum, fPageSize}).GetThumbOffset();
}

// Rounding comes last, on the value and not on the offset: 2.5 becomes 3 and -2.5 becomes -3.
// Nothing is clamped at this point; SetValueAndParts does that when a value is stored.
CNumber CCustomScrollbar::ValueForThumbOffset(double offset) const {
    const CNumber value = GetParts().ValueForThumbOffset(offset);
    return fWholeNumbers ? RoundHalfAwayFromZero(value) : value;
}

IntRect CCustomScrollbar::GetPartRect(ScrollbarPart part, bool splitAtCentre) const {
    return GetParts().GetPartRect(part, splitAtCentre);
}

ScrollbarPart CCustomScrollbar::HitTestPart(IntPoint point) const {
    return GetParts().HitTest(point);
}

// ---- The state of the parts ----

void CCustomScrollbar::InvalidatePart(ScrollbarPart part, bool now) {
    if (part == ScrollbarPart::None) return;
    // Asks for the same split at the centre as DrawFlat, so the area invalidated is the one that
    // the part is painted in. A part that has no area at present, such as a missing thumb, needs
    // no repaint.
    const IntRect rect = GetPartRect(part, true);
    if (!rect.IsEmpty()) RedrawOwnRegion(CRegion{rect}, now ? Repaint::Now : Repaint::Later);
}

// Passes the stored pressed part along unchanged, as SetPressedPart does with the rollover part,
// so that either can change without disturbing the other.
void CCustomScrollbar::SetRolloverPart(ScrollbarPart part, bool redraw) {
    SetParts(part, fPressedPart, redraw);
}

void CCustomScrollbar::SetPressedPart(ScrollbarPart part, bool redraw) {
    SetParts(fRolloverPart, part, redraw);
}

void CCustomScrollbar::SetParts(ScrollbarPart rollover, ScrollbarPart pressed, bool redraw) {
    SetValueAndParts(fValue, rollover, pressed, redraw);
}

// The one place where the parts change, and the value with them. Taking all three together lets a
// caller move the thumb and change the highlight with a single repaint.
void CCustomScrollbar::SetValueAndParts(CNumber value, ScrollbarPart rollover, ScrollbarPart pressed, bool redraw) {
    // std::clamp requires that the minimum does not exceed the maximum. In a range of 0 to 100, a
    // value of 130 becomes 100, and if 100 is already stored nothing is invalidated for it.
    const CNumber clamped = std::clamp(value, fMinimum, fMaximum);
    bool changed = false;
    // Pairs each stored part with its new value so that one loop body serves both. The pointers
    // let the loop write back to the members.
    for (auto [stored, part] : {std::pair{&fRolloverPart, rollover}, std::pair{&fPressedPart, pressed}}) {
        if (*stored == part) continue;
        // The part that loses the state and the one that gains it both need repainting. When the
        // pointer goes from an arrow to the thumb, those two are invalidated and the other arrow
        // is not. InvalidatePart ignores None, so entering and leaving the bar need no special
        // case.
        InvalidatePart(*stored, false);
        InvalidatePart(part, false);
        *stored = part;
        changed = true;
    }
    // Written so that a value that is no number leaves the stored one.
    if (clamped < fValue || clamped > fValue) {
        fValue = clamped;
        // A new value moves the thumb and resizes the page areas on both sides of it, so the whole
        // track is invalidated instead of single parts.
        InvalidatePart(ScrollbarPart::Track, false);
        changed = true;
    }
    // Runs once, after all the invalidations, and not at all when nothing changed. Without
    // `redraw` the invalidated areas wait for a later paint.
    if (redraw && changed && IsVisible()) UpdateVisibleNow();
}

// Everything is invalidated, since a new range or page can resize the thumb and not just move it.
// The pressed and rollover parts stay as they are, and nothing is painted before this returns.
void CCustomScrollbar::SetValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) {
    if (StoreValueRangeAndPage(value, minimum, maximum, pageSize) && IsVisible()) InvalidateAll();
}

// ---- The mouse ----

void CCustomScrollbar::FollowPointer(const CEventInfo& event) {
    // A bar with nothing to scroll shows no rollover. The point is rounded down, so -0.5 becomes
    // -1 and stays outside a frame that starts at 0. Movement within one part repaints nothing,
    // because SetValueAndParts then finds no change.
    SetRolloverPart(CanScroll() ? HitTestPart(FloorToIntPoint(event.fPoint)) : ScrollbarPart::None, true);
}

void CCustomScrollbar::OnMouseEnter(const CEventInfo& event) {
    FollowPointer(event);
}

void CCustomScrollbar::OnMouseMoved(const CEventInfo& event) {
    FollowPointer(event);
}

void CCustomScrollbar::OnMouseLeave() {
    // Clears only the rollover; a pressed part stays stored.
    SetRolloverPart(ScrollbarPart::None, true);
}

void CCustomScrollbar::OnPrimaryDown(const CMouseEventInfo& event) {
    Track(event);
}

// The context button tracks just as the primary one does.
void CCustomScrollbar::OnContextDown(const CMouseEventInfo& event) {
    Track(event);
}

void CCustomScrollbar::Track(const CMouseEventInfo& press) {
    // A press needs a usable pane as well as a range, whereas the rollover asks only for the
    // range. The tracker is a temporary that exists for this one call to Run.
    if (CanScroll() && IsUsable()) CScrollbarTracker{*this}.Run(press);
}

// ---- Drawing ----

void CCustomScrollbar::OnDraw(const CDrawArea& area) {
    const CScrollbarGeometry parts = GetParts();
    if (HasImageLook(fStyle))
        DrawImages(area, parts);
    else
        DrawFlat(area.GetPort(), parts);
}

void CCustomScrollbar::DrawFlat(CSystemPort& port, const CScrollbarGeometry& parts) const {
    const struct {
        ScrollbarPart part;
        std::optional<CColor> normal;
    } pieces[] = {
        {ScrollbarPart::Track, kTrackColor},          {ScrollbarPart::PageBefore, std::nullopt},
        {ScrollbarPart::PageAfter, std::nullopt},     {ScrollbarPart::DecrementArrow, kArrowColor},
        {ScrollbarPart::IncrementArrow, kArrowColor}, {ScrollbarPart::Thumb, kThumbColor},
    };
    // The order of the table is the order of painting: the track comes first and the others go
    // over it. The page areas have no colour of their own, so the track shows through until one of
    // them is pressed or under the pointer.
    for (const auto& [part, normal] : pieces) {
        const IntRect rect = parts.GetPartRect(part, true);
        std::optional<CColor> color = normal;
        // Pressed is tested first, so a part that is both pressed and under the pointer gets the
        // pressed colour.
        if (part == fPressedPart)
            color = kPressedColor;
        else if (part == fRolloverPart)
            color = kRolloverColor;
        if (color && !rect.IsEmpty()) port.FillRectWith(rect, CFill{*color});
    }
}

void CCustomScrollbar::DrawImages(const CDrawArea& area, const CScrollbarGeometry& parts) const {
    CSystemPort& port = area.GetPort();
    const CProcess* const process = CurrentProcess();
    // Fills the whole region to be drawn before any image goes on top. Without a current process
    // the factor is taken as 1, which gives the grey 0xE0.
    port.FillRegionWith(area.GetRegion(), CFill{ImageBackgroundColor(process ? process->GetResolutionFactor() : 1)});

    CDrawTools& tools = *TheDrawTools();
    const auto draw = [&](LookImageSet set, ScrollbarPart part, const IntRect& rect) {
        // The background is drawn as part None, and an idle bar stores None for both states.
        // Without the tests against None, that match would draw the background as pressed and
        // under the pointer. `active` is fixed, so it does not follow the window.
        const ImageConditions conditions{.enabled = IsEnabled(),
                                         .active = true,
                                         .pressed = part != ScrollbarPart::None && part == fPressedPart,
                                         .rollover = part != ScrollbarPart::None && part == fRolloverPart};
        port.DrawImage(tools.GetImages(set).GetImageForState(conditions), rect);
    };
    const ImageLook& look = ImageLookOf(fStyle, fVertical);
    draw(look.background, ScrollbarPart::None, parts.GetTrack());
    draw(look.decrement, ScrollbarPart::DecrementArrow, parts.GetDecrementArrow());
    draw(look.increment, ScrollbarPart::IncrementArrow, parts.GetIncrementArrow());

    const IntRect thumb = parts.GetThumb();
    // Without a thumb, the track and the arrows are the whole picture.
    if (thumb.IsEmpty()) return;
    // Cuts a slice out of the thumb: the two numbers run along the bar, and the thumb's full
    // breadth is kept across it.
    const auto along = [&](std::int32_t from, std::int32_t to) {
        return fVertical ? IntRect{thumb.left, from, thumb.right, to} : IntRect{from, thumb.top, to, thumb.bottom};
    };
    const std::int32_t start = fVertical ? thumb.top : thumb.left;
    const std::int32_t end = fVertical ? thumb.bottom : thumb.right;
    // Half the length limits the caps so that they never overlap on a short thumb. A length of 20
    // gives caps of 3 and a middle of 14; a length of 5 gives caps of 2 and a middle of 1.
    const std::int32_t cap = std::min(kThumbCapLength, (end - start) / 2);
    // The three slices share their edges, leaving no gap: a thumb from 10 to 30 is drawn as 10 to
    // 13, 13 to 27 and 27 to 30.
    draw(look.thumbStart, ScrollbarPart::Thumb, along(start, start + cap));
    draw(look.thumbMiddle, ScrollbarPart::Thumb, along(start + cap, end - cap));
    draw(look.thumbEnd, ScrollbarPart::Thumb, along(end - cap, end));

    // The grip is left out on a disabled bar, and for the mini look, which has none.
    if (!look.grip || !IsEnabled()) return;
    const IntPoint centre{thumb.left + thumb.GetWidth() / 2, thumb.top + thumb.GetHeight() / 2};
    // The grip is 5 pixels across the bar and 7 along it, with the centre pixel in its middle. On
    // an upright thumb 15 wide starting at 0, the centre is 7 and the grip covers 5 to 10, with 5
    // pixels free on either side.
    const IntRect grip = fVertical ? IntRect{centre.x - 2, centre.y - 3, centre.x + 3, centre.y + 4}
                                   : IntRect{centre.x - 3, centre.y - 2, centre.x + 4, centre.y + 3};
    draw(*look.grip, ScrollbarPart::Thumb, grip);
}

}  // namespace Orvix
