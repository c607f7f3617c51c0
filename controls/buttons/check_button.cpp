/*
 * Wraps the native check box, in two or three states, as a view. The native control holds the
 * state, so both constructors create it before they set a value, and GetValue and SetValue go
 * straight to it. A click is turned into a toggle here and then passed up as a value message with
 * the new and old values.
 */
#include "controls/buttons/check_button.h"

#include "controls/buttons/check_metrics.h"
#include "core/messages/value_message.h"
#include "layout/readers/property_readers.h"

#include <cmath>

namespace Orvix {
namespace {

// Neither style is one of the automatic ones, so Windows does not change the mark on a click;
// Clicked has to do it.
constexpr DWORD kCheckStyle = WS_CHILD | WS_CLIPSIBLINGS | BS_NOTIFY | BS_MULTILINE | BS_CHECKBOX;
constexpr DWORD kTriStateStyle = WS_CHILD | WS_CLIPSIBLINGS | BS_NOTIFY | BS_MULTILINE | BS_3STATE;

constexpr std::int32_t kBaseLabelOffset = 21;
constexpr double kOffsetGrowth = 25;
constexpr std::int32_t kUnscaledBoxHeight = 15;
constexpr std::int32_t kScaledBoxHeight = 17;

// Limited to typed characters, so key-down messages for the same keys take the base class's path.
bool IsCheckKey(const NativeMessage& message) {
    if (message.fId != WM_CHAR) return false;
    if (message.fWParam != L'+' && message.fWParam != L'-' && message.fWParam != L'=') return false;
    return !CModifierKeys::Read(KeyReading::Synchronous).HasAny(kModifier_Command);
}

}  // namespace

CCheckButton::CCheckButton(CView& parent, const CViewBuildContext& context)
    : CSystemButton(parent, context, kCheckButton), fTriState(ReadTriState(context, false)) {
    CreateButton(fTriState ? kTriStateStyle : kCheckStyle, ReadLabel(context));
    SetValue(static_cast<ButtonValue>(ReadButtonValue(context, kOff)));
}

CCheckButton::CCheckButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                           const CFont& font, const CStr& label, ButtonValue value, bool triState)
    : CSystemButton(parent, frame, options, binding, id, font, kCheckButton), fTriState(triState) {
    CreateButton(fTriState ? kTriStateStyle : kCheckStyle, label);
    SetValue(value);
}

void CCheckButton::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureCheckLayout(root, context);
    CSystemButton::MeasureForLayout(root, context);
}

std::int32_t CCheckButton::LabelOffset(double scale) {
    // The box grows with the scale while the base offset stays: 1.0 gives 21, 1.5 gives 21 + 12 =
    // 33, and 2.0 gives 46.
    return kBaseLabelOffset + static_cast<std::int32_t>(std::trunc(kOffsetGrowth * scale - kOffsetGrowth));
}

std::int32_t CCheckButton::ScaledHeight(double scale) {
    return scale == 1.0 ? kUnscaledBoxHeight : kScaledBoxHeight;
}

void CCheckButton::Clicked(CModifierKeys modifiers, double time) {
    // Must be read before Toggle, since no other copy of the old state exists.
    const ButtonValue old = GetValue();
    Toggle();
    // Repaints before the message goes out, so the new mark shows even if a receiver takes long.
    UpdateVisibleNow();
    const ButtonValue now = GetValue();
    PassUpValue(CValMsg<ButtonValue>{this, modifiers, time, GetId(), ChangeKind::Changed, {now, old, old}});
}

ButtonValue CCheckButton::GetValue() const {
    return NativeCheckState(GetNativeControl());
}

void CCheckButton::SetValue(ButtonValue value) {
    SetNativeCheckState(GetNativeControl(), value);
}

IntPoint CCheckButton::GetMinimumSize() const {
    // The size is empty until the view is in a window.
    if (!GetWindow()) return {};
    return {LabelOffset() + MeasureLabel(), ScaledHeight()};
}

LRESULT CCheckButton::OnKey(const NativeMessage& message) {
    if (IsCheckKey(message)) return GiveKeyToControl(message);
    return CSystemButton::OnKey(message);
}

}  // namespace Orvix
