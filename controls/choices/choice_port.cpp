/*
 * Saves the lent context's state and restores it on destruction, resetting the drawing state when
 * that fails.
 */
#include "controls/choices/choice_port.h"

namespace Orvix {

CChoicePort::CChoicePort(HDC context, const IntRect& rect)
    : fContext(context), fSavedState(::SaveDC(context)), fBounds(rect) {}

CChoicePort::~CChoicePort() {
    if (!fSavedState || !::RestoreDC(fContext, fSavedState)) ResetDrawingState();
}

}  // namespace Orvix
