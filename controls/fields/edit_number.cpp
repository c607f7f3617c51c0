/*
 * Holds a number beside the text of a string field and converts between the two. GetTextValue
 * reads the text without clamping; SetValue clamps, stores and rewrites the text, so while the
 * user types the text may be ahead of fValue. The end of editing brings them together, with an
 * alert if the typed number was out of range. Arrow keys and scrubbing step the stored number and
 * report each stage. Alerts, reports and changes of target can run code that deletes the field,
 * hence the weak references tested after them.
 */
#include "controls/fields/edit_number.h"

#include "core/errors/system_alert.h"
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/process/process.h"
#include "layout/building/builder_registry.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/pane_builder.h"
#include "windows/window/window.h"

#include <cmath>

namespace Orvix {
namespace {

const CStr kOutOfRangeMessage{
    "$$$/Orvix/Alert/OutOfRange/Message=A value between ^0 and ^1 is^rrequired. Closest value inserted."};
const CStr kOutOfRangeTitle{"$$$/Orvix/Alert/OutOfRange/Title=Out of Range"};

}  // namespace

CEditNumber::CEditNumber(CView& parent, const CViewBuildContext& context)
    : CEditString(parent, context, kEdit_MultiLine) {
    ReadNumberProperties(context);
    SetCharacterFilter(true);
    // Must follow the reading of the properties: the value is read unclamped, and the limits and
    // format are needed to clamp and show it.
    SetValue(fValue);
}

CEditNumber::CEditNumber(CView& parent, const IntRect& frame, const Orvix::Insets& whiteSpace, ViewOptions options,
                         ViewBinding binding, CObjID id, TextOptions textOptions, const CFont& font,
                         TextAlign alignment, std::int32_t maxCharacters, NumberOptions format,
                         std::int32_t decimalDigits, CNumber value, CNumber minimum, CNumber maximum,
                         CNumber minorIncrement, CNumber majorIncrement)
    : CEditString(parent, frame, whiteSpace, options, binding, id, textOptions.Without(kEdit_MultiLine), font,
                  alignment, maxCharacters),
      fRules{.format = format, .decimalDigits = decimalDigits, .minimum = minimum, .maximum = maximum},
      fMinorIncrement(minorIncrement),
      fMajorIncrement(majorIncrement) {
    SetCharacterFilter(true);
    SetValue(value);
}

void CEditNumber::ReadNumberProperties(const CViewBuildContext& context) {
    fValue = ReadNumberValue(context, 0);
    fRules.minimum = ReadNumberMinimum(context, NumberRules::kDefaultMinimum);
    fRules.maximum = ReadNumberMaximum(context, NumberRules::kDefaultMaximum);
    fRules.format = ReadNumberFormat(context);
    fRules.decimalDigits = ReadDecimalDigits(context, NumberRules::kDefaultDecimalDigits);
    fMinorIncrement = ReadMinorIncrement(context, kDefaultIncrement);
    fMajorIncrement = ReadMajorIncrement(context);
}

// ---- The number and its text ----

CStr CEditNumber::FormatNumber(CNumber value) const {
    return fRules.Format(value);
}

CNumber CEditNumber::ParseText(const CStr& text) const {
    return NumberRules::Parse(text);
}

CNumber CEditNumber::GetTextValue() {
    // A blank field has no text to read, so the stored number stands.
    if (fBlank) return fValue;
    const CStr text = GetText();
    // The hook's answer counts if it returns true and gives a number; a NaN falls back to the
    // field's own parsing.
    if (CNumber hooked = 0; fParseHook && fParseHook(*this, text, hooked) && !std::isnan(hooked)) return hooked;
    return ParseText(text);
}

CNumber CEditNumber::GetValue() {
    // Reading also stores, but leaves the text alone. With a range of 0 to 100 and the text 250,
    // this returns 100 while the field still shows 250.
    fValue = fRules.Clamp(GetTextValue());
    return fValue;
}

void CEditNumber::SetValue(CNumber value) {
    fValue = fRules.Clamp(value);
    CStr text;
    // The print hook gets the clamped number. If it declines, the standard format replaces
    // whatever it put in the text; a blank field skips both and shows nothing.
    if (!fBlank && !(fPrintHook && fPrintHook(*this, text, fValue))) text = FormatNumber(fValue);
    SetText(text, LocalizeText::No);
}

void CEditNumber::SetMinimum(CNumber minimum) {
    if (minimum == fRules.minimum) return;
    fRules.minimum = minimum;
    // Clamps the stored number again: with 80 stored, lowering the maximum from 100 to 50 gives
    // 50.
    SetValue(fValue);
}

void CEditNumber::SetMaximum(CNumber maximum) {
    if (maximum == fRules.maximum) return;
    fRules.maximum = maximum;
    SetValue(fValue);
}

void CEditNumber::SetRange(CNumber minimum, CNumber maximum) {
    if (minimum == fRules.minimum && maximum == fRules.maximum) return;
    // Both limits change before the one clamp. Going from 0 to 10 over to 20 to 30 with separate
    // calls could clamp against a minimum of 20 and a maximum of 10 in between.
    fRules.minimum = minimum;
    fRules.maximum = maximum;
    SetValue(fValue);
}

void CEditNumber::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    // The range goes in first, so the new value is clamped to the new limits and not the old.
    fRules.minimum = minimum;
    fRules.maximum = maximum;
    SetValue(value);
}

