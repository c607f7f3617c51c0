#pragma once

#include "controls/buttons/display_scale.h"
#include "controls/buttons/system_button.h"

namespace Orvix {

/// A native check box. The framework, not the system, changes its state: a click turns off and neutral to on and on
/// to off, and reports the new value as a value message of kind Changed, with id 0 too. Only SetValue makes it
/// neutral.
class CCheckButton : public CSystemButton {
public:
    /// "button_label", "control_font", "button_value" and "tri_state".
    CCheckButton(CView& parent, const CViewBuildContext& context);
    CCheckButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                 const CFont& font, const CStr& label, ButtonValue value, bool triState = false);

    /// Fills in the label's width with the box's, and the box's height, with "pad_width" and "pad_height".
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// The width that the box adds to its label's at a display scale.
    static std::int32_t LabelOffset(double scale = DisplayScaleFactor());
    /// The box's height at a display scale.
    static std::int32_t ScaledHeight(double scale = DisplayScaleFactor());

    void Clicked(CModifierKeys modifiers, double time) override;

    bool IsTriState() const override { return fTriState; }
    /// The native check state; kOff without a native control.
    ButtonValue GetValue() const override;
    void SetValue(ButtonValue value) override;

    /// The box and the label; (0, 0) without a window.
    IntPoint GetMinimumSize() const override;

protected:
    /// '+', '-' and '=' go to the native control.
    LRESULT OnKey(const NativeMessage& message) override;

private:
    bool fTriState = false;
};

}  // namespace Orvix
