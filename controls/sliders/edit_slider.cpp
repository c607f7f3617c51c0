/*
 * Joins a number field and a small horizontal slider into one control with one value. The same
 * reading of the layout sizes the control during measuring and places both children during
 * construction. A change in either child arrives in DoValue as a number message, is stored,
 * written to the other child and sent up under the control's own id. Arrow keys act on the slider,
 * while scrubbing and the target go to the field. The children are held by weak references, so
 * each use tests for null first.
 */
#include "controls/sliders/edit_slider.h"

#include "controls/fields/edit_number.h"
#include "controls/static_text/static_text.h"
#include "core/base/numbers.h"
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "drawing/ports/system_port.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr std::string_view kDefaultValueKey = "slider_default";
constexpr NumberReader ReadEditIndent{"edit_indent"};
constexpr NumberReader ReadEditGap{"edit_gap"};

constexpr std::int32_t kDefaultEditGap = 2;
constexpr std::int32_t kDefaultDecimalDigits = 2;
/// The slider grows up into the gap below the field by at most this much.
constexpr std::int32_t kSliderReach = 4;
/// Between the field and a label beside it.
constexpr std::int32_t kLabelGap = 4;
/// Between the field and the slider, in the natural size.
constexpr std::int32_t kChildGap = 2;
/// What a number field adds to the width of its text, besides the white space and the insets.
constexpr std::int32_t kFieldExtraWidth = 2;

// The same pair that GrooveFill starts with, so a layout that names a fill kind without colours
// gets the colours of a default fill.
constexpr CColor kDefaultFirstColour{0xFF000000};
constexpr CColor kDefaultSecondColour{0xFFFFFFFF};

}  // namespace

/// What the layout says about the children, and the field's size in the control font.
struct CEditSlider::FieldLook {
    // Needs a port because the field's size depends on font metrics. Measuring and the constructor
    // each call it, and the children fit the measured frame only if both calls find the same
    // attributes and font.
    static FieldLook Read(const CViewBuildContext& context, CSystemPort& port);

    Orvix::Insets whiteSpace;
    CFont font;
    std::int32_t indent;
    std::int32_t gap;
    CNumber tickValue;
    SliderTicks ticks;
    SliderStyle style;
    std::int32_t decimalDigits;
    NumberOptions format;
    std::int32_t maxCharacters;
    TextAlign alignment;
    // The outer size, with white space and insets. It stays empty in the initialiser and is filled
    // in once the font has been measured.
    IntPoint fieldSize;
};

CEditSlider::FieldLook CEditSlider::FieldLook::Read(const CViewBuildContext& context, CSystemPort& port) {
    const Orvix::Insets white = CEditString::kDefaultWhiteSpace;
    // The reader works with an IntRect, so the four insets pass through it as plain side
    // distances, not as a rectangle, and become Insets again below.
    const IntRect sides = ReadWhiteSpace(context, {white.left, white.top, white.right, white.bottom});
    FieldLook look{.whiteSpace = {sides.left, sides.top, sides.right, sides.bottom},
                   .font = ReadControlFont(context),
                   .indent = ReadEditIndent(context, 0),
                   .gap = ReadEditGap(context, kDefaultEditGap),
                   .tickValue = ReadSliderTickLoc(context, 0.0),
                   .ticks = ReadSliderTicks(context, kTicks_None),
                   .style = ReadSliderStyle(context, kSlider_Standard),
                   .decimalDigits = ReadDecimalDigits(context, kDefaultDecimalDigits),
                   .format = ReadNumberFormat(context),
                   .maxCharacters = ReadMaxCharacters(context, 0),
                   .alignment = ReadTextAlignX(context, kAlign_Default),
                   .fieldSize = {}};

    const CFontInfo metrics = port.GetFontInfo(look.font);
    const std::int32_t zeroWidth = port.MeasureTextWith("0", look.font);
    // The widest candidate wins, and the single zero keeps the text area from shrinking to nothing
    // when the layout gives no size. With a zero 7 wide, a widest character of 12, a text width of
    // 30, 5 digits and 3 characters, the candidates are 30, 7, 35 and 36, so 36 is taken.
    const std::int32_t textWidth =
        std::max({ReadTextWidth(context, 0), zeroWidth, SaturatingProduct(zeroWidth, ReadTextDigits(context, 0)),
                  SaturatingProduct(metrics.maxCharWidth, ReadTextCharacters(context, 0))});
    const Orvix::Insets insets = CEditString::kDefaultInsets;
    const Orvix::Insets& space = look.whiteSpace;
    const std::int32_t lineHeight = metrics.ascent + metrics.descent + metrics.leading;
    // White space and insets count on all four sides, the extra width only across. Ascent 10,
    // descent 3 and leading 1 make a line of 14, so two lines give 28 before the insets. A line
    // count of zero or less still gives one line.
    look.fieldSize = {textWidth + space.left + space.right + insets.left + insets.right + kFieldExtraWidth,
                      SaturatingProduct(lineHeight, std::max(ReadTextLines(context, 1), 1)) + insets.top +
                          insets.bottom + space.top + space.bottom};
    return look;
}

