/*
 * Joins a number field to a drop-down button that opens a slider pop-up, and keeps the two showing
 * one value. Both children report to DoValue, which stores the number, updates the other child and
 * sends the message on under this control's id. The pop-up is made on the first button press and
 * then reused, and its closing message brings the button back up. Calls that may run outside
 * handlers are followed by a weak reference check before the control is touched again. Drawing
 * tries the themed look first and falls back to a hand-drawn one.
 */
#include "controls/sliders/edit_popup_slider.h"

#include "controls/fields/edit_number.h"
#include "core/base/numbers.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "drawing/graphics/popup_graphic.h"
#include "drawing/ports/system_port.h"
#include "drawing/theme/styled_drop_down_field.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvix {
namespace {

/// The button's end of the control, and how far the button reaches into the field's border.
constexpr std::int32_t kButtonEnd = 17;
constexpr std::int32_t kButtonWidth = 19;
constexpr std::int32_t kFieldBorder = 2;
/// What a number field adds to the width of its text, besides the insets.
constexpr std::int32_t kFieldExtraWidth = 2;
constexpr std::int32_t kDefaultPositions = 101;
constexpr std::int32_t kDefaultDecimalDigits = 2;
/// Between the bottom of the control and the top of its pop-up.
constexpr std::int32_t kPopupGap = 3;
constexpr RealPoint kPopupAlignment{1, 0};
constexpr ArrowDirection kArrowKind{2};

/// Of the whole part, rounded, without its sign: at least one.
std::int32_t CountDigits(CNumber value) {
    // 309 for an IEEE double, the digits of its largest whole number. The bound also ends the loop
    // for infinity, which never shrinks when divided.
    constexpr std::int32_t kMostDigits = std::numeric_limits<double>::max_exponent10 + 1;
    double rest = std::fabs(RoundHalfAwayFromZero(value));
    std::int32_t digits = 1;
    // 250 goes to 25 and then 2.5, giving three digits. Rounding comes first, so 9.6 counts as 10
    // and gives two.
    while (rest >= 10 && digits < kMostDigits) {
        rest /= 10;
        ++digits;
    }
    return digits;
}

SliderPopupLook ReadLook(const CViewBuildContext& context) {
    // Size and orientation are fixed, and the rest comes from the layout. The field is built with
    // the same two increments, so it and the pop-up agree on them.
    return {.length = ReadSliderPositions(context, kDefaultPositions),
            .size = kControlSize_Small,
            .orientation = kControlOrient_Horizontal,
            .ticks = ReadSliderTicks(context, kTicks_None),
            .tickValue = ReadSliderTickLoc(context, 0.0),
            .minorIncrement = ReadMinorIncrement(context, CEditNumber::kDefaultIncrement),
            .majorIncrement = ReadMajorIncrement(context)};
}

}  // namespace

void CEditPopupSlider::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    // Text is measured only when a dimension is missing. The control does not exist yet, so the
    // root view's port does the measuring.
    if (!attributes.width || !attributes.height) {
        CSystemPort& port = root.GetPort();
        const CFont font = ReadControlFont(context);
        const CFontInfo metrics = port.GetFontInfo(font);
        const Insets insets = CEditString::kDefaultInsets;
        const Insets space = CEditString::kDefaultWhiteSpace;
        const std::int32_t lineHeight = metrics.ascent + metrics.descent + metrics.leading;
        // A height given by the layout wins, and only a missing one is computed. The width below
        // follows the same rule.
        attributes.height = attributes.height.value_or(lineHeight + insets.top + insets.bottom + space.top +
                                                       space.bottom + ReadPadHeight(context, 0));

        const CNumber minimum = ReadSliderMinimum(context, 0.0);
        const CNumber maximum = ReadSliderMaximum(context, 0.0);
        // A range of -50 to 1000 has at most four digits, and the minus sign makes five. Decimals
        // are not counted, but the layout's own digit count can raise the result.
        std::int32_t digits = std::max(CountDigits(minimum), CountDigits(maximum));
        if (minimum < 0) ++digits;
        digits = std::max(digits, ReadTextDigits(context, 0));
        const std::int32_t zeroWidth = port.MeasureTextWith("0", font);
        // Takes the wider of two estimates: the digits at the width of a zero, and the layout's
        // character count at the font's widest character.
        const std::int32_t textWidth =
            std::max(SaturatingProduct(zeroWidth, digits),
                     SaturatingProduct(metrics.maxCharWidth, ReadTextCharacters(context, 0)));
        attributes.width = attributes.width.value_or(textWidth + kButtonEnd + insets.left + insets.right +
                                                     kFieldExtraWidth + ReadPadWidth(context, 0));
    }
    // Comes last so that the pane's measuring sees the completed width and height.
    CPane::MeasureForLayout(root, context);
}

