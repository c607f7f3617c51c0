#include "controls/drawn_buttons/custom_button.h"

#include "controls/drawn_buttons/button_press.h"
#include "controls/drawn_buttons/button_tracker.h"
#include "core/messages/command_message.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"

namespace Orvix {
namespace {

constexpr IntPoint kDefaultSize{16, 16};

}  // namespace

CCustomButton::CCustomButton(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context),
      CButtonControl(ReadButtonKind(context, kPushButton)),
      fValue(ReadButtonValue(context, kOff)) {}

CCustomButton::CCustomButton(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
                             ViewBinding binding, CObjID id, ButtonKind kind, ButtonValue value)
    : CPane(parent, context, frame, options, binding, id), CButtonControl(kind), fValue(value) {}

CCustomButton::CCustomButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                             ButtonKind kind, ButtonValue value)
    : CPane(parent, frame, options, binding, id), CButtonControl(kind), fValue(value) {}

void CCustomButton::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(kDefaultSize.x);
    attributes.height = attributes.height.value_or(kDefaultSize.y);
    CPane::MeasureForLayout(root, context);
}

bool CCustomButton::IsPointInButton(RealPoint point) const {
    return GetRegion().ContainsPoint(FloorToIntPoint(point));
}

void CCustomButton::Clicked(CModifierKeys modifiers, double time) {
    switch (GetButtonKind()) {
        case kPushButton:
        case kRadioButton:
            UpdateVisibleNow();
            PassUpCommand(CCommandMessage{this, modifiers, time, GetId()});
            break;
        case kCheckButton: {
            const ButtonValue old = fValue;
            Toggle();
            UpdateVisibleNow();
            PassUpValue(CValMsg<ButtonValue>{this, modifiers, time, GetId(), ChangeKind::Changed, {fValue, old, old}});
            break;
        }
        default: break;
    }
}

ImageConditions CCustomButton::GetImageConditions() const {
    return {.enabled = IsEnabled(),
            .active = IsActive(),
            .pressed = fFlags.Has(kButton_Pressed),
            .rollover = fFlags.Has(kButton_Rollover)};
}

ImageState CCustomButton::GetImageState() const {
    return GetImageConditions().GetState();
}

void CCustomButton::SetValueAndFlags(ButtonValue value, ButtonFlags flags, Repaint when) {
    flags = flags & kButton_AllFlags;
    if (value == fValue && flags == (fFlags & kButton_AllFlags)) return;
    fValue = value;
    fFlags = flags;
    if (IsVisible()) RedrawOwnRegion(GetRegion(), when);
}

void CCustomButton::SetValue(ButtonValue value) {
    if (value == fValue) return;
    fValue = value;
    if (IsVisible()) InvalidateRegion(GetRegion());
}

bool CCustomButton::Press() {
    if (!IsUsable()) return false;

    const ButtonFlags before = fFlags;
    PressForAMoment(
        [&](bool down) { SetValueAndFlags(fValue, down ? before | kButton_Pressed : before, Repaint::Now); },
        [&](CModifierKeys modifiers, double time) { Clicked(modifiers, time); });
    return true;
}

void CCustomButton::OnPrimaryDown(const CMouseEventInfo& event) {
    TrackPress(event);
}

void CCustomButton::OnContextDown(const CMouseEventInfo& event) {
    TrackPress(event);
}

void CCustomButton::TrackPress(const CMouseEventInfo& event) {
    if (IsActive() && IsEnabled()) CButtonTracker{*this}.Run(event);
}

void CCustomButton::OnMouseEnter(const CEventInfo& /*event*/) {
    SetRollover(true);
}

void CCustomButton::OnMouseMoved(const CEventInfo& /*event*/) {
    SetRollover(true);
}

void CCustomButton::OnMouseLeave() {
    SetRollover(false);
}

void CCustomButton::SetRollover(bool rollover) {
    ButtonFlags flags = fFlags;
    flags.Set(kButton_Rollover, rollover);
    SetValueAndFlags(fValue, flags, Repaint::Now);
}

}  // namespace Orvix
