#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Orvix {

/// One byte per cell, 1 when the cell is selected.
using CellSelection = std::vector<std::uint8_t>;

/// The lowest and highest selected index and how many are selected; all 0 without a selection.
struct SelectionRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t count = 0;

    bool IsEmpty() const { return count == 0; }
    friend bool operator==(const SelectionRange&, const SelectionRange&) = default;
};

SelectionRange GetSelectionRange(std::span<const std::uint8_t> selection);
/// Exactly the cells first to last of `count`; none when first > last.
CellSelection SelectionOfRange(std::int32_t count, std::int32_t first, std::int32_t last);

/// What a selection change leaves: the cells, and the anchor, -1 for none.
struct CellChoice {
    CellSelection selection;
    std::int32_t anchor = -1;
};

/// The rule of a click on cell `index` (in range): Shift extends from the first selected cell (or back from the last),
/// Ctrl toggles the cell, and both add the cells between the anchor and the click.
CellChoice ChooseCell(std::span<const std::uint8_t> selection, std::int32_t anchor, std::int32_t index, bool extend,
                      bool toggle);

enum class ArrowKey { Right, Left, Down, Up };

/// Where an arrow key takes the selection of a sheet of `count` cells in `columns` columns.
struct ArrowMove {
    /// False when the selected range stays as it is.
    bool changes = false;
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t anchor = -1;
    /// The cell at the moving end, to be scrolled into sight; -1 for none.
    std::int32_t reveal = -1;
};

/// `extend` is Shift on a multi-select sheet. Nothing happens without cells.
ArrowMove MoveByArrow(ArrowKey key, const SelectionRange& range, std::int32_t anchor, std::int32_t count,
                      std::int32_t columns, bool extend);

}  // namespace Orvix
