/*
 * Keeps a number within a range and passes changes of it upwards. Storing goes through
 * StoreValueAndRange, which constrains before it compares; ChangeValue adds a report of the value
 * that was really stored. ReportChange stays silent unless the object is also a CPane.
 */
#include "controls/ranges/slider_control.h"

#include "windows/views/pane.h"

namespace Orvix {

CSliderControl::CSliderControl(CNumber value, CNumber minimum, CNumber maximum)
    : fValue(value), fMinimum(minimum), fMaximum(maximum) {}

void CSliderControl::Constrain() {
    // The range is settled before the value is tested against it: value 7, minimum 10 and maximum
    // 5 end as 10, 10 and 10.
    if (fMinimum > fMaximum) fMaximum = fMinimum;
    // Written so that a value that is no number fails the test too.
    if (!(fValue >= fMinimum))
        fValue = fMinimum;
    else if (fValue > fMaximum)
        fValue = fMaximum;
}

bool CSliderControl::StoreValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    const CNumber oldValue = fValue, oldMinimum = fMinimum, oldMaximum = fMaximum;
    fValue = value;
    fMinimum = minimum;
    fMaximum = maximum;
    Constrain();
    // Compared after constraining, so storing 150 over a value already at its maximum of 100
    // counts as no change.
    return fValue != oldValue || fMinimum != oldMinimum || fMaximum != oldMaximum;
}

void CSliderControl::ChangeValue(CNumber value, bool force) {
    const CNumber old = fValue;
    SetValueAndRange(value, fMinimum, fMaximum);
    const CNumber now = fValue;
    if (!force && now == old) return;
    ReportChange(ChangeKind::Changed, {now, old, old});
}

void CSliderControl::ReportChange(ChangeKind kind, const ValueChange<CNumber>& change) {
    if (!dynamic_cast<CPane*>(this)) return;
    PassUpValue(CValMsg<CNumber>{this, GetId(), kind, change});
}

void CSliderControl::ReportChange(ChangeKind kind, const ValueChange<CNumber>& change, CModifierKeys modifiers,
                                  double time) {
    if (!dynamic_cast<CPane*>(this)) return;
    PassUpValue(CValMsg<CNumber>{this, modifiers, time, GetId(), kind, change});
}

bool CSliderControl::TakeInnerSliderValue(const CValueMessage& message) {
    const auto* const number = dynamic_cast<const CValMsg<CNumber>*>(&message);
    if (!number) return false;
    // Written straight to the field, not through SetValueAndRange, so no display update runs in
    // answer to the slider's own message.
    fValue = number->GetValue();
    PassUpValue(CValMsg<CNumber>{this, message.GetModifiers(), message.GetTime(), GetId(), message.GetChangeKind(),
                                 number->GetChange()});
    return true;
}

}  // namespace Orvix
