#pragma once

#include "imaging/images/resource_image.h"
#include "windows/views/pane.h"

namespace Project {

/// The grey gradient beside the toning curve, black at the bottom of a vertical ramp and at the left of a horizontal
/// one. With "switch_control" it also shows a small swap button, whose click passes up a value message (kind 2,
/// the ramp's id) that asks the dialog to reverse the curve view.
class CGrayRamp : public Orvix::CPane {
public:
    CGrayRamp(Orvix::CView& parent, const Orvix::CViewBuildContext& context);

    /// White at the black end and back.
    virtual void ToggleReversed();
    bool IsReversed() const { return fReversed; }
    bool HasSwitchControl() const { return fSwitchControl; }
    /// Relative to the content frame; empty without the swap button.
    Orvix::IntRect GetSwapButtonRect() const;

protected:
    void OnDraw(const Orvix::CDrawArea& area) override;
    void OnPrimaryDown(const Orvix::CMouseEventInfo& event) override;

private:
    void DrawGradient(Orvix::CSystemPort& port, const Orvix::IntRect& frame) const;

    bool fSwitchControl;
    Orvix::CResourceImage fNormalImage;
    Orvix::CResourceImage fReversedImage;
    bool fReversed = false;
};

}  // namespace Project
