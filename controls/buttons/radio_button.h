#pragma once

#include "controls/buttons/system_button.h"

namespace Orvix {

/// A native radio button whose state is set from outside: a click goes up as a command message with the button's id,
/// which the enclosing group turns into its value, and leaves the button as it was.
class CRadioButton : public CSystemButton {
public:
    /// "button_label", "control_font", "button_value" and "tri_state".
    CRadioButton(CView& parent, const CViewBuildContext& context);
    CRadioButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                 const CFont& font, const CStr& label, ButtonValue value);

    /// As for a check box.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    void Clicked(CModifierKeys modifiers, double time) override;

    /// Only as the layout says: the native radio button has no third state.
    bool IsTriState() const override { return fTriState; }
    ButtonValue GetValue() const override;
    void SetValue(ButtonValue value) override;

    IntPoint GetMinimumSize() const override;

private:
    bool fTriState = false;
};

}  // namespace Orvix
