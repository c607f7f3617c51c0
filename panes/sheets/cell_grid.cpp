/*
 * Lays out cells in a single row, a single column or a wrapped grid, then answers where a cell
 * lies and which cells a point or rectangle meets. The constructor settles the column and row
 * counts first and the final cell size second; the queries only read these results. Uniform cells
 * are found by dividing by the pitch, size plus gap, while a variable strip adds up its cells one
 * after another. Hit-testing splits a gap between its neighbours, but a range counts the whole gap
 * for both.
 */
#include "panes/sheets/cell_grid.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

/// The coordinate along a strip, and the one across it.
struct StripAxes {
    bool row;

    std::int32_t Along(IntPoint point) const { return row ? point.x : point.y; }
    std::int32_t Across(IntPoint point) const { return row ? point.y : point.x; }
    std::int32_t Start(const IntRect& rect) const { return row ? rect.left : rect.top; }
    std::int32_t End(const IntRect& rect) const { return row ? rect.right : rect.bottom; }
    std::int32_t CrossStart(const IntRect& rect) const { return row ? rect.top : rect.left; }
    std::int32_t CrossEnd(const IntRect& rect) const { return row ? rect.bottom : rect.right; }
    std::int32_t MarginBefore(const Insets& frame) const { return row ? frame.left : frame.top; }
    std::int32_t CrossMarginBefore(const Insets& frame) const { return row ? frame.top : frame.left; }
};

/// Which of `count` slots of `pitch`, after a margin, a coordinate falls in: the gap's first half belongs to the
/// slot before it. None outside the slots and their gaps.
std::optional<std::int32_t> SlotAt(std::int32_t coordinate, std::int32_t margin, std::int32_t size, std::int32_t gap,
                                   std::int32_t count) {
    // Callers check fValid first, so the size is at least 1 and the pitch can be divided by.
    const std::int32_t pitch = size + gap;
    if (count < 1 || coordinate < margin - gap || coordinate >= count * pitch + margin) return std::nullopt;
    // With margin 4, size 20, gap 6 and 3 slots, 26 gives 25 / 26 = 0 and 27 gives 26 / 26 = 1.
    // The clamp keeps the gap after the last slot in that slot: 81 gives 80 / 26 = 3, taken as 2.
    return std::clamp((coordinate - margin + gap / 2) / pitch, 0, count - 1);
}

/// The first and last of `count` slots that a span from `start` to `end` meets, each slot taken with its gaps.
std::optional<std::pair<std::int32_t, std::int32_t>> SlotsBetween(std::int32_t start, std::int32_t end,
                                                                  std::int32_t margin, std::int32_t size,
                                                                  std::int32_t gap, std::int32_t count) {
    const std::int32_t pitch = size + gap;
    if (count < 1 || end <= margin - gap || start >= count * pitch + margin) return std::nullopt;
    const std::int32_t first = std::clamp((start - margin) / pitch, 0, count - 1);
    // The end is exclusive, and a slot begins a gap early. With margin 4, size 20 and gap 6, an
    // end of 24 gives 25 / 26 = 0 and 25 gives 26 / 26 = 1, as the gap before slot 1 starts at 24.
    const std::int32_t last = std::clamp((end - margin + gap - 1) / pitch, 0, count - 1);
    return std::pair{first, last};
}

}  // namespace

CCellGrid::CCellGrid(const CellGridSpec& spec, IntPoint boundsSize, std::vector<IntPoint> stripSizes)
    : fSpec(spec), fStripSizes(std::move(stripSizes)) {
    // The order matters: the cell size shares out spare room among the rows or columns counted
    // here.
    ComputeGrid(boundsSize);
    ComputeCellSize(boundsSize);
}

void CCellGrid::ComputeGrid(IntPoint boundsSize) {
    const Insets& frame = fSpec.frameSizes;
    const std::int32_t roomX = boundsSize.x - frame.left - frame.right;
    const std::int32_t roomY = boundsSize.y - frame.top - frame.bottom;
    const std::int32_t n = fSpec.count;
    IntPoint size = fSpec.cellSize;
    const IntPoint gap = fSpec.spacing;

    if (IsRow()) {
        fRows = 1;
        fColumns = n;
        // Only the local copy grows, for the validity test below: a nominal height of 0 is valid
        // in a row that has room.
        size.y = std::max(size.y, roomY);
    } else if (IsOneDimension()) {
        fColumns = 1;
        fRows = n;
        size.x = std::max(size.x, roomX);
    } else if (fSpec.options.Has(kCellSheet_FlowRight)) {
        // A size of 0 without spacing would divide by zero; the counts then stay 0 and the grid
        // invalid.
        if (size.y > 0) {
            fRows = std::max(1, std::max(0, roomY + gap.y) / (size.y + gap.y));
            fColumns = (n + fRows - 1) / fRows;
        }
    } else if (size.x > 0) {
        // One gap is added to the room because n cells have n - 1 gaps: room 100, size 20 and gap
        // 5 give 105 / 25 = 4 columns. One column is kept however narrow the bounds are.
        fColumns = std::max(1, std::max(0, roomX + gap.x) / (size.x + gap.x));
        // Rounded up: 10 cells in 4 columns take 13 / 4 = 3 rows.
        fRows = (n + fColumns - 1) / fColumns;
    }
    fValid = n >= 1 && size.x >= 1 && size.y >= 1;
}