CEditPopupSlider::CEditPopupSlider(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target | kView_InvalidOnActivate}), ReadViewBinding(context),
            ReadViewId(context, {})),
      CSliderControl(ReadSliderValue(context, 0.0), ReadSliderMinimum(context, 0.0), ReadSliderMaximum(context, 0.0)),
      fFont(ReadControlFont(context)),
      fLook(ReadLook(context)) {
    // Must come before the field is made, as the field is given this control's value and range.
    Constrain();
    // During construction a virtual call reaches this class's version, so a subclass's override of
    // GetFieldFrame has no effect on the field's first frame.
    const IntRect inner = GetFieldFrame();
    // One pixel larger at the left and top than GetFieldFrame: with bounds of 100 by 22 at the
    // origin, the inner frame is 2, 2, 81, 20 and the field gets 1, 1, 81, 20.
    const IntRect fieldFrame{inner.left - 1, inner.top - 1, inner.right, inner.bottom};
    // The pane draws the field's border.
    auto& field = Add<CEditNumber>(fieldFrame, CEditString::kDefaultWhiteSpace, kView_TabStop,
                                   kBind_XSizeable | kBind_Top, CObjID{kId_EditPopupSliderEdit}, kEdit_NoFrame, fFont,
                                   ReadTextAlignX(context, kAlign_Default), ReadMaxCharacters(context, 0),
                                   ReadNumberFormat(context), ReadDecimalDigits(context, kDefaultDecimalDigits), fValue,
                                   fMinimum, fMaximum, fLook.minorIncrement, fLook.majorIncrement);
    field.SetUpDownToWindow(true);
    fField = &field;
}

CEditPopupSlider::~CEditPopupSlider() {
    // The pop-up was built with a reference to this control, so it goes first, while the control
    // is still whole.
    fPopup.reset();
    Close();
}

// ---- The field ----

bool CEditPopupSlider::IsIndeterminate() const {
    const CEditNumber* const field = GetField();
    return field && field->IsBlank();
}

void CEditPopupSlider::SetIndeterminate(bool indeterminate) {
    if (CEditNumber* const field = GetField()) field->SetBlank(indeterminate);
}

void CEditPopupSlider::StepFieldUp(bool major) {
    // fValue is left alone here. It follows in DoValue when the field reports its new number.
    if (CEditNumber* const field = GetField()) field->StepBy(major ? fLook.majorIncrement : fLook.minorIncrement);
}

void CEditPopupSlider::StepFieldDown(bool major) {
    if (CEditNumber* const field = GetField()) field->StepDown(major ? fLook.majorIncrement : fLook.minorIncrement);
}

void CEditPopupSlider::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    // The result is not used, so both children receive the numbers even if this control already
    // held them. They get the stored members, not the raw arguments.
    StoreValueAndRange(value, minimum, maximum);
    if (CEditNumber* const field = GetField()) field->SetValueAndRange(fValue, fMinimum, fMaximum);
    // Before the first press there is no pop-up to update; it will be built from the members as
    // they are then.
    if (fPopup) fPopup->SetValueAndRange(fValue, fMinimum, fMaximum);
}

bool CEditPopupSlider::TakeTarget() {
    CEditNumber* const field = GetField();
    return field ? field->TakeTarget() : CPane::TakeTarget();
}

bool CEditPopupSlider::CanScrub() const {
    return GetField() && IsVisible() && IsActive() && IsEnabled();
}

void CEditPopupSlider::Scrub(const CEventInfo& event, ChangeKind phase, std::int32_t distance) {
    if (CEditNumber* const field = GetField()) field->ScrubForOwner(event, distance, phase, !IsNoFocusOnClick());
}

CMessenger* CEditPopupSlider::GetEngagedField() const {
    CEditNumber* const field = GetField();
    // Null sends both callers, GetSelfIfEngaged and FindEngaged, on to the pane's own answer.
    return !IsNoFocusOnClick() && field && field->IsEngaged() ? field : nullptr;
}

CMessenger* CEditPopupSlider::GetSelfIfEngaged() {
    if (CMessenger* const field = GetEngagedField()) return field;
    return CPane::GetSelfIfEngaged();
}

