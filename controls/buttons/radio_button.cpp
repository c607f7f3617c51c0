/*
 * Creates native radio buttons whose check state lives in the native control alone, and passes
 * their clicks up as commands. Both constructors create the control first and set the value after
 * it, because a value set without a control is dropped and reads back as kOff.
 */
#include "controls/buttons/radio_button.h"

#include "controls/buttons/check_button.h"
#include "controls/buttons/check_metrics.h"
#include "core/messages/command_message.h"
#include "layout/readers/property_readers.h"

namespace Orvix {
namespace {

// BS_RADIOBUTTON, unlike BS_AUTORADIOBUTTON, neither checks itself on a click nor turns its
// neighbours off, so the state changes through SetValue.
constexpr DWORD kRadioStyle = WS_CHILD | WS_CLIPSIBLINGS | BS_NOTIFY | BS_MULTILINE | BS_RADIOBUTTON;

}  // namespace

CRadioButton::CRadioButton(CView& parent, const CViewBuildContext& context)
    : CSystemButton(parent, context, kRadioButton), fTriState(ReadTriState(context, false)) {
    CreateButton(kRadioStyle, ReadLabel(context));
    SetValue(static_cast<ButtonValue>(ReadButtonValue(context, kOff)));
}

CRadioButton::CRadioButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                           const CFont& font, const CStr& label, ButtonValue value)
    : CSystemButton(parent, frame, options, binding, id, font, kRadioButton) {
    CreateButton(kRadioStyle, label);
    SetValue(value);
}

void CRadioButton::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureCheckLayout(root, context);
    CSystemButton::MeasureForLayout(root, context);
}

void CRadioButton::Clicked(CModifierKeys modifiers, double time) {
    PassUpCommand(CCommandMessage{this, modifiers, time, GetId()});
}

ButtonValue CRadioButton::GetValue() const {
    return NativeCheckState(GetNativeControl());
}

void CRadioButton::SetValue(ButtonValue value) {
    SetNativeCheckState(GetNativeControl(), value);
}

IntPoint CRadioButton::GetMinimumSize() const {
    if (!GetWindow()) return {};
    // The box is taken to be as large as a check box's, as in MeasureCheckLayout, so both sizes
    // agree.
    return {CCheckButton::LabelOffset() + MeasureLabel(), CCheckButton::ScaledHeight()};
}

}  // namespace Orvix
