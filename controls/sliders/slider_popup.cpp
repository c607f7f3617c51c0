/*
 * Runs the window of a pop-up slider: sizes it around one standard CVelmoraSlider, opens it on a
 * press and passes numbers and arrow keys on. OpenSliderPopup stores the owner's numbers in the
 * popup before opening it; OnOpened builds the slider from those stored numbers, and OnTakingDown
 * deletes it. In between, popup and slider both hold the numbers, so SetValueAndRange updates
 * both, and the slider's own messages come back through DoValue.
 */
#include "controls/sliders/slider_popup.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"

namespace Orvix {
namespace {

/// Between the slider and the window's edges: along it, and across it on the side away from its ticks.
constexpr std::int32_t kSideMargin = 3;
constexpr std::int32_t kFarMargin = 6;
/// What the window is larger than the slider's track and its thickness.
constexpr std::int32_t kLengthExtra = 5;
constexpr std::int32_t kThicknessExtra = 9;

}  // namespace

CSliderPopup::CSliderPopup(CView& owner, CObjID id, const SliderPopupLook& look, CNumber value, CNumber minimum,
                           CNumber maximum)
    : CPopup(&owner, kWin_CanBullseye, {}, id), CSliderControl(value, minimum, maximum), fLook(look) {
    Constrain();
}

// Closes here and not in a base destructor, because by then calls to OnTakingDown would no longer
// reach this class and fSlider would be gone.
CSliderPopup::~CSliderPopup() {
    Close();
}

bool CSliderPopup::IsVerticalLook() const {
    switch (fLook.orientation) {
        case kControlOrient_Vertical:
        case kControlOrient_Left:
        case kControlOrient_Right: return true;
        default: return false;
    }
}

IntPoint CSliderPopup::GetContentSize() const {
    const std::int32_t allowance = CVelmoraSlider::EndAllowance(kSlider_Standard, fLook.size);
    const std::int32_t thickness = CVelmoraSlider::Thickness(kSlider_Standard, fLook.size);
    // The margins along the slider come to 6, but a slider is one pixel shorter than its positions
    // plus the allowance, hence an extra of 5: length 101 and allowance 13 give a window of 119
    // and a slider of 113.
    const IntPoint across{fLook.length + allowance + kLengthExtra, thickness + kThicknessExtra};
    return IsVerticalLook() ? IntPoint{across.y, across.x} : across;
}

IntRect CSliderPopup::GetSliderFrame() const {
    const IntRect w = IntRect::At({}, GetContentSize());
    const std::int32_t k = CVelmoraSlider::Thickness(kSlider_Standard, fLook.size);
    // The 3 pixel margin lies on the thumb's edge and the 6 pixel one opposite: for Down the thumb
    // sits at the top, so the slider starts 3 pixels below the window's top.
    switch (fLook.orientation) {
        case kControlOrient_Down:
            return {w.left + kSideMargin, w.top + kSideMargin, w.right - kSideMargin, w.top + kSideMargin + k};
        case kControlOrient_Vertical:
        case kControlOrient_Left:
            return {w.left + kFarMargin, w.top + kSideMargin, w.left + kFarMargin + k, w.bottom - kSideMargin};
        case kControlOrient_Right:
            return {w.left + kSideMargin, w.top + kSideMargin, w.left + kSideMargin + k, w.bottom - kSideMargin};
        default: return {w.left + kSideMargin, w.top + kFarMargin, w.right - kSideMargin, w.top + kFarMargin + k};
    }
}

void CSliderPopup::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    // Stored first and passed on from the fields, so the slider gets the numbers as stored here,
    // and a call before opening still counts.
    StoreValueAndRange(value, minimum, maximum);
    if (CVelmoraSlider* const slider = GetSlider()) slider->SetValueAndRange(fValue, fMinimum, fMaximum);
}

CView* CSliderPopup::GetPressTarget(const CMouseEventInfo& /*press*/) {
    return GetSlider();
}

void CSliderPopup::OnOpened() {
    fSlider = &Add<CVelmoraSlider>(GetSliderFrame(), kView_Bullseye, kBind_XSizeable | kBind_Top,
                                   CObjID{kId_SliderPopupSlider}, fLook.size, fLook.orientation, fLook.ticks,
                                   fLook.tickValue, fValue, fMinimum, fMaximum);
}

void CSliderPopup::OnTakingDown() {
    if (CVelmoraSlider* const slider = GetSlider()) DeleteChild(*slider);
}

bool CSliderPopup::DoValue(const CValueMessage& message) {
    if (message.GetId() != kId_SliderPopupSlider) return false;
    return TakeInnerSliderValue(message);
}

bool CSliderPopup::DoKeyboard(const CKeyboardMessage& message) {
    CVelmoraSlider* const slider = GetSlider();
    if (!slider || !IsVisible() || !IsActive() || !IsEnabled() || message.GetId() != kMessage_KeyDown) {
        return CPopup::DoKeyboard(message);
    }
    const CNumber step = message.GetModifiers().Has(kModifier_Shift) ? fLook.majorIncrement : fLook.minorIncrement;
    // With a vertical look Down steps like Right and Up like Left; with a horizontal look it is
    // the other way round.
    const bool vertical = IsVerticalLook();
    if (message.IsKeyDown(KeyCode::Right)) {
        slider->StepUp(step);
    } else if (message.IsKeyDown(KeyCode::Left)) {
        slider->StepDown(step);
    } else if (message.IsKeyDown(KeyCode::Down)) {
        vertical ? slider->StepUp(step) : slider->StepDown(step);
    } else if (message.IsKeyDown(KeyCode::Up)) {
        vertical ? slider->StepDown(step) : slider->StepUp(step);
    } else {
        return CPopup::DoKeyboard(message);
    }
    // An arrow key is used up here even if the step changes nothing.
    return true;
}

bool OpenSliderPopup(CSliderPopup& popup, const CSliderControl& owner, const CMouseEventInfo& screenPress,
                     IntPoint anchor, RealPoint alignment) {
    // The popup may be destroyed while it opens or closes, so it is touched again only after this
    // reference has been checked.
    const WeakRef<CPopup> alive{&popup};
    popup.SetValueAndRange(owner.GetValue(), owner.GetMinimum(), owner.GetMaximum());
    const bool wasGesture = popup.PopUp(screenPress, anchor, alignment);
    if (!alive) return false;
    if (wasGesture) CPopup::ClosePopupsThrough(&popup, UpdateWindows::Yes);
    return alive && popup.IsRunning();
}

bool ReportsSliderPopupClosed(const CCommandMessage& message, const CSliderPopup* popup) {
    return popup && message.GetId() == kMessage_PopupClosed && message.GetSource() == popup;
}

}  // namespace Orvix
