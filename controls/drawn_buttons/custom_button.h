#pragma once

#include "imaging/images/state_image_set.h"
#include "windows/interfaces/button_control.h"
#include "windows/views/pane.h"

namespace Orvix {

/// How a drawn button is shown just now.
using ButtonFlags = Flags<struct ButtonFlagsTag>;
/// A press of the mouse is being followed.
inline constexpr ButtonFlags kButton_Tracked{0x1};
/// Drawn pushed in.
inline constexpr ButtonFlags kButton_Pressed{0x2};
/// The pointer is over the button.
inline constexpr ButtonFlags kButton_Rollover{0x4};
inline constexpr ButtonFlags kButton_AllFlags = kButton_Tracked | kButton_Pressed | kButton_Rollover;

/// What every button that the framework draws itself shares: its value, the press of the mouse, which clicks only when
/// released over the button, the pointer passing over, and the report of a click. It draws nothing of its own.
///
/// A push or radio button reports a click as a command message, a check button toggles and reports its new value as a
/// CValMsg<ButtonValue>, both with the button's id and passed up from it.
class CCustomButton : public CPane, public CButtonControl {
public:
    /// Reads the pane's own properties, and the kind and value of the button.
    CCustomButton(CView& parent, const CViewBuildContext& context);
    /// For a subclass that reads the layout itself. The context gives only the tips.
    CCustomButton(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
                  ViewBinding binding, CObjID id, ButtonKind kind, ButtonValue value);
    CCustomButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                  ButtonKind kind, ButtonValue value);

    /// An unset width or height is 16.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// Whether a local point, rounded down, lies on the button.
    virtual bool IsPointInButton(RealPoint point) const;
    /// The button's action, once: the command or the toggle, with the modifier keys and time of what caused it.
    virtual void Clicked(CModifierKeys modifiers, double time);
    virtual ImageState GetImageState() const;

    ButtonValue GetValue() const override { return fValue; }
    ButtonFlags GetFlags() const { return fFlags; }
    /// Stores both when either differs, and repaints the button if it is visible.
    virtual void SetValueAndFlags(ButtonValue value, ButtonFlags flags, Repaint when);
    /// Sends nothing.
    void SetValue(ButtonValue value) override;
    /// Shows the button pushed in for a moment, then clicks it. False when it cannot be used just now.
    bool Press() override;

    virtual CRegion GetRegion() const { return CRegion{GetBounds()}; }

protected:
    // Each follows the press until the button is released, if the button can be used just now.
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnContextDown(const CMouseEventInfo& event) override;

    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;

    /// What the look of the button depends on.
    ImageConditions GetImageConditions() const;

private:
    void TrackPress(const CMouseEventInfo& event);
    void SetRollover(bool rollover);

    ButtonValue fValue;
    ButtonFlags fFlags;
};

}  // namespace Orvix
