#pragma once

#include "controls/ranges/slider_control.h"
#include "controls/sliders/velmora_slider.h"
#include "windows/views/pane.h"

namespace Orvix {

class CEditNumber;

/// A number field over a drawn slider, kept in step: typing moves the slider, dragging the slider rewrites the number,
/// Up and Down step the value, and a static-text label among its children scrubs it. To the outside it is one control
/// with one value: each change of either child goes up again under the edit slider's own id, with the child's kind
/// and numbers. The view tree owns both children, which the builder makes once.
class CEditSlider : public CPane, public CSliderControl {
public:
    /// Gives the field's size, and the slider's natural length, to what the layout leaves out.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    CEditSlider(CView& parent, const CViewBuildContext& context);

    // Null if the view tree has lost them.
    CEditNumber* GetField() const { return fField.Get(); }
    CVelmoraSlider* GetSlider() const { return fSlider.Get(); }

    // To the slider; nothing happens without it.
    void SetFill(const GrooveFill& fill, Repaint when);
    void SetFillFunction(SliderFillFunction function, void* context, Repaint when);
    void ClearFill(Repaint when);
    void InvalidateFill();
    void SetTick(SliderTicks kind, CNumber value, Repaint when);
    void SetValueMapper(SliderValueMapper mapper, void* context);
    void SetDefaultValue(CNumber value);
    void ClearDefaultValue();
    void SetShiftDefaultValue(CNumber value);
    void ClearShiftDefaultValue();

    // The steps of the arrow keys, Shift for the major one. Kept here and handed to the field.
    void SetMinorIncrement(CNumber increment);
    void SetMajorIncrement(CNumber increment);

    /// Whether the field shows no number. False without a field.
    bool IsIndeterminate() const;
    void SetIndeterminate(bool indeterminate);

    /// Hands the numbers to both children. Sends nothing.
    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) override;
    /// Also for the children, and for the label that scrubs this control.
    void SetStateFlag25() override;

    /// Where a label laid out with "frame_interior" goes: by default left of the field and above the slider.
    IntRect GetConvertedContentFrame(InteriorKind kind) const override;
    // The wider child's width, and both heights.
    IntPoint GetMinimumSize() const override;
    IntPoint GetPreferredSize() const override;

    /// The field takes the target.
    bool TakeTarget() override;
    using CPane::TakeTarget;
    bool CanScrub() const override;
    /// Scrubs the field.
    void Scrub(const CEventInfo& event, ChangeKind phase, std::int32_t distance) override;

protected:
    /// Binds the first static-text child as the label.
    void OnReady() override;
    /// Keeps the children in step, and passes their number messages up under this control's id.
    bool DoValue(const CValueMessage& message) override;
    /// Up and Down step the slider.
    bool DoKeyboard(const CKeyboardMessage& message) override;

private:
    struct FieldLook;

    void BuildChildren(const FieldLook& look);

    WeakRef<CEditNumber> fField;
    WeakRef<CVelmoraSlider> fSlider;
    CNumber fMinorIncrement;
    CNumber fMajorIncrement;
    std::int32_t fHalfAllowance = 0;
    std::int32_t fFieldLeftOffset = 0;
    std::int32_t fFieldRightOffset = 0;
    std::int32_t fFieldBottomOffset = 0;
    std::int32_t fSliderTopOffset = 0;
};

}  // namespace Orvix
