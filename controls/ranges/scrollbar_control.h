#pragma once

#include "controls/ranges/slider_control.h"

namespace Orvix {

/// A slider's value and range, with the visible share of the range and the steps of the arrows and of a click in the
/// page areas. Mixed into both scroll bars, drawn and native.
class CScrollbarControl : public CSliderControl {
public:
    CNumber GetPageSize() const { return fPageSize; }
    CNumber GetButtonIncrement() const { return fButtonIncrement; }
    CNumber GetPageIncrement() const { return fPageIncrement; }

    void SetPageSize(CNumber pageSize) { SetValueRangeAndPage(fValue, fMinimum, fMaximum, pageSize); }
    /// The steps change no display.
    void SetButtonIncrement(CNumber step) { fButtonIncrement = step; }
    void SetPageIncrement(CNumber step) { fPageIncrement = step; }

    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) final {
        SetValueRangeAndPage(value, minimum, maximum, fPageSize);
    }
    /// Stores, constrains, and refreshes the bar when anything changed. Sends nothing.
    virtual void SetValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) = 0;

protected:
    /// Constrains what it stores.
    CScrollbarControl(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize, CNumber buttonIncrement,
                      CNumber pageIncrement);

    /// For an owner's SetValueRangeAndPage: stores and constrains, and answers whether anything changed.
    bool StoreValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize);

    CNumber fPageSize;
    CNumber fButtonIncrement;
    CNumber fPageIncrement;
};

}  // namespace Orvix
