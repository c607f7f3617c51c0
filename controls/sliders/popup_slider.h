#pragma once

#include "controls/drawn_buttons/custom_button.h"
#include "controls/ranges/slider_control.h"
#include "controls/sliders/slider_popup.h"
#include "drawing/graphics/button_graphic.h"
#include "imaging/images/state_image_set.h"
#include "windows/views/pane.h"

#include <memory>

namespace Orvix {

/// An icon button that opens a drawn slider in a small pop-up window below itself. A press goes on as a drag of the
/// slider, and closes the pop-up at its release; a quick click leaves it open. It carries the value and range, and
/// passes each change of the pop-up's slider up again under its own id. It owns its look and its pop-up.
class CPopupSlider : public CPane, public CSliderControl {
public:
    /// The icon and the look's margins, where the layout leaves the width or height out.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    CPopupSlider(CView& parent, const CViewBuildContext& context);
    ~CPopupSlider() override;

    /// Null before the first press.
    CSliderPopup* GetPopup() const { return fPopup.get(); }
    const CButtonGraphic* GetGraphic() const { return fGraphic.get(); }

    /// Fractions of the button's size, and the pop-up's alignment fractions at that point.
    virtual void SetPopupPosition(RealPoint position, RealPoint alignment);
    virtual ButtonFlags GetButtonFlags() const { return fButtonFlags; }
    /// Takes the pressed and rollover flags, and redraws when they changed.
    virtual void SetButtonFlags(ButtonFlags flags, Repaint when);
    /// The icon for the button's state, in the middle of the content, moved by the icon offset.
    virtual void DrawIcon(CSystemPort& port, const IntRect& content);
    struct Anchor {
        IntPoint point;
        RealPoint alignment;
    };
    /// The point in the rectangle, truncated, and the alignment.
    virtual Anchor GetPopupAnchor(const IntRect& rect) const;

    /// Also to the pop-up.
    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) override;
    IntPoint GetMinimumSize() const override;

protected:
    void OnDraw(const CDrawArea& area) override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    /// The pop-up has closed: the button comes up.
    bool DoCommand(const CCommandMessage& message) override;
    /// Takes the pop-up's number messages, and passes them up under the button's id.
    bool DoValue(const CValueMessage& message) override;

private:
    ImageConditions GetConditions() const;
    void SetPressed(bool pressed);

    std::unique_ptr<CButtonGraphic> fGraphic;
    SliderPopupLook fLook;
    CStateImageSetRef fIcon;
    IntPoint fIconOffset;
    ButtonFlags fButtonFlags;
    RealPoint fPopupPosition;
    RealPoint fPopupAlignment;
    std::unique_ptr<CSliderPopup> fPopup;
};

}  // namespace Orvix
