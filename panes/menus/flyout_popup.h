#pragma once

#include "drawing/graphics/graphic.h"
#include "imaging/images/state_image_set.h"
#include "layout/vocabulary/control_constants.h"
#include "panes/menus/menu_popup.h"

namespace Orvix {

/// The small fly-out arrow button of the framework's look, which opens a menu.
class CFlyoutPopup : public CMenuPopup {
public:
    /// Reads "control_size" too.
    CFlyoutPopup(CView& parent, const CViewBuildContext& context);
    CFlyoutPopup(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                 ControlSize size);

    /// An unset width or height is the natural size for "control_size".
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    static IntPoint GetNaturalSize(ControlSize size);

    ControlSize GetControlSize() const { return fSize; }
    /// Disabled without a menu.
    ImageState GetImageState() const;
    IntPoint GetMinimumSize() const override { return GetNaturalSize(fSize); }
    void OnDraw(const CDrawArea& area) override;

private:
    ControlSize fSize;
};

/// The fly-out arrow of one state, in a rectangle.
class CFlyoutGraphic : public CGraphic {
public:
    CFlyoutGraphic(const IntRect& rect, ImageState state, ControlSize size) : fRect(rect), fState(state), fSize(size) {}

    void Draw(CSystemPort& port) const override;

private:
    IntRect fRect;
    ImageState fState;
    ControlSize fSize;
};

}  // namespace Orvix
