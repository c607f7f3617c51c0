#pragma once

#include "core/messages/messenger.h"
#include "layout/vocabulary/control_constants.h"

namespace Orvix {

/// What every button is, whether the system draws it or the framework. It shares its messenger, and so its id, with
/// the pane that it is mixed into.
class CButtonControl : public virtual CMessenger {
public:
    ButtonKind GetButtonKind() const { return fKind; }
    bool IsRadioButton() const { return fKind == kRadioButton; }

    /// Acts like a click by the user. False when the button could not be clicked.
    virtual bool Press() = 0;

    /// Whether the button can show kNeutral.
    virtual bool IsTriState() const { return false; }
    virtual ButtonValue GetValue() const = 0;
    virtual void SetValue(ButtonValue value) = 0;

    bool IsOn() const { return GetValue() == kOn; }
    void SetChecked(bool checked) { SetValue(checked ? kOn : kOff); }
    void TurnOn() { SetValue(kOn); }
    void TurnOff() { SetValue(kOff); }
    void Toggle() {
        const ButtonValue value = GetValue();
        SetChecked(value == kOff || value == kNeutral);
    }

protected:
    explicit CButtonControl(ButtonKind kind) : fKind(kind) {}

private:
    ButtonKind fKind;
};

}  // namespace Orvix
