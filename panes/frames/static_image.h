#pragma once

#include "imaging/images/state_image_set.h"
#include "panes/frames/frame_pane.h"

namespace Orvix {

/// A frame pane that shows one picture in the middle of its interior, in the look of the pane's enabled and active
/// state. It does nothing else.
class CStaticImage : public CFramePane {
public:
    /// Gives a width or height that the layout leaves out the interior ("interior_width", "interior_height", 32 each)
    /// and the frame's margins.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// The frame pane's properties, and the picture from "icon".
    CStaticImage(CView& parent, const CViewBuildContext& context);

    const CStateImageSetRef& GetImage() const { return fImage; }
    virtual void SetImage(const CStateImageSetRef& image, Repaint when);

    /// The picture with the frame's margins around it.
    IntPoint GetMinimumSize() const override;

protected:
    /// The parent's background and the picture, at its own size even where it overhangs the interior.
    void DrawFrameInterior(const CDrawArea& area) override;

private:
    CStateImageSetRef fImage;
};

}  // namespace Orvix