CMessenger* CEditPopupSlider::FindEngaged() {
    if (CMessenger* const field = GetEngagedField()) return field;
    return CPane::FindEngaged();
}

// ---- Geometry ----

IntRect CEditPopupSlider::GetFieldArea() const {
    const IntRect b = GetBounds();
    return {b.left, b.top, b.right - kButtonEnd, b.bottom};
}

IntRect CEditPopupSlider::GetFieldFrame() const {
    return GetFieldArea().InsetBy(kFieldBorder, kFieldBorder);
}

IntRect CEditPopupSlider::GetButtonRect() const {
    const IntRect b = GetBounds();
    // In a control 100 wide the button spans 81 to 100 while the field area ends at 83, so they
    // share two pixels, the width of the field's border.
    return {b.right - kButtonWidth, b.top, b.right, b.bottom};
}

IntPoint CEditPopupSlider::GetMinimumSize() const {
    const CEditNumber* const field = GetField();
    const IntPoint size = field ? field->GetMinimumSize() : IntPoint{};
    // A field of 60 by 16 gives 81 by 20: a border on both sides, plus the button's end in the
    // width. Without a field, only 21 by 4 remains.
    return {size.x + 2 * kFieldBorder + kButtonEnd, size.y + 2 * kFieldBorder};
}

IntPoint CEditPopupSlider::GetPreferredSize() const {
    const CEditNumber* const field = GetField();
    const IntPoint size = field ? field->GetPreferredSize() : IntPoint{};
    return {size.x + 2 * kFieldBorder + kButtonEnd, size.y + 2 * kFieldBorder};
}

// ---- The button and the pop-up ----

void CEditPopupSlider::RedrawButton() {
    if (IsVisible()) RedrawOwnRegion(CRegion{GetButtonRect()}, Repaint::Now);
}

void CEditPopupSlider::UpdateRollover(RealPoint point) {
    const bool rollover = IsEnabled() && IsActive() && GetButtonRect().Contains(FloorToIntPoint(point));
    // Mouse moves arrive often, so the button is redrawn only when the state flips.
    if (rollover == fRollover) return;
    fRollover = rollover;
    RedrawButton();
}

void CEditPopupSlider::OnMouseEnter(const CEventInfo& event) {
    UpdateRollover(event.fPoint);
}

void CEditPopupSlider::OnMouseMoved(const CEventInfo& event) {
    UpdateRollover(event.fPoint);
}

void CEditPopupSlider::OnMouseLeave() {
    if (!fRollover) return;
    fRollover = false;
    RedrawButton();
}

void CEditPopupSlider::SetPressed(bool pressed) {
    if (pressed == fPressed) return;
    fPressed = pressed;
    RedrawButton();
}

void CEditPopupSlider::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsEnabled() || !IsActive()) return;
    if (!GetButtonRect().Contains(FloorToIntPoint(event.fPoint))) {
        // A press outside the button does not open the slider, but it does close pop-ups newer
        // than this control's window.
        CPopup::CloseNewerPopups(GetWindow(), UpdateWindows::Yes);
        return;
    }
    // Kept after it closes. SetValueAndRange and DoValue keep its numbers current, so a later
    // press can open it as it is.
    if (!fPopup) {
        fPopup =
            std::make_unique<CSliderPopup>(*this, CObjID{kId_EditPopupSliderPopup}, fLook, fValue, fMinimum, fMaximum);
    }
    // A second press on the button works as a toggle and closes the open pop-up.
    if (fPopup->IsRunning()) {
        CPopup::ClosePopupsThrough(fPopup.get(), UpdateWindows::Yes);
        SetPressed(false);
        return;
    }
    SetPressed(true);
    const IntRect b = GetBounds();
    const IntPoint anchor = LocalToGlobalPoint({b.right, b.bottom + kPopupGap});
    // The press is in local coordinates, and the offset moves it to global ones like the anchor.
    const CMouseEventInfo screenPress = event.OffsetBy(RealPointFromInt(GetGlobalOffset()));
    // The pop-up's messages may delete the control.
    const WeakRef self{this};
    const bool open = OpenSliderPopup(*fPopup, *this, screenPress, anchor, kPopupAlignment);
    // A pop-up that did not open will send no closing message, so the button is raised here. The
    // weak reference is tested first, because SetPressed on a deleted control would touch freed
    // memory.
    if (self && !open) SetPressed(false);
}

bool CEditPopupSlider::DoCommand(const CCommandMessage& message) {
    // Other commands go on to the pane. The pop-up object stays alive here, and only the button
    // changes.
    if (!ReportsSliderPopupClosed(message, fPopup.get())) {
        return CPane::DoCommand(message);
    }
    SetPressed(false);
    return true;
}

