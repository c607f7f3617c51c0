/*
 * Turns a layout's cell count, size, spacing and frame size into a grid that places child panes.
 * The same reading of the layout serves twice: before the pane exists, to work out its natural
 * size, and in the constructor, to keep the cells. Afterwards a child's interior number is
 * converted to a column and row, and from there to a rectangle measured from the content frame.
 */
#include "panes/grids/grid_pane.h"

#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"

namespace Orvix {
namespace {

constexpr IntPoint kDefaultCount{1, 1};
constexpr IntPoint kDefaultCellSize{1, 1};

// Spacing lies only between cells: 3 cells of 20 with a spacing of 4 and 2 at each end take 2 + 60
// + 8 + 2 = 72.
std::int32_t ExtentAlong(std::int32_t count, std::int32_t size, std::int32_t spacing, std::int32_t before,
                         std::int32_t after) {
    return before + count * size + (count - 1) * spacing + after;
}

}  // namespace

IntPoint GridCells::GetExtent() const {
    return {ExtentAlong(count.x, size.x, spacing.x, frameSize.left, frameSize.right),
            ExtentAlong(count.y, size.y, spacing.y, frameSize.top, frameSize.bottom)};
}

GridCells CGridPane::ReadCells(const CViewBuildContext& context) {
    const IntRect frame = ReadFrameSize(context, {});
    return {.count = ReadCellCountPair(context, kDefaultCount),
            .size = ReadCellSize(context, kDefaultCellSize),
            .spacing = ReadCellSpacing(context, {}),
            .frameSize = {frame.left, frame.top, frame.right, frame.bottom}};
}

void CGridPane::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    // A width or height that the layout gives is kept, even if the cells don't fit it. The gaps
    // are filled before the base class measures, so that it finds both values set.
    if (!attributes.width || !attributes.height) {
        const IntPoint extent = ReadCells(context).GetExtent();
        attributes.width = attributes.width.value_or(extent.x);
        attributes.height = attributes.height.value_or(extent.y);
    }
    CPane::MeasureForLayout(root, context);
}

CGridPane::CGridPane(CView& parent, const CViewBuildContext& context)
    : CGridPane(parent, context, ReadCells(context)) {}

CGridPane::CGridPane(CView& parent, const CViewBuildContext& context, const GridCells& cells)
    : CPane(parent, context), fCells(cells) {}

IntPoint CGridPane::GetOrigin() const {
    const IntRect content = GetContentFrame();
    return {content.left + fCells.frameSize.left, content.top + fCells.frameSize.top};
}

IntRect CGridPane::GetCellRect(IntPoint cell) const {
    // With cells of 20 by 20 and a spacing of 4, the cell in column 1, row 2 lies 24 right of and
    // 48 below the origin.
    const IntPoint pitch = fCells.size + fCells.spacing;
    return IntRect::At(GetOrigin() + IntPoint{pitch.x * cell.x, pitch.y * cell.y}, fCells.size);
}

IntRect CGridPane::GetConvertedContentFrame(InteriorKind kind) const {
    // Also keeps a column count of 0 from reaching the division below.
    if (fCells.count.x < 1 || fCells.count.y < 1) return IntRect::At(GetOrigin(), {});
    const auto number = static_cast<std::uint32_t>(kind);
    const auto columns = static_cast<std::uint32_t>(fCells.count.x);
    // In a grid of 3 columns, number 7 is column 1, row 2, both counted from 0.
    return GetCellRect({static_cast<std::int32_t>(number % columns), static_cast<std::int32_t>(number / columns)});
}

}  // namespace Orvix
