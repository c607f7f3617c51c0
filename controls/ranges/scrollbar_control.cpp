/*
 * Extends the slider's stored value and range with a page size and steps.
 */
#include "controls/ranges/scrollbar_control.h"

namespace Orvix {

CScrollbarControl::CScrollbarControl(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize,
                                     CNumber buttonIncrement, CNumber pageIncrement)
    : CSliderControl(value, minimum, maximum),
      fPageSize(pageSize),
      fButtonIncrement(buttonIncrement),
      fPageIncrement(pageIncrement) {
    CSliderControl::Constrain();
}

bool CScrollbarControl::StoreValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) {
    const CNumber oldPage = fPageSize;
    // Stored before the range, because StoreValueAndRange calls the virtual Constrain, and an
    // override of that must see the new page size.
    fPageSize = pageSize;
    const bool changed = StoreValueAndRange(value, minimum, maximum);
    return changed || fPageSize != oldPage;
}

}  // namespace Orvix