bool CEditPopupSlider::DoValue(const CValueMessage& message) {
    const bool fromField = message.GetId() == kId_EditPopupSliderEdit;
    if (!fromField && message.GetId() != kId_EditPopupSliderPopup) return CPane::DoValue(message);
    const auto* const number = dynamic_cast<const CValMsg<CNumber>*>(&message);
    // A message under a child's id that carries no CNumber is left unhandled.
    if (!number) return false;

    // As the child had it: a typed value may lie outside the range, and only the slider clamps it.
    fValue = number->GetValue();
    // Updating a child may run code that deletes this control, so it is checked again before the
    // message goes up.
    const WeakRef self{this};
    // Only the child that did not send the message is updated, so the sender's own text or thumb
    // is not disturbed while the user works on it.
    if (fromField) {
        if (fPopup) {
            fPopup->SetValue(fValue);
            fPopup->UpdateWholeNow();
        }
    } else if (CEditNumber* const field = GetField()) {
        // A field that was showing no number leaves that state before it takes the slider's value.
        field->SetBlank(false);
        field->SetValue(fValue);
        field->SelectAll();
        field->UpdateWholeNow();
    }
    if (self) {
        // A new message is built so that the receiver sees this control as the sender. Modifiers,
        // time, kind and change are carried over unchanged.
        PassUpValue(CValMsg<CNumber>{this, message.GetModifiers(), message.GetTime(), GetId(), message.GetChangeKind(),
                                     number->GetChange()});
    }
    return true;
}

bool CEditPopupSlider::DoKeyboard(const CKeyboardMessage& message) {
    if (message.GetId() == kMessage_KeyDown) {
        // Shift selects the major increment. Up and Down count as handled even if the field is
        // gone.
        const bool major = message.GetModifiers().Has(kModifier_Shift);
        if (message.IsKeyDown(KeyCode::Up)) {
            StepFieldUp(major);
            return true;
        }
        if (message.IsKeyDown(KeyCode::Down)) {
            StepFieldDown(major);
            return true;
        }
    }
    return CPane::DoKeyboard(message);
}

// ---- Drawing ----

void CEditPopupSlider::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const bool live = IsEnabled() && IsActive();
    // The parent's underlay is drawn only for the classic look, which paints frames and a button
    // but not the whole pane.
    if (!DrawStyled(port, live)) {
        DrawUnderlay(area);
        DrawClassic(port, live);
    }
}

bool CEditPopupSlider::DrawStyled(CSystemPort& port, bool live) const {
    const CWindow* const window = GetWindow();
    // Without a window there is no handle to pass on, so the result is false and OnDraw takes the
    // classic path.
    return window && DrawStyledDropDownField(window->GetWindowHandle(), port, GetBounds(),
                                             {.live = live, .pressed = fPressed, .hot = fRollover});
}

void CEditPopupSlider::DrawClassic(CSystemPort& port, bool live) const {
    CDrawTools& tools = *TheDrawTools();
    const IntRect b = GetBounds();
    const Insets ring = Insets::Uniform(1);
    port.FillFrame(b, ring, live ? tools.GetBlackFill() : tools.GetShadowFill());

    // The second of two one-pixel rings that together fill the field's two-pixel border.
    const IntRect field = GetFieldArea().InsetBy(1, 1);
    port.FillFrame(field, ring, live ? tools.GetWindowFill() : tools.GetFaceFill());

    // Drawn after the field's ring because the two overlap. The inset leaves the outer ring
    // visible: in a control 100 wide the button's face runs from 82 to 99.
    const IntRect button = GetButtonRect().InsetBy(1, 1);
    port.FillRectWith(button, tools.GetFaceFill());
    const CFill& light = tools.GetLightFill();
    const CFill& shadow = tools.GetShadowFill();
    // Light at the left and top with shadow at the right and bottom makes the button look raised.
    // These edges stay the same while it is pressed, and only the arrow's state differs.
    port.FrameSides(button, ring, {.left = &light, .top = &light, .right = &shadow, .bottom = &shadow});
    ImageState state = fPressed ? ImageState::Pressed : ImageState::Normal;
    // Disabled overrides pressed, so a control that goes inactive with its pop-up open still draws
    // a disabled arrow.
    if (!live) state = ImageState::Disabled;
    port.Draw(CPopupGraphic{button.InsetBy(1, 1), kArrowKind, state});
}

}  // namespace Orvix