void CCellGrid::ComputeCellSize(IntPoint boundsSize) {
    const Insets& frame = fSpec.frameSizes;
    const IntPoint size = fSpec.cellSize;
    const IntPoint gap = fSpec.spacing;
    fCellSize = size;

    if (IsRow()) {
        fCellSize.y = std::max(boundsSize.y - frame.top - frame.bottom, size.y);
    } else if (IsOneDimension()) {
        fCellSize.x = std::max(boundsSize.x - frame.left - frame.right, size.x);
    } else if (fSpec.options.Has(kCellSheet_FillEmpty)) {
        if (fSpec.options.Has(kCellSheet_FlowRight)) {
            const std::int32_t extra = boundsSize.y - fRows * (size.y + gap.y) - frame.top - frame.bottom + gap.y;
            if (fRows > 0 && extra > 0) fCellSize.y = size.y + extra / fRows;
        } else {
            // What the nominal cells leave over, with no gap after the last. Without margins,
            // width 110, 4 columns, size 20 and gap 5 leave 15, so each cell gains 15 / 4 = 3 and
            // the remaining 3 pixels stay empty.
            const std::int32_t extra = boundsSize.x - fColumns * (size.x + gap.x) - frame.left - frame.right + gap.x;
            if (fColumns > 0 && extra > 0) fCellSize.x = size.x + extra / fColumns;
        }
    }
}

IntPoint CCellGrid::GetSizeOf(std::int32_t index) const {
    if (IsVariableStrip() && index >= 0 && index < static_cast<std::int32_t>(fStripSizes.size())) {
        return fStripSizes[index];
    }
    return fCellSize;
}

std::int32_t CCellGrid::GetStripLength() const {
    const StripAxes axes{IsRow()};
    std::int32_t length = 0;
    for (std::int32_t index = 0; index < fSpec.count; ++index) {
        length += axes.Along(GetSizeOf(index));
    }
    // Needs a count of at least 1, or the gap term turns negative; GetContentRect returns early on
    // an invalid grid.
    return length + (fSpec.count - 1) * axes.Along(fSpec.spacing);
}

IntRect CCellGrid::GetContentRect() const {
    if (!fValid) return {};
    const Insets& frame = fSpec.frameSizes;
    const IntPoint gap = fSpec.spacing;
    IntPoint size{fColumns * (fCellSize.x + gap.x) + frame.left + frame.right - gap.x,
                  fRows * (fCellSize.y + gap.y) + frame.top + frame.bottom - gap.y};
    if (IsVariableStrip()) {
        if (IsRow()) {
            size.x = GetStripLength() + frame.left + frame.right;
        } else {
            size.y = GetStripLength() + frame.top + frame.bottom;
        }
    }
    return IntRect::At({}, size);
}

IntRect CCellGrid::GetCellRect(std::int32_t column, std::int32_t row) const {
    const Insets& frame = fSpec.frameSizes;
    const IntPoint gap = fSpec.spacing;
    if (!IsVariableStrip()) {
        return IntRect::At({frame.left + column * (fCellSize.x + gap.x), frame.top + row * (fCellSize.y + gap.y)},
                           fCellSize);
    }

    const StripAxes axes{IsRow()};
    const std::int32_t index = IsRow() ? column : row;
    std::int32_t start = axes.MarginBefore(frame);
    // Positions are not cached, so each call walks over the earlier cells.
    for (std::int32_t earlier = 0; earlier < index; ++earlier) {
        start += axes.Along(GetSizeOf(earlier)) + axes.Along(gap);
    }
    // Across the strip the uniform size counts; the cell's own is ignored.
    if (IsRow()) return IntRect::At({start, frame.top}, {GetSizeOf(index).x, fCellSize.y});
    return IntRect::At({frame.left, start}, {fCellSize.x, GetSizeOf(index).y});
}

