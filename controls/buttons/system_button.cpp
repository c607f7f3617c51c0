/*
 * Carries clicks, the space bar and mnemonics from the native button to the virtual Clicked. A
 * native click goes straight to ClickNow, while a press from code or by the mnemonic goes through
 * Press, which first checks the button's state and moves the target. The count of space bar
 * suspensions is shared by all buttons.
 */
#include "controls/buttons/system_button.h"

#include "core/process/process.h"
#include "core/time/clock.h"
#include "drawing/ports/system_port.h"
#include "layout/readers/property_readers.h"

#include <algorithm>

namespace Orvix {
namespace {

constinit int gSpaceKeySuspensions = 0;

bool IsSpaceKey(const NativeMessage& message) {
    // Key messages carry a virtual key and WM_CHAR a character. All three must take the same way,
    // since the native button goes down with the key and clicks on its release.
    switch (message.fId) {
        case WM_KEYDOWN:
        case WM_KEYUP: return message.fWParam == VK_SPACE;
        case WM_CHAR: return message.fWParam == L' ';
        default: return false;
    }
}

}  // namespace

CStr ReadLabel(const CViewBuildContext& context) {
    return ReadButtonLabel(context, {});
}

CSystemButton::CSystemButton(CView& parent, const CViewBuildContext& context, ButtonKind kind)
    : CSystemControl(parent, context), CButtonControl(kind) {
    SetTargetFlags(TargetRole::TabStop);
}

CSystemButton::CSystemButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                             const CFont& font, ButtonKind kind)
    : CSystemControl(parent, frame, {}, options, binding, id, font), CButtonControl(kind) {
    SetTargetFlags(TargetRole::TabStop);
}

void CSystemButton::CreateButton(DWORD style, const CStr& label) {
    // Without a native control neither the label nor the hot key is set.
    if (!CreateNative(L"BUTTON", style, 0, WindowTypeKind::Control)) return;
    SetText(label);
}

void CSystemButton::Clicked(CModifierKeys, double) {}

void CSystemButton::ClickNow() {
    const CProcess* const process = CurrentProcess();
    Clicked(CModifierKeys::Read(KeyReading::Synchronous), process ? process->GetLastEventTime() : GetTickTime());
}

bool CSystemButton::Press() {
    if (!IsVisible() || !IsActive() || !IsEnabled()) return false;
    // Changing the target can run other code, which may destroy this button, so the reference is
    // tested before any member is used again.
    const WeakRef self{this};
    // A button that is not engaged is pressed without becoming the target.
    if (IsEngaged() && !IsTarget() && !BecomeTarget(GetTargetForce())) return false;
    if (!self) return false;
    ClickNow();
    return true;
}

bool CSystemButton::TakeTarget() {
    return Press();
}

void CSystemButton::SetText(const CStr& text) {
    const CStr label = text.Localized();
    // Taken from the localised label, as a translation may mark another letter.
    SetHotKeyId(label.GetMnemonic());
    CSystemControl::SetText(label);
}

bool CSystemButton::IsActiveTabStop() const {
    if (IsRadioButton() && !IsOn()) return false;
    return CSystemControl::IsActiveTabStop();
}

void CSystemButton::SuspendSpaceKey() {
    ++gSpaceKeySuspensions;
}

void CSystemButton::ResumeSpaceKey() {
    // Suspensions nest: two need two resumptions. A resumption too many leaves the count at 0, so
    // that the next suspension still works.
    gSpaceKeySuspensions = std::max(0, gSpaceKeySuspensions - 1);
}

bool CSystemButton::IsSpaceKeySuspended() {
    return gSpaceKeySuspensions > 0;
}

bool CSystemButton::OnNotifyCode(WORD code) {
    switch (code) {
        case BN_CLICKED: ClickNow(); return true;
        // The native focus has already moved here, so the framework's target is made to follow it.
        case BN_SETFOCUS: BecomeTarget(Force::Yes); return false;
        default: return false;
    }
}

LRESULT CSystemButton::GiveKeyToControl(const NativeMessage& message) {
    const LRESULT result = CallDefaultProc(message);
    AfterKey();
    return result;
}

LRESULT CSystemButton::OnKey(const NativeMessage& message) {
    if (!IsSpaceKeySuspended() && IsSpaceKey(message)) return GiveKeyToControl(message);
    return CSystemControl::OnKey(message);
}

LRESULT CSystemButton::OnLeftButtonDoubleClick(const NativeMessage& message) {
    const HWND native = GetNativeControl();
    if (!native) return CSystemControl::OnLeftButtonDoubleClick(message);
    return ::SendMessageW(native, WM_LBUTTONDOWN, message.fWParam, message.fLParam);
}

std::int32_t CSystemButton::MeasureLabel() const {
    if (!GetWindow()) return 0;
    return GetPort().MeasureTextWith(GetNativeText(), GetControlFont(), kText_Mnemonics);
}

}  // namespace Orvix
