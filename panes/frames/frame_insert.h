#pragma once

#include "layout/vocabulary/view_constants.h"
#include "windows/views/pane.h"

namespace Orvix {

/// A row of children laid over one band of its parent frame pane, such as the title of a framed group. It widens that
/// band to its own thickness, and breaks the parent's frame line 2 pixels around each of its visible children.
class CFrameInsert : public CPane {
public:
    /// Reads everything from the layout: `align_top` (the default) and `align_bottom` choose those bands, else
    /// `align_left` and `align_right` the side bands.
    CFrameInsert(CView& parent, const CViewBuildContext& context);

    struct DrawRegions {
        CRegion free;      ///< where the parent's frame shows
        CRegion children;  ///< where what lies behind the parent shows around the children
    };
    virtual DrawRegions GetDrawRegions() const;

    /// The fill of the pane above the parent, so that patterns line up with the parent's.
    BackFill GetBackFill() const override;
    void OnDraw(const CDrawArea& area) override;

    InteriorKind GetSide() const { return fSide; }

private:
    void WidenParentBand();

    InteriorKind fSide;
};

}  // namespace Orvix
