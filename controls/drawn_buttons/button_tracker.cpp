#include "controls/drawn_buttons/button_tracker.h"

namespace Orvix {

bool CButtonTracker::TrackStart() {
    fValue = fButton.GetValue();
    fFlags = fButton.GetFlags() | kButton_Tracked | kButton_Pressed;
    fInside = true;
    Show(Repaint::Now);
    return true;
}

bool CButtonTracker::TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) {
    const bool inside = fButton.IsPointInButton(GetCurrentEvent().fPoint);
    if (inside != fInside) {
        fInside = inside;
        fFlags.Set(kButton_Pressed, inside);
        Show(Repaint::Now);
    }
    return true;
}

void CButtonTracker::TrackEnd(bool cancelled) {
    fFlags.Clear(kButton_Tracked | kButton_Pressed);
    if (!fInside || cancelled) return Show(Repaint::Now);

    Show(Repaint::Later);
    const CMouseEventInfo& press = GetStartEvent();
    fButton.Clicked(press.fModifiers, press.fTime);
}

}  // namespace Orvix