// Runs without a control, so the font is measured on the root view's port. Only a missing width or
// height is filled in, and the pane measures last so that it works with the completed attributes.
void CEditSlider::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const FieldLook look = FieldLook::Read(context, root.GetPort());
    LayoutAttributes& attributes = context.GetAttributes();
    if (!attributes.width) {
        // Leaves the half allowance free on both sides of the field, as BuildChildren shifts the
        // field in by that much. An allowance of 15 halves to 7, so a field 60 wide with no indent
        // asks for 74, unless the slider's natural length is greater.
        const std::int32_t halfAllowance = CVelmoraSlider::EndAllowance(look.style, kControlSize_Small) / 2;
        attributes.width = std::max(look.indent + look.fieldSize.x + 2 * halfAllowance,
                                    CVelmoraSlider::NaturalLength(context, look.style, kControlSize_Small));
    }
    if (!attributes.height) {
        // Counts the gap in full, although BuildChildren may let the slider grow up into it. A
        // thickness of 15, the default gap of 2 and a field 22 high give 39.
        attributes.height = CVelmoraSlider::Thickness(look.style, kControlSize_Small) + look.gap + look.fieldSize.y;
    }
    CPane::MeasureForLayout(root, context);
}

// The order matters here. The pane base comes first because the look is read with the control's
// own port, and value and range are stored and constrained before BuildChildren passes them to
// both children. The fill and the default value are forwarded to the slider, so set any earlier
// they would be lost without a sign.
CEditSlider::CEditSlider(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target | kView_InvalidOnActivate}), ReadViewBinding(context),
            ReadViewId(context, {})),
      CSliderControl(ReadSliderValue(context, 0.0), ReadSliderMinimum(context, 0.0), ReadSliderMaximum(context, 0.0)),
      fMinorIncrement(ReadMinorIncrement(context, CEditNumber::kDefaultIncrement)),
      fMajorIncrement(ReadMajorIncrement(context)) {
    const FieldLook look = FieldLook::Read(context, GetPort());
    Constrain();
    BuildChildren(look);
    SetFill({.kind = ReadSliderFill(context, kSliderFill_None),
             .first = ReadColor1(context, kDefaultFirstColour),
             .second = ReadColor2(context, kDefaultSecondColour)},
            Repaint::Later);
    SetMultiOnMouseUp(true);
    // Without the key nothing is set at all, which is not the same as a default value of 0.
    if (const std::optional defaultValue = context.FindDouble(kDefaultValueKey)) SetDefaultValue(*defaultValue);
}

