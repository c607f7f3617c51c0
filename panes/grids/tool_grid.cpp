#include "panes/grids/tool_grid.h"

#include "drawing/graphics/frame_graphic.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"

#include <array>

namespace Orvix {
namespace {

struct ToolFrameLook {
    Insets sizes;
    FrameKind kind;
};

constexpr std::array kToolFrameLooks{
    ToolFrameLook{{0, 0, 0, 0}, kFrameEmpty},    ToolFrameLook{{4, 1, 0, 1}, kDividerLeft},
    ToolFrameLook{{1, 4, 1, 0}, kDividerTop},    ToolFrameLook{{0, 1, 3, 1}, kDividerRight},
    ToolFrameLook{{1, 0, 1, 3}, kDividerBottom},
};

const ToolFrameLook& LookOf(ToolFrame frame) {
    return frame < kToolFrameLooks.size() ? kToolFrameLooks[frame] : kToolFrameLooks[kToolFrame_Normal];
}

ToolFrame ReadFrame(const CViewBuildContext& context) {
    return static_cast<ToolFrame>(ReadToolFrame(context, kToolFrame_Normal));
}

GridCells ReadToolCells(const CViewBuildContext& context) {
    return {.count = ReadCellCountPair(context, {1, 1}),
            .size = CToolGrid::kCellSize,
            .spacing = CToolGrid::kCellSpacing,
            .frameSize = CToolGrid::GetFrameSizes(ReadFrame(context))};
}

}  // namespace

Insets CToolGrid::GetFrameSizes(ToolFrame frame) {
    return LookOf(frame).sizes;
}

void CToolGrid::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    if (!attributes.width || !attributes.height) {
        const IntPoint extent = ReadToolCells(context).GetExtent();
        attributes.width = attributes.width.value_or(extent.x);
        attributes.height = attributes.height.value_or(extent.y);
    }
    CGridPane::MeasureForLayout(root, context);
}

CToolGrid::CToolGrid(CView& parent, const CViewBuildContext& context)
    : CGridPane(parent, context, ReadToolCells(context)), fToolFrame(ReadFrame(context)) {}

void CToolGrid::OnDraw(const CDrawArea& area) {
    const CFrameGraphic divider{GetBounds(), LookOf(fToolFrame).kind};
    if (const CDrawArea inside{area.GetPort(), area.GetRegion() & CRegion{divider.GetInteriorRect()}};
        !inside.GetRegion().IsEmpty()) {
        DrawUnderlay(inside);
    }
    area.GetPort().Draw(divider);
}

}  // namespace Orvix