bool CEditNumber::IsTextInRange() {
    return fRules.IsInRange(GetTextValue());
}

void CEditNumber::SetBlank(bool blank) {
    if (blank == fBlank) return;
    // Set before the target moves, so that code reading the number during the move gets fValue and
    // not the text.
    fBlank = blank;
    if (blank && IsTarget()) {
        if (CWindow* const window = GetWindow()) window->BecomeTarget(Force::No);
    }
    SetTargetFlags(blank ? TargetRole::Bullseye : TargetRole::TabStop);
    // Rewrites the text for the new state: empty when blank, else the stored number.
    SetValue(fValue);
}

void CEditNumber::SetFormatBit(NumberOptions bit, bool on) {
    if (fRules.format.Has(bit) == on) return;
    fRules.format.Set(bit, on);
    // Goes through GetValue, so a number still being typed is kept and shown in the new format.
    SetValue(GetValue());
}

void CEditNumber::SetDecimalDigits(std::int32_t digits) {
    if (digits == fRules.decimalDigits) return;
    fRules.decimalDigits = digits;
    SetValue(GetValue());
}

// ---- Reports ----

void CEditNumber::Report(ChangeKind kind, const ValueChange<CNumber>& change) {
    PassUpValue(CValMsg<CNumber>{this, GetId(), kind, change});
}

void CEditNumber::Report(ChangeKind kind, const ValueChange<CNumber>& change, const CEventInfo& event) {
    PassUpValue(CValMsg<CNumber>{this, event.fModifiers, event.fTime, GetId(), kind, change});
}

void CEditNumber::TextChanged() {
    if (HasFlag(kReportsSuppressed) || !GetId()) return;
    // Typed values go up as the user typed them: only the end of editing clamps.
    const CNumber typed = GetTextValue();
    // Compares with the stored number, not with the previous keystroke. With 5 stored and 12
    // typed, the report carries 12 as the new value and 5 as the old, and fValue stays 5.
    if (typed != fValue) Report(ChangeKind::Typed, {typed, fValue, fValue});
}

bool CEditNumber::FinishEditing() {
    // Must be asked before SetValue, which replaces the text with a number already clamped.
    const bool inRange = IsTextInRange();
    SetValue(GetTextValue());
    // While this flag is set the number is corrected, but no alert or report follows.
    if (HasFlag(kEndingEditing)) return true;

    const WeakRef self{this};
    // Typing 250 in a range of 0 to 100 leaves 100 in the field and refuses if the alert was
    // shown. If the alert was held back, the corrected number is accepted.
    const bool accepted = inRange || !RangeAlert();
    // The commit is reported even when the answer is a refusal, as the corrected number is already
    // stored.
    if (self && GetId()) Report(ChangeKind::Committed, {fValue, fValue, fValue});
    return accepted;
}

bool CEditNumber::AgreeToLoseTarget(Force force) {
    if (IsTextInRange()) return true;
    SetValue(GetTextValue());
    // A forced loss of the target corrects the number without an alert.
    if (force == Force::Yes) return true;
    return !RangeAlert();
}

HWND CEditNumber::GetAlertOwner() const {
    CWindow* window = GetWindow();
    // A floating window's alert belongs to the window that it floats over.
    while (window && !window->IsOrdinaryKind()) {
        CWindow* const owner = window->FindOwner();
        // With no owner to climb to, the native parent is used, else the window itself.
        if (!owner) return window->GetNativeParent() ? window->GetNativeParent() : window->GetWindowHandle();
        window = owner;
    }
    return window ? window->GetWindowHandle() : nullptr;
}

bool CEditNumber::RangeAlert() {
    const CProcess* const process = CurrentProcess();
    // False means that no alert was shown, which both callers take as leave to go on with the
    // corrected number.
    if (HasFlag(kNoRangeAlert) || !process || !process->IsAppActive()) return false;
    if (!IsVisible() || !IsEnabled() || !IsActive()) return false;

    CStr message = kOutOfRangeMessage.Localized();
    message.ReplacePlaceholders(0, FormatNumber(fRules.minimum));
    message.ReplacePlaceholders(1, FormatNumber(fRules.maximum));
    CStr title = process->GetProcessName();
    if (title.IsEmpty()) title = kOutOfRangeTitle.Localized();

    // Lasts until the function returns, so it spans the whole alert.
    const QuietScope quiet{*this};
    ShowSystemAlert({.buttons = SystemAlert::Buttons::Ok,
                     .icon = SystemAlert::Icon::Error,
                     .modality = SystemAlert::Modality::Owner,
                     .message = message,
                     .title = title,
                     .defaultButton = kAlert_Ok,
                     .owner = GetAlertOwner()});
    return true;
}