// Puts the field at the top right and the slider along the bottom, over the full width. Both
// frames are settled and their offsets recorded before either child is made.
void CEditSlider::BuildChildren(const FieldLook& look) {
    const IntRect pane = GetBounds();
    // Moves the field in from the right edge, together with the indent. In a pane from 0 to 200, a
    // field 60 wide with a half allowance of 7 and an indent of 3 runs from 130 to 190.
    const std::int32_t halfAllowance = CVelmoraSlider::EndAllowance(look.style, kControlSize_Small) / 2;
    // The field's right edge lines up with the end of the slider's track.
    const IntRect fieldFrame =
        IntRect{pane.right - look.fieldSize.x, pane.top, pane.right, pane.top + look.fieldSize.y}.OffsetBy(
            {-(halfAllowance + look.indent), 0});
    IntRect sliderFrame{pane.left, pane.bottom - CVelmoraSlider::Thickness(look.style, kControlSize_Small), pane.right,
                        pane.bottom};
    // Only the top edge moves. A gap of 2 is used up and the frames touch, while a gap of 10
    // shrinks to 6. A negative gap means the frames already overlap; without the test, subtracting
    // it would push the slider's top down and make the slider thinner.
    if (const std::int32_t gap = sliderFrame.top - fieldFrame.bottom; gap >= 0) {
        sliderFrame.top -= std::min(gap, kSliderReach);
    }

    // Distances from the pane's edges, read later by GetConvertedContentFrame and set nowhere
    // else. In the example above the left offset is 130 and the right one 10, the half allowance
    // plus the indent.
    fHalfAllowance = halfAllowance;
    fFieldLeftOffset = fieldFrame.left - pane.left;
    fFieldRightOffset = pane.right - fieldFrame.right;
    fFieldBottomOffset = fieldFrame.bottom - pane.top;
    fSliderTopOffset = sliderFrame.top - pane.top;

    // The ids given to the two children are what DoValue tells them apart by. Only the field is
    // made a tab stop, so the control is one stop for the keyboard.
    auto& field =
        Add<CEditNumber>(fieldFrame, look.whiteSpace, kView_TabStop, kBind_FixedTopRight, CObjID{kId_EditSliderEdit},
                         kEdit_NoOptions, look.font, look.alignment, look.maxCharacters, look.format,
                         look.decimalDigits, fValue, fMinimum, fMaximum, fMinorIncrement, fMajorIncrement);
    field.SetUpDownToWindow(true);
    fField = &field;
    fSlider = &Add<CVelmoraSlider>(sliderFrame, kView_NoOptions, kBind_XSizeable | kBind_Bottom,
                                   CObjID{kId_EditSliderSlider}, look.style, kControlSize_Small,
                                   kControlOrient_Horizontal, look.ticks, look.tickValue, fValue, fMinimum, fMaximum);
}

// ---- Forwarding ----

void CEditSlider::SetFill(const GrooveFill& fill, Repaint when) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetFill(fill, when);
}

void CEditSlider::SetFillFunction(SliderFillFunction function, void* context, Repaint when) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetFillFunction(function, context, when);
}

void CEditSlider::ClearFill(Repaint when) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->ClearFill(when);
}

void CEditSlider::InvalidateFill() {
    if (CVelmoraSlider* const slider = GetSlider()) slider->InvalidateFill();
}

void CEditSlider::SetTick(SliderTicks kind, CNumber value, Repaint when) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetTick(kind, value, when);
}

void CEditSlider::SetValueMapper(SliderValueMapper mapper, void* context) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetValueMapper(mapper, context);
}

void CEditSlider::SetDefaultValue(CNumber value) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetDefaultValue(value);
}

void CEditSlider::ClearDefaultValue() {
    if (CVelmoraSlider* const slider = GetSlider()) slider->ClearDefaultValue();
}

void CEditSlider::SetShiftDefaultValue(CNumber value) {
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetShiftDefaultValue(value);
}

void CEditSlider::ClearShiftDefaultValue() {
    if (CVelmoraSlider* const slider = GetSlider()) slider->ClearShiftDefaultValue();
}

// Stored as well as forwarded, because DoKeyboard takes its step from this member and not from the
// field.
void CEditSlider::SetMinorIncrement(CNumber increment) {
    fMinorIncrement = increment;
    if (CEditNumber* const field = GetField()) field->SetMinorIncrement(increment);
}

void CEditSlider::SetMajorIncrement(CNumber increment) {
    fMajorIncrement = increment;
    if (CEditNumber* const field = GetField()) field->SetMajorIncrement(increment);
}