IntRect CCellGrid::GetCellRectWithSpacing(IntPoint columnRow) const {
    const IntRect cell = GetCellRect(columnRow);
    // Growing an empty rectangle would give it an area.
    if (cell.IsEmpty()) return cell;
    return cell.InsetBy(-fSpec.spacing.x, -fSpec.spacing.y);
}

IntPoint CCellGrid::IndexToColRow(std::int32_t index) const {
    if (fColumns < 1) return {};
    // Cells are numbered row by row, with kCellSheet_FlowRight too: in a grid, that option changes
    // how the counts are derived, not the numbering.
    return {index % fColumns, index / fColumns};
}

std::optional<std::int32_t> CCellGrid::HitTest(IntPoint point) const {
    if (!fValid) return std::nullopt;
    if (IsVariableStrip()) return HitStrip(point);

    const Insets& frame = fSpec.frameSizes;
    const std::optional column = SlotAt(point.x, frame.left, fCellSize.x, fSpec.spacing.x, fColumns);
    const std::optional row = SlotAt(point.y, frame.top, fCellSize.y, fSpec.spacing.y, fRows);
    if (!column || !row) return std::nullopt;
    const std::int32_t index = ColRowToIndex({*column, *row});
    // The last row may be partly filled: with 10 cells in 4 columns, column 3 of row 2 has index
    // 11, which is no cell.
    if (index >= fSpec.count) return std::nullopt;
    return index;
}

std::optional<std::int32_t> CCellGrid::HitStrip(IntPoint point) const {
    if (!fSpec.frameSizes.GetInterior(GetContentRect()).Contains(point)) return std::nullopt;

    // As in a uniform grid, each cell reaches to the middle of the gaps beside it.
    const StripAxes axes{IsRow()};
    const std::int32_t gap = axes.Along(fSpec.spacing);
    const std::int32_t coordinate = axes.Along(point);
    std::int32_t start = axes.MarginBefore(fSpec.frameSizes);
    for (std::int32_t index = 0; index < fSpec.count; ++index) {
        const std::int32_t size = axes.Along(GetSizeOf(index));
        if (coordinate < start + size + gap / 2) return index;
        start += size + gap;
    }
    return fSpec.count - 1;
}

std::optional<CCellGrid::CellRange> CCellGrid::GetCellRange(const IntRect& rect) const {
    if (!fValid || rect.IsEmpty()) return std::nullopt;
    if (IsVariableStrip()) return GetStripRange(rect);

    const Insets& frame = fSpec.frameSizes;
    const auto columns = SlotsBetween(rect.left, rect.right, frame.left, fCellSize.x, fSpec.spacing.x, fColumns);
    const auto rows = SlotsBetween(rect.top, rect.bottom, frame.top, fCellSize.y, fSpec.spacing.y, fRows);
    if (!columns || !rows) return std::nullopt;
    return CellRange{columns->first, rows->first, columns->second, rows->second};
}

std::optional<CCellGrid::CellRange> CCellGrid::GetStripRange(const IntRect& rect) const {
    const StripAxes axes{IsRow()};
    const std::int32_t crossGap = axes.Across(fSpec.spacing);
    const std::int32_t crossStart = axes.CrossMarginBefore(fSpec.frameSizes) - crossGap;
    const std::int32_t crossEnd = crossStart + axes.Across(fCellSize) + 2 * crossGap;
    if (axes.CrossEnd(rect) <= crossStart || axes.CrossStart(rect) >= crossEnd) return std::nullopt;

    // Each cell with its spacing on both sides, as it is drawn.
    const std::int32_t gap = axes.Along(fSpec.spacing);
    std::optional<std::int32_t> first;
    std::int32_t last = 0;
    std::int32_t start = axes.MarginBefore(fSpec.frameSizes);
    // Stops at the first cell whose leading gap begins at or past the rectangle's end. Cells come
    // in order, so those met form one unbroken run. Without a margin, with sizes 10 and 30 and gap
    // 4, a span from 12 to 14 meets both: the first reaches to 14 and the second begins at 10.
    for (std::int32_t index = 0; index < fSpec.count && start - gap < axes.End(rect); ++index) {
        const std::int32_t size = axes.Along(GetSizeOf(index));
        if (start + size + gap > axes.Start(rect)) {
            if (!first) first = index;
            last = index;
        }
        start += size + gap;
    }
    if (!first) return std::nullopt;
    if (IsRow()) return CellRange{*first, 0, last, 0};
    return CellRange{0, *first, 0, last};
}

}  // namespace Orvix
