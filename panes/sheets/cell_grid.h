#pragma once

#include "core/geometry/insets.h"
#include "core/geometry/rect.h"
#include "layout/vocabulary/pane_constants.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvix {

/// What a cell sheet's layout is made of. Sizes, spacing, margins and count are never negative.
struct CellGridSpec {
    CellOptions options;
    /// Between the content frame and the cells.
    Insets frameSizes;
    /// The nominal size of every cell.
    IntPoint cellSize;
    /// The gap between neighbouring cells.
    IntPoint spacing;
    std::int32_t count = 0;

    friend bool operator==(const CellGridSpec&, const CellGridSpec&) = default;
};

/// The columns and rows of a cell sheet for one size of its bounds, and where each cell lies. Plain arithmetic: the
/// sheet draws and hit-tests from it, and tests need no window. Points and rectangles are relative to the top-left of
/// the content frame.
class CCellGrid {
public:
    struct CellRange {
        std::int32_t firstColumn = 0;
        std::int32_t firstRow = 0;
        std::int32_t lastColumn = 0;
        std::int32_t lastRow = 0;

        friend bool operator==(const CellRange&, const CellRange&) = default;
    };

    /// Invalid: no cells.
    CCellGrid() = default;
    /// `stripSizes` gives each cell's own size along a variable strip; cells beyond it have the uniform size.
    CCellGrid(const CellGridSpec& spec, IntPoint boundsSize, std::vector<IntPoint> stripSizes = {});

    /// At least one cell, of a positive size.
    bool IsValid() const { return fValid; }
    std::int32_t GetColumns() const { return fColumns; }
    std::int32_t GetRows() const { return fRows; }
    const CellGridSpec& GetSpec() const { return fSpec; }

    bool IsOneDimension() const { return fSpec.options.Has(kCellSheet_OneDimension); }
    /// A single row, rather than a single column or a grid.
    bool IsRow() const { return IsOneDimension() && fSpec.options.Has(kCellSheet_FlowRight); }
    bool IsVariableStrip() const { return IsOneDimension() && fSpec.options.Has(kCellSheet_SizeVariable); }

    /// The size of every cell: as wide as the bounds in a column, as high in a row, grown by the spare room with
    /// kCellSheet_FillEmpty.
    IntPoint GetCellSize() const { return fCellSize; }
    /// Along a variable strip, the cell's own size.
    IntPoint GetSizeOf(std::int32_t index) const;
    /// (0, 0, width, height); empty when the grid is not valid.
    IntRect GetContentRect() const;

    IntRect GetCellRect(std::int32_t column, std::int32_t row) const;
    IntRect GetCellRect(std::int32_t index) const { return GetCellRect(IndexToColRow(index)); }
    IntRect GetCellRect(IntPoint columnRow) const { return GetCellRect(columnRow.x, columnRow.y); }
    /// Grown by the spacing on every side, unless empty.
    IntRect GetCellRectWithSpacing(IntPoint columnRow) const;

    /// (0, 0) without columns.
    IntPoint IndexToColRow(std::int32_t index) const;
    std::int32_t ColRowToIndex(IntPoint columnRow) const { return columnRow.y * fColumns + columnRow.x; }

    /// The cell at the point. A point in a gap belongs to the nearer cell, the middle of the gap to the later one.
    std::optional<std::int32_t> HitTest(IntPoint point) const;
    /// The columns and rows that meet the rectangle, each cell taken with its spacing.
    std::optional<CellRange> GetCellRange(const IntRect& rect) const;

private:
    void ComputeGrid(IntPoint boundsSize);
    void ComputeCellSize(IntPoint boundsSize);
    std::optional<CellRange> GetStripRange(const IntRect& rect) const;
    std::optional<std::int32_t> HitStrip(IntPoint point) const;
    /// The cells' extent along the strip, from the margin to the far edge of the last one.
    std::int32_t GetStripLength() const;

    CellGridSpec fSpec;
    std::vector<IntPoint> fStripSizes;
    IntPoint fCellSize;
    std::int32_t fColumns = 0;
    std::int32_t fRows = 0;
    bool fValid = false;
};

}  // namespace Orvix
