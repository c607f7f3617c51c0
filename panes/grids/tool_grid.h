#pragma once

#include "panes/grids/grid_pane.h"

#include <cstdint>

namespace Orvix {

/// Which side of a tool grid carries a divider. Any other value is kToolFrame_Normal.
enum ToolFrame : std::uint32_t {
    kToolFrame_Normal = 0,
    kToolFrame_LDiv = 1,
    kToolFrame_TDiv = 2,
    kToolFrame_RDiv = 3,
    kToolFrame_BDiv = 4,
};

/// A grid of 25 by 21 cells, one pixel apart, for tool buttons, perhaps with a divider along one side.
class CToolGrid : public CGridPane {
public:
    static constexpr IntPoint kCellSize{25, 21};
    static constexpr IntPoint kCellSpacing{1, 1};

    /// Fills a width or height that the layout leaves out with the cells and the divider's room.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    /// The room that the divider takes on each side.
    static Insets GetFrameSizes(ToolFrame frame);

    CToolGrid(CView& parent, const CViewBuildContext& context);

    ToolFrame GetToolFrame() const { return fToolFrame; }

protected:
    /// The divider, over the parent's background.
    void OnDraw(const CDrawArea& area) override;

private:
    ToolFrame fToolFrame;
};

}  // namespace Orvix
