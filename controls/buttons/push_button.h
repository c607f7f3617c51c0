#pragma once

#include "controls/buttons/system_button.h"
#include "drawing/ports/font_info.h"
#include "windows/interfaces/dialog_button.h"

namespace Orvix {

/// A native push button. A click goes up as a command message with the button's id (0 too); a default candidate is
/// pressed by Return and a cancel candidate by Escape, through the window's list of buttons.
class CPushButton : public CSystemButton, public IDialogButton {
public:
    static constexpr std::int32_t kLabelPadding = 26;
    static constexpr std::int32_t kHeightPadding = 8;
    static constexpr std::int32_t kMinimumPreferredWidth = 80;

    /// "button_label", "push_button_font", "default_button" (else "ok_button") and "cancel_button".
    CPushButton(CView& parent, const CViewBuildContext& context);
    CPushButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                const CFont& font, const CStr& label, bool isDefault, bool isCancel);
    ~CPushButton() override;

    /// Fills in the label's width and the font's height, with "pad_width" and "pad_height".
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// The width that a button adds to its label's.
    static constexpr std::int32_t LabelPadding() { return kLabelPadding; }
    /// A button's height in a font.
    static constexpr std::int32_t FrameSpan(const CFontInfo& font) {
        return font.ascent + font.descent + font.leading + kHeightPadding;
    }

    void Clicked(CModifierKeys modifiers, double time) override;

    // ---- IDialogButton ----

    CPane& GetPane() override { return *this; }
    CButtonControl& GetButtonControl() override { return *this; }
    bool IsDefault() const override { return fDefault; }
    bool IsCancel() const override { return fCancel; }
    void SetDefault(bool isDefault) override { fDefault = isDefault; }
    void SetCancel(bool isCancel) override { fCancel = isCancel; }
    void ShowAsDefault(bool asDefault) override;
    bool IsShownAsDefault() const { return fShownAsDefault; }

    /// Makes this the window's only default candidate, and shows it so.
    void MakeDefault();
    /// Makes this the window's only cancel candidate.
    void MakeCancel();

    ButtonValue GetValue() const override { return kOff; }
    void SetValue(ButtonValue) override {}

    /// The label's width and padding, by the font's height and padding; (0, 0) without a window.
    IntPoint GetMinimumSize() const override;
    /// At least kMinimumPreferredWidth wide.
    IntPoint GetPreferredSize() const override;

private:
    void Create(const CStr& label);
    void LeaveWindow() noexcept;

    bool fDefault = false;
    bool fCancel = false;
    bool fShownAsDefault = false;
    WeakRef<CWindow> fListedIn;
};

}  // namespace Orvix
