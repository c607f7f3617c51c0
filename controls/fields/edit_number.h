#pragma once

#include "controls/fields/edit_string.h"
#include "controls/fields/number_rules.h"
#include "core/messages/value_message.h"

#include <functional>

namespace Orvix {

/// A text field that holds a number between a minimum and a maximum. It prints the number in its format, reads what
/// the user types, lets only the characters of a number be typed, steps with the arrow keys (Shift for the major
/// increment), and can be scrubbed from a label. Text out of range is replaced by the closest bound when editing ends
/// and, unless kEdit_NoRangeAlert, the user is told so by an alert that keeps the target in the field.
///
/// Every change goes up as a CValMsg<CNumber>: Typed (unclamped, never NaN), Committed when editing ends, Stepped by
/// the arrows, the gesture kinds while scrubbing. Setting a value from code sends nothing. With id 0 the field sends
/// only its steps and scrubs.
class CEditNumber : public CEditString {
public:
    /// Prints the value into the text. False leaves it to the field's format.
    using PrintHook = std::function<bool(CEditNumber& field, CStr& text, CNumber value)>;
    /// Reads the text into the value. False, or a value that is no number, leaves it to ParseText.
    using ParseHook = std::function<bool(CEditNumber& field, const CStr& text, CNumber& value)>;

    static constexpr CNumber kDefaultIncrement = 1;

    /// Reads "number_value", the bounds, the increments, "number_format" and "decimal_digits" besides the text keys;
    /// a layout cannot make it multi-line.
    CEditNumber(CView& parent, const CViewBuildContext& context);
    CEditNumber(CView& parent, const IntRect& frame, const Orvix::Insets& whiteSpace, ViewOptions options,
                ViewBinding binding, CObjID id, TextOptions textOptions, const CFont& font, TextAlign alignment,
                std::int32_t maxCharacters, NumberOptions format, std::int32_t decimalDigits, CNumber value,
                CNumber minimum, CNumber maximum, CNumber minorIncrement, CNumber majorIncrement);

    // ---- The number and its text ----

    /// In the field's format, with the user's decimal separator.
    virtual CStr FormatNumber(CNumber value) const;
    /// Full-width digits and the user's separator are taken; text that is no number gives 0.
    virtual CNumber ParseText(const CStr& text) const;
    /// What the text says, unclamped: the parse hook's reading, else ParseText. A blank field gives the stored value.
    /// Stores nothing.
    virtual CNumber GetTextValue();
    /// Stores the text's value clamped, and answers it.
    virtual CNumber GetValue();
    CNumber GetMinimum() const { return fRules.minimum; }
    CNumber GetMaximum() const { return fRules.maximum; }
    /// Stores the value clamped, and prints it. Sends nothing.
    virtual void SetValue(CNumber value);
    virtual void SetMinimum(CNumber minimum);
    virtual void SetMaximum(CNumber maximum);
    virtual void SetRange(CNumber minimum, CNumber maximum);
    virtual void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum);
    /// Whether the text's value lies within the bounds, at the precision of the decimal digits.
    bool IsTextInRange();

    /// A blank field shows no number, and is no tab stop.
    virtual bool IsBlank() const { return fBlank; }
    virtual void SetBlank(bool blank);

    // ---- The format. Each setter reprints the value ----

    NumberOptions GetFormat() const { return fRules.format; }
    std::int32_t GetDecimalDigits() const { return fRules.decimalDigits; }
    virtual void SetDecimal(bool on) { SetFormatBit(kNumber_Decimal, on); }
    virtual void SetFixedDecimal(bool on) { SetFormatBit(kNumber_FixedDecimal, on); }
    virtual void SetPadInteger(bool on) { SetFormatBit(kNumber_PadInteger, on); }
    virtual void SetShowPlus(bool on) { SetFormatBit(kNumber_ShowPlus, on); }
    /// Decimals for a decimal format, the width of a padded integer, and the precision of the range test.
    virtual void SetDecimalDigits(std::int32_t digits);

    // ---- Stepping and scrubbing ----

    CNumber GetMinorIncrement() const { return fMinorIncrement; }
    CNumber GetMajorIncrement() const { return fMajorIncrement; }
    virtual void SetMinorIncrement(CNumber increment) { fMinorIncrement = increment; }
    virtual void SetMajorIncrement(CNumber increment) { fMajorIncrement = increment; }
    /// The value `delta` away from `value`, clamped or wrapped around by the format.
    virtual CNumber StepValue(CNumber value, CNumber delta) const { return fRules.Step(value, delta); }
    /// Steps the stored value, repaints, and reports Stepped when it changed, also with id 0.
    virtual void StepBy(CNumber delta);
    virtual void StepDown(CNumber delta) { StepBy(-delta); }
    /// One step of a scrub by a label: GestureBegan, GestureEnded (and Changed when the value moved), or any other
    /// kind with a step of `distance` increments. With `takeTarget` the field first becomes the target.
    virtual void ScrubBy(const CEventInfo& event, std::int32_t distance, ChangeKind kind, bool takeTarget);
    /// A scrub that the field's owner passes on: with `focus`, an engaged field that is not the target first asks to
    /// become it, and is left alone when that is refused; then ScrubBy.
    void ScrubForOwner(const CEventInfo& event, std::int32_t distance, ChangeKind kind, bool focus);

    bool CanScrub() const override { return IsVisible() && IsActive() && IsEnabled(); }
    void Scrub(const CEventInfo& event, ChangeKind phase, std::int32_t distance) override {
        ScrubBy(event, distance, phase, true);
    }

    // ---- Hooks ----

    const PrintHook& GetPrintHook() const { return fPrintHook; }
    virtual void SetPrintHook(PrintHook hook) { fPrintHook = std::move(hook); }
    virtual void ClearPrintHook() { fPrintHook = nullptr; }
    const ParseHook& GetParseHook() const { return fParseHook; }
    virtual void SetParseHook(ParseHook hook) { fParseHook = std::move(hook); }
    virtual void ClearParseHook() { fParseHook = nullptr; }

    /// Tells the user that the text was out of range and the closest bound went in. False when it was not shown:
    /// switched off, or the application or the field cannot be used just now.
    virtual bool RangeAlert();

protected:
    void TextChanged() override;
    /// Clamps and reprints the text, reports Committed, and answers false when the range alert was shown.
    bool FinishEditing() override;
    bool AcceptsCharacter(const CKeyboardMessage& message) const override;
    bool HandleShortcut(const CKeyboardMessage& message, bool& passOn) override;

    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnFocusGained() override;
    /// Reprints the value in the field's format, and selects it.
    void OnTookTarget() override;
    /// Keeps the target after a range alert.
    bool AgreeToLoseTarget(Force force) override;

private:
    void ReadNumberProperties(const CViewBuildContext& context);
    void SetFormatBit(NumberOptions bit, bool on);
    /// A blank field that the user turns to becomes a number again, and reports it.
    void UnblankForUser();
    void Report(ChangeKind kind, const ValueChange<CNumber>& change);
    void Report(ChangeKind kind, const ValueChange<CNumber>& change, const CEventInfo& event);
    HWND GetAlertOwner() const;

    CNumber fValue = 0;
    NumberRules fRules;
    bool fBlank = false;
    CNumber fMinorIncrement = kDefaultIncrement;
    CNumber fMajorIncrement = 10 * kDefaultIncrement;
    CNumber fStartValue = 0;
    PrintHook fPrintHook;
    ParseHook fParseHook;
};

/// Registers "CEditNumber".
void RegisterEditNumberBuilder();

}  // namespace Orvix
