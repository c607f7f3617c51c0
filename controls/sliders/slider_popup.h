#pragma once

#include "controls/ranges/slider_control.h"
#include "controls/sliders/velmora_slider.h"
#include "windows/popups/popup.h"

namespace Orvix {

class CCommandMessage;

/// What a pop-up slider's window holds, and how it steps.
struct SliderPopupLook {
    /// Positions of the slider, one pixel each.
    std::int32_t length = 101;
    ControlSize size = kControlSize_Normal;
    ControlOrientation orientation = kControlOrient_Default;
    SliderTicks ticks = kTicks_None;
    CNumber tickValue = 0;
    CNumber minorIncrement = 1;
    CNumber majorIncrement = 10;
};

/// The small window that a pop-up slider opens: one drawn slider, which takes over the press that opened the window,
/// and the arrow keys. Each change of the slider goes up again under the window's id, to the control that owns it.
class CSliderPopup : public CPopup, public CSliderControl {
public:
    /// The owner view becomes the supervisor. The numbers are constrained.
    CSliderPopup(CView& owner, CObjID id, const SliderPopupLook& look, CNumber value, CNumber minimum, CNumber maximum);
    ~CSliderPopup() override;

    /// Null while the window is not open.
    CVelmoraSlider* GetSlider() const { return fSlider.Get(); }
    /// The slider with its margins, across for a vertical one.
    IntPoint GetContentSize() const;
    /// Where the slider lies in a window of the content size.
    IntRect GetSliderFrame() const;

    /// Hands the numbers to the slider.
    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) override;

protected:
    IntPoint GetPopupSize() const override { return GetContentSize(); }
    /// The slider takes the press.
    CView* GetPressTarget(const CMouseEventInfo& press) override;

    void OnOpened() override;
    void OnTakingDown() override;
    /// Takes the slider's number messages, and passes them up under the window's id.
    bool DoValue(const CValueMessage& message) override;
    /// The arrow keys step the slider, by the major increment with Shift.
    bool DoKeyboard(const CKeyboardMessage& message) override;

private:
    bool IsVerticalLook() const;

    SliderPopupLook fLook;
    WeakRef<CVelmoraSlider> fSlider;
};

/// Opens the pop-up with the owner's numbers, its `alignment` fractions at the `anchor`, a screen point, and hands it
/// the press. After a quick click it stays open; after a drag it closes again. Answers whether it is open.
bool OpenSliderPopup(CSliderPopup& popup, const CSliderControl& owner, const CMouseEventInfo& screenPress,
                     IntPoint anchor, RealPoint alignment);
/// Whether the message is the pop-up's report that it has closed, on which its owner's button comes up. False without
/// a pop-up.
bool ReportsSliderPopupClosed(const CCommandMessage& message, const CSliderPopup* popup);

}  // namespace Orvix
