#pragma once

#include "core/messages/messenger.h"
#include "core/messages/value_message.h"

namespace Orvix {

/// The value and range of every control that holds a number: sliders drawn or native, edit sliders, pop-up sliders.
/// It shares its messenger, and so its id, with the pane that it is mixed into; changes go up as CValMsg<CNumber>.
class CSliderControl : public virtual CMessenger {
public:
    CNumber GetValue() const { return fValue; }
    CNumber GetMinimum() const { return fMinimum; }
    CNumber GetMaximum() const { return fMaximum; }

    void SetValue(CNumber value) { SetValueAndRange(value, fMinimum, fMaximum); }
    void SetMinimum(CNumber minimum) { SetValueAndRange(fValue, minimum, fMaximum); }
    void SetMaximum(CNumber maximum) { SetValueAndRange(fValue, fMinimum, maximum); }
    void SetRange(CNumber minimum, CNumber maximum) { SetValueAndRange(fValue, minimum, maximum); }
    /// Stores the numbers, constrains them, and brings the display up to date when anything changed. Sends nothing.
    virtual void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) = 0;

    /// Sets the value and, when it changed or `force` is set, passes up a ChangeKind::Changed message with the value
    /// that was stored, which may differ from `value`. Only a control that is a pane reports.
    void ChangeValue(CNumber value, bool force = false);

    /// A minimum above the maximum collapses the range to the minimum; a value below the range, or none, becomes the
    /// minimum, and one above it the maximum.
    virtual void Constrain();

protected:
    /// Stores the numbers as they are: the owner constrains them.
    CSliderControl(CNumber value, CNumber minimum, CNumber maximum);

    /// For an owner's SetValueAndRange: stores and constrains, and answers whether anything changed.
    bool StoreValueAndRange(CNumber value, CNumber minimum, CNumber maximum);

    /// Passes up a change with the present time and no modifier keys.
    void ReportChange(ChangeKind kind, const ValueChange<CNumber>& change);
    /// Passes up a change that an input event caused.
    void ReportChange(ChangeKind kind, const ValueChange<CNumber>& change, CModifierKeys modifiers, double time);
    /// For a control that shows its value in a slider of its own: keeps the value of the slider's number message,
    /// unconstrained, and passes the change up under the control's id. False when the message holds no number.
    bool TakeInnerSliderValue(const CValueMessage& message);

    CNumber fValue;
    CNumber fMinimum;
    CNumber fMaximum;
};

}  // namespace Orvix
