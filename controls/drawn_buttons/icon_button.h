#pragma once

#include "controls/drawn_buttons/button.h"

namespace Orvix {

/// A drawn button that shows an image of its state in the middle of its look. While the button is on, the image is
/// that of the pointer being over it.
class CIconButton : public CButton {
public:
    /// Reads "icon", "icon_dbg" and "icon_offset" besides what every drawn button reads.
    CIconButton(CView& parent, const CViewBuildContext& context);
    CIconButton(CView& parent, const IntRect& frame, ViewBinding binding, ViewOptions options,
                const CStateImageSetRef& icon, IntPoint offset, CObjID id, ButtonKind kind, ButtonValue value,
                ButtonStyle style);

    // Each repaints as asked.
    virtual void SetIcon(const CStateImageSetRef& icon, Repaint when);
    /// For a process whose resolution factor is below kAlternateIconFactor.
    virtual void SetAlternateIcon(const CStateImageSetRef& icon, Repaint when);
    /// From the middle of the content.
    virtual void SetIconOffset(IntPoint offset, Repaint when);

    /// The alternate icon, where it exists and the process asks for it; else the icon.
    virtual const CStateImageSetRef& GetCurrentIcon() const;
    IntPoint GetIconOffset() const { return fIconOffset; }

    /// The icon with the look around it.
    IntPoint GetMinimumSize() const override;

    static constexpr double kAlternateIconFactor = 0.47;

protected:
    void DrawButtonContent(CSystemPort& port, const IntRect& content) override;

private:
    CStateImageSetRef fIcon;
    CStateImageSetRef fAlternateIcon;
    IntPoint fIconOffset;
};

}  // namespace Orvix
