#pragma once

#include "controls/drawn_buttons/custom_button.h"
#include "windows/tracking/tracker.h"

namespace Orvix {

/// Follows a press of a drawn button: the button looks pushed in while the pointer is over it, and clicks once when
/// released there, with the modifier keys and time of the press. Released elsewhere, or cancelled, it does nothing.
class CButtonTracker final : public CTracker {
public:
    explicit CButtonTracker(CCustomButton& button) : CTracker(button, {}), fButton(button) {}

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool cancelled) override;

private:
    void Show(Repaint when) { fButton.SetValueAndFlags(fValue, fFlags, when); }

    // The tracker calls no hook once the button has gone.
    CCustomButton& fButton;
    ButtonValue fValue = kOff;
    ButtonFlags fFlags;
    bool fInside = false;
};

}  // namespace Orvix