bool CEditSlider::IsIndeterminate() const {
    const CEditNumber* const field = GetField();
    return field && field->IsBlank();
}

// Blanks the field alone: fValue and the slider keep their number. The next number message from
// the slider ends the blank state in DoValue.
void CEditSlider::SetIndeterminate(bool indeterminate) {
    if (CEditNumber* const field = GetField()) field->SetBlank(indeterminate);
}

// The children get the stored members, not the arguments, so whatever StoreValueAndRange settles
// on is what all three hold.
void CEditSlider::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    StoreValueAndRange(value, minimum, maximum);
    if (CEditNumber* const field = GetField()) field->SetValueAndRange(fValue, fMinimum, fMaximum);
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetValueAndRange(fValue, fMinimum, fMaximum);
}

void CEditSlider::SetStateFlag25() {
    CPane::SetStateFlag25();
    if (CEditNumber* const field = GetField()) field->SetStateFlag25();
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetStateFlag25();
    // The label is known by its scrub target, not by being a static text: one that scrubs
    // something else is passed over. OnReady is what gives this id to a label without a target, so
    // until then such a label is not found.
    for (CPane* const child : GetChildren()) {
        auto* const label = dynamic_cast<CStaticText*>(child);
        if (label && label->GetScrubTargetId() == GetId()) {
            label->SetStateFlag25();
            break;
        }
    }
}

// ---- Geometry ----

IntRect CEditSlider::GetConvertedContentFrame(InteriorKind kind) const {
    // Rebuilds the edges from the stored offsets, without asking the children. With a pane from 0
    // to 200, a half allowance of 7 and a field starting at 130, the default area runs from 7 to
    // 126.
    const IntRect pane = GetBounds();
    const std::int32_t fieldLeft = pane.left + fFieldLeftOffset;
    const std::int32_t fieldRight = pane.right - fFieldRightOffset;
    const std::int32_t fieldBottom = pane.top + fFieldBottomOffset;
    const std::int32_t sliderTop = pane.top + fSliderTopOffset;
    // The names don't tell the place: Top lies left of the field and ends at its bottom, Left lies
    // right of it and ends at the slider, Bottom lies right of it and ends at its bottom. The
    // areas on the right are as wide as the indent less kLabelGap, so an indent of 30 leaves 26,
    // and they need an indent above 4 to have any room.
    switch (kind) {
        case kInterior_FrameInsertTop:
            return {pane.left + fHalfAllowance, pane.top, fieldLeft - kLabelGap, fieldBottom};
        case kInterior_FrameInsertLeft:
            return {fieldRight + kLabelGap, pane.top, pane.right - fHalfAllowance, sliderTop};
        case kInterior_FrameInsertBottom:
            return {fieldRight + kLabelGap, pane.top, pane.right - fHalfAllowance, fieldBottom};
        default: return {pane.left + fHalfAllowance, pane.top, fieldLeft - kLabelGap, sliderTop};
    }
}

// Uses the fixed kChildGap, not the layout's gap, and leaves out the indent and the end allowance.
// A field of 50 by 22 over a slider of 80 by 15 gives 80 by 39. If either child is gone, the size
// is empty.
IntPoint CEditSlider::GetMinimumSize() const {
    const CEditNumber* const field = GetField();
    const CVelmoraSlider* const slider = GetSlider();
    if (!field || !slider) return {};
    const IntPoint fieldSize = field->GetMinimumSize(), sliderSize = slider->GetMinimumSize();
    return {std::max(fieldSize.x, sliderSize.x), fieldSize.y + sliderSize.y + kChildGap};
}

IntPoint CEditSlider::GetPreferredSize() const {
    const CEditNumber* const field = GetField();
    const CVelmoraSlider* const slider = GetSlider();
    if (!field || !slider) return {};
    const IntPoint fieldSize = field->GetPreferredSize(), sliderSize = slider->GetPreferredSize();
    return {std::max(fieldSize.x, sliderSize.x), fieldSize.y + sliderSize.y + kChildGap};
}

// ---- The label, the target and scrubbing ----

