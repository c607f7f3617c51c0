#pragma once

#include "controls/ranges/slider_control.h"
#include "controls/sliders/slider_popup.h"
#include "drawing/fonts/font.h"
#include "windows/views/pane.h"

#include <memory>

namespace Orvix {

class CEditNumber;

/// A number field with a drop-down button at its right end, which opens a small horizontal drawn slider just below
/// the field, right edges aligned. Field and slider are kept in step as in an edit slider, and each change of either
/// goes up again under this control's id. The view tree owns the field; the control owns its pop-up.
class CEditPopupSlider : public CPane, public CSliderControl {
public:
    /// The width of the range's digits, one text line high, with the field's insets and the button, where the
    /// layout leaves them out.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    CEditPopupSlider(CView& parent, const CViewBuildContext& context);
    ~CEditPopupSlider() override;

    // Null if the view tree has lost it, or before the first press.
    CEditNumber* GetField() const { return fField.Get(); }
    CSliderPopup* GetPopup() const { return fPopup.get(); }

    /// Whether the field shows no number. False without a field.
    virtual bool IsIndeterminate() const;
    virtual void SetIndeterminate(bool indeterminate);
    // By the major increment when `major` is set, else by the minor one.
    virtual void StepFieldUp(bool major);
    virtual void StepFieldDown(bool major);
    /// The pane less the button's end.
    virtual IntRect GetFieldArea() const;
    /// Inside the field's border.
    virtual IntRect GetFieldFrame() const;
    virtual IntRect GetButtonRect() const;
    /// The pointer over the button, at a local point.
    virtual void UpdateRollover(RealPoint point);

    /// Hands the numbers to the field and the pop-up. Sends nothing.
    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) override;

    IntPoint GetMinimumSize() const override;
    IntPoint GetPreferredSize() const override;

    /// The field takes the target.
    bool TakeTarget() override;
    using CPane::TakeTarget;
    bool CanScrub() const override;
    /// Scrubs the field.
    void Scrub(const CEventInfo& event, ChangeKind phase, std::int32_t distance) override;
    // The field, while it is engaged and clicks may focus it.
    CMessenger* GetSelfIfEngaged() override;
    CMessenger* FindEngaged() override;

protected:
    void OnDraw(const CDrawArea& area) override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    /// The pop-up has closed: the button comes up.
    bool DoCommand(const CCommandMessage& message) override;
    /// Keeps the field and the pop-up in step, and passes their number messages up under this control's id.
    bool DoValue(const CValueMessage& message) override;
    /// Up and Down step the field.
    bool DoKeyboard(const CKeyboardMessage& message) override;

private:
    struct FieldLook;

    CMessenger* GetEngagedField() const;
    void SetPressed(bool pressed);
    void RedrawButton();
    bool DrawStyled(CSystemPort& port, bool live) const;
    void DrawClassic(CSystemPort& port, bool live) const;

    WeakRef<CEditNumber> fField;
    std::unique_ptr<CSliderPopup> fPopup;
    CFont fFont;
    SliderPopupLook fLook;
    bool fRollover = false;
    bool fPressed = false;
};

}  // namespace Orvix
