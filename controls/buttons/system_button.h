#pragma once

#include "controls/native/system_control.h"
#include "core/input/modifier_keys.h"
#include "windows/interfaces/button_control.h"

namespace Orvix {

/// What the native push buttons, check boxes and radio buttons share: clicks, mnemonics, the space bar and tab
/// stops. It cannot be built from a layout; its subclasses can. Each is a target, a bullseye and a tab stop.
class CSystemButton : public CSystemControl, public CButtonControl {
public:
    /// Reads the view's properties; the subclass then creates the native control.
    CSystemButton(CView& parent, const CViewBuildContext& context, ButtonKind kind);
    CSystemButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                  const CFont& font, ButtonKind kind);

    /// The user clicked the button, or Press acted for him. Here it does nothing.
    virtual void Clicked(CModifierKeys modifiers, double time);

    /// Clicks the button with the present modifier keys, first making it the target. False, and nothing happens,
    /// while the button is hidden, disabled or in an inactive window, or when the target would not let go.
    bool Press() override;
    /// The answer to the mnemonic: a press.
    bool TakeTarget() override;
    using CMessenger::TakeTarget;

    /// Also makes the character after a single '&' the hot key.
    void SetText(const CStr& text) override;
    /// An off radio button is passed over; the arrow keys reach it within its group.
    bool IsActiveTabStop() const override;

    // While the counter is above 0 the space bar does not press a button. Resuming never takes it below 0.
    static void SuspendSpaceKey();
    static void ResumeSpaceKey();
    static bool IsSpaceKeySuspended();

    bool OnNotifyCode(WORD code) override;

protected:
    /// Creates the "BUTTON" control with the label, once the pane has a window.
    void CreateButton(DWORD style, const CStr& label);
    /// The label's width in the control's font, with its mnemonic; 0 without a window.
    std::int32_t MeasureLabel() const;
    /// The keys that the native control takes itself go to it, the others to the window.
    LRESULT GiveKeyToControl(const NativeMessage& message);

    LRESULT OnKey(const NativeMessage& message) override;
    /// Two clicks, not a double click, which the system would report instead of the second.
    LRESULT OnLeftButtonDoubleClick(const NativeMessage& message) override;

    void ClickNow();
};

/// Reads the layout's label; the localisable form, as the control is given it.
CStr ReadLabel(const CViewBuildContext& context);

}  // namespace Orvix