// ---- Stepping and scrubbing ----

void CEditNumber::StepBy(CNumber delta) {
    const CNumber old = fValue;
    const CNumber stepped = StepValue(old, delta);
    // A step that ends where it began leaves the text alone and reports nothing.
    if (stepped == old) return;
    SetValue(stepped);
    if (IsVisible()) UpdateVisibleNow();
    Report(ChangeKind::Stepped, {fValue, old, old});
}

void CEditNumber::ScrubForOwner(const CEventInfo& event, std::int32_t distance, ChangeKind kind, bool focus) {
    // Taking the target may delete the field.
    const WeakRef self{this};
    // If the field is refused the target, the scrub is dropped.
    if (focus && IsEngaged() && !IsTarget() && !TakeTarget(Force::No)) return;
    if (self) ScrubBy(event, distance, kind, focus);
}

void CEditNumber::ScrubBy(const CEventInfo& event, std::int32_t distance, ChangeKind kind, bool takeTarget) {
    // Remembers where the gesture started; later stages keep this number to report against.
    if (kind != ChangeKind::GestureChanged && kind != ChangeKind::GestureEnded) fStartValue = fValue;
    const WeakRef self{this};
    if (takeTarget && IsEngaged() && !IsTarget() && !BecomeTarget(GetTargetForce())) return;
    if (!self) return;

    switch (kind) {
        case ChangeKind::GestureBegan: Report(kind, {fValue, fValue, fValue}, event); return;
        case ChangeKind::GestureEnded:
            Report(kind, {fValue, fStartValue, fStartValue}, event);
            // The report above may have deleted the field. A gesture that ends on its starting
            // number sends no Changed.
            if (self && fValue != fStartValue) Report(ChangeKind::Changed, {fValue, fStartValue, fStartValue}, event);
            return;
        default: break;
    }
    const CNumber increment = event.fModifiers.Has(kModifier_Shift) ? fMajorIncrement : fMinorIncrement;
    const CNumber before = fValue;
    // The distance counts from the current number, not from the start of the gesture. If a gesture
    // from 10 passes 12 to reach 15, that report carries 15, 12 and 10.
    const CNumber stepped = StepValue(before, increment * distance);
    if (stepped != before) {
        SetValue(stepped);
        if (IsVisible()) {
            SelectAll();
            UpdateVisibleNow();
        }
    }
    // Sent even when the number did not move.
    Report(kind, {fValue, before, fStartValue}, event);
}

// ---- Keys, the mouse and the target ----

bool CEditNumber::AcceptsCharacter(const CKeyboardMessage& message) const {
    if (message.GetId() != kMessage_KeyChar) return false;
    // Arrow keys are let through besides the characters that the number rules allow.
    return fRules.AcceptsCharacter(message.GetKey().fCharacter) || message.GetKey().IsArrowKey();
}

bool CEditNumber::HandleShortcut(const CKeyboardMessage& message, bool& passOn) {
    const bool up = message.IsKeyDown(KeyCode::Up);
    if (up || message.IsKeyDown(KeyCode::Down)) {
        // Up and Down are used up here for stepping, by the major increment with Shift, and do not
        // reach the base class.
        passOn = false;
        const CNumber increment = message.GetModifiers().Has(kModifier_Shift) ? fMajorIncrement : fMinorIncrement;
        up ? StepBy(increment) : StepDown(increment);
        return true;
    }
    return CEditString::HandleShortcut(message, passOn);
}

void CEditNumber::UnblankForUser() {
    if (!fBlank || !IsEnabled() || !IsActive()) return;
    SetBlank(false);
    UpdateVisibleNow();
    // All three numbers are equal, because the change is from blank to shown and not in the
    // number.
    if (GetId()) Report(ChangeKind::Changed, {fValue, fValue, fValue});
}

void CEditNumber::OnPrimaryDown(const CMouseEventInfo& event) {
    CEditString::OnPrimaryDown(event);
    UnblankForUser();
}

void CEditNumber::OnFocusGained() {
    const WeakRef self{this};
    CEditString::OnFocusGained();
    // The base class's handling may delete the field.
    if (self) UnblankForUser();
}

void CEditNumber::OnTookTarget() {
    // Brings text and stored number into line before editing starts; selecting everything then
    // lets the first typed character replace it.
    SetValue(GetValue());
    SelectAll();
}

void RegisterEditNumberBuilder() {
    BuilderRegistry::Register<CPaneBuilder<CEditNumber>>("CEditNumber");
}

}  // namespace Orvix