void CEditSlider::OnReady() {
    for (CPane* const child : GetChildren()) {
        auto* const label = dynamic_cast<CStaticText*>(child);
        if (!label) continue;
        // Asked before SetHotKeyId, so the answer is what the layout left, whatever that call does
        // to the label. The two ids are judged separately, and one that the layout has set is
        // kept.
        const bool hasScrubTarget = label->GetScrubTargetId() != CObjID{};
        if (label->GetHotKeyTargetId() == CObjID{}) label->SetHotKeyId(GetId(), Repaint::Later);
        if (!hasScrubTarget) label->SetScrubId(GetId(), Repaint::Later);
        // Leaves after the first static text, bound or not, so further ones stay as they were laid
        // out.
        return;
    }
}

bool CEditSlider::TakeTarget() {
    CEditNumber* const field = GetField();
    return field ? field->TakeTarget() : CPane::TakeTarget();
}

bool CEditSlider::CanScrub() const {
    return GetSlider() && IsVisible() && IsActive() && IsEnabled();
}

// Nothing is stored or sent here. A scrubbed number reaches fValue and the slider only when a
// message with it arrives in DoValue.
void CEditSlider::Scrub(const CEventInfo& event, ChangeKind phase, std::int32_t distance) {
    if (CEditNumber* const field = GetField()) field->ScrubForOwner(event, distance, phase, !IsNoFocusOnClick());
}

// ---- Keeping the children in step ----

bool CEditSlider::DoValue(const CValueMessage& message) {
    // The id gives the direction: from the field to the slider, or back. Other ids, and messages
    // that carry no CNumber, are refused with false before anything changes.
    const bool fromField = message.GetId() == kId_EditSliderEdit;
    if (!fromField && message.GetId() != kId_EditSliderSlider) return false;
    const auto* const number = dynamic_cast<const CValMsg<CNumber>*>(&message);
    if (!number) return false;

    // As the child had it: a typed value may lie outside the range, and only the slider clamps it.
    fValue = number->GetValue();
    // Taken before the calls into the other child, so that a control deleted in the course of them
    // is not used as the sender below. After typing 150 into a range of 0 to 100, fValue is 150
    // while the slider stands at 100.
    const WeakRef self{this};
    if (fromField) {
        if (CVelmoraSlider* const slider = GetSlider()) {
            slider->SetValue(fValue);
            slider->UpdateWholeNow();
        }
    } else if (CEditNumber* const field = GetField()) {
        // A number from the slider ends the indeterminate state, so the blank goes first.
        // Selecting all lets the next typed digit replace the number instead of adding to it.
        field->SetBlank(false);
        field->SetValue(fValue);
        field->SelectAll();
        field->UpdateWholeNow();
        // Lets a drag of the slider bring the target to the field, but only for an engaged field
        // that lacks it, and not where clicks are barred from moving the focus.
        if (!IsNoFocusOnClick() && field->IsEngaged() && !field->IsTarget()) field->TakeTarget(Force::No);
    }
    if (self) {
        PassUpValue(CValMsg<CNumber>{this, message.GetModifiers(), message.GetTime(), GetId(), message.GetChangeKind(),
                                     number->GetChange()});
    }
    // Also reached when the control is gone, so no member may be used after the test above.
    return true;
}

// Steps the slider and leaves fValue and the field alone; they follow through DoValue when the
// slider reports its change. The key counts as handled even if the value is at its limit and can't
// move. With steps of 1 and 10, Down asks for 1 and Shift with Down for 10.
bool CEditSlider::DoKeyboard(const CKeyboardMessage& message) {
    CVelmoraSlider* const slider = GetSlider();
    if (slider && IsVisible() && IsActive() && IsEnabled() && message.GetId() == kMessage_KeyDown) {
        const bool up = message.IsKeyDown(KeyCode::Up);
        if (up || message.IsKeyDown(KeyCode::Down)) {
            const CNumber step = message.GetModifiers().Has(kModifier_Shift) ? fMajorIncrement : fMinorIncrement;
            up ? slider->StepUp(step) : slider->StepDown(step);
            return true;
        }
    }
    return CPane::DoKeyboard(message);
}

}  // namespace Orvix
