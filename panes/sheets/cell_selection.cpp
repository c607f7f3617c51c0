/*
 * Works out a sheet's selection after a click or an arrow key, on plain bytes and indexes, and
 * returns the result without changing its input. Both work from the lowest and highest selected
 * index. A click answers with a whole new selection, an arrow key only with the ends of a new
 * range. Nothing is kept between calls: the anchor goes back to the caller, which passes it in
 * again.
 */
#include "panes/sheets/cell_selection.h"

#include <algorithm>

namespace Orvix {
namespace {

bool IsIndexIn(std::int32_t index, std::int32_t count) {
    return index >= 0 && index < count;
}

/// The cell one row below (down) or above, or none past the edges. Below the last row the last cell serves when it
/// lies on the row below.
std::int32_t VerticalTarget(std::int32_t index, bool down, std::int32_t count, std::int32_t columns) {
    if (columns < 1 || !IsIndexIn(index, count)) return -1;
    const std::int32_t column = index % columns;
    const std::int32_t row = index / columns + (down ? 1 : -1);
    if (row < 0) return -1;
    const std::int32_t target = row * columns + column;
    if (target < count) return target;
    // With 10 cells in 4 columns, down from 7 aims at 11 in row 2, the last row, and gets 9; down
    // from 9 aims at row 3 and gets none.
    return (count - 1) / columns == row ? count - 1 : -1;
}

ArrowMove Single(std::int32_t index) {
    return {.changes = true, .first = index, .last = index, .anchor = index, .reveal = index};
}

ArrowMove MoveHorizontally(bool right, const SelectionRange& range, std::int32_t anchor, std::int32_t count,
                           bool extend) {
    if (!extend) {
        // Without extending, the range collapses to the cell beside it: 2 to 5 goes to 6 or to 1.
        const std::int32_t moved = right ? std::min(range.last + 1, count - 1) : std::max(range.first - 1, 0);
        return Single(moved);
    }

    ArrowMove move{.first = range.first, .last = range.last, .anchor = anchor};
    if (anchor > range.first) {
        // The anchor is the end that moves. It lies after the first cell here, so `anchor - 1`
        // cannot fall below 0. Going left, 2 to 5 with anchor 5 becomes 2 to 4.
        move.anchor = right ? std::min(anchor + 1, count - 1) : anchor - 1;
        move.last = move.anchor;
    } else if (anchor == range.first) {
        move.anchor = right ? std::min(anchor + 1, count - 1) : std::max(anchor - 1, 0);
        // A single cell is both ends, and going right it must grow at the last. A longer range
        // shrinks at the front: 2 to 5 with anchor 2 becomes 3 to 5.
        if (right && range.count == 1) {
            move.last = move.anchor;
        } else {
            move.first = move.anchor;
        }
    }
    return move;
}

ArrowMove MoveVertically(bool down, const SelectionRange& range, std::int32_t anchor, std::int32_t count,
                         std::int32_t columns, bool extend) {
    if (!extend) {
        const std::int32_t from = down ? range.last : range.first;
        const std::int32_t target = VerticalTarget(from, down, count, columns);
        // At the edge, the range still collapses to the cell it started from.
        return Single(target >= 0 ? target : from);
    }

    ArrowMove move{.first = range.first, .last = range.last, .anchor = anchor};
    const std::int32_t target = VerticalTarget(anchor, down, count, columns);
    if (target < 0) return move;
    move.anchor = target;
    const bool withinRange = target >= range.first && target <= range.last;
    if (down) {
        if (withinRange) {
            move.first = target;
        } else {
            move.last = target;
            // The anchor has jumped over the far end, which becomes the start: in 4 columns, 2 to
            // 4 with anchor 2 goes down to 4 to 6.
            if (anchor == range.first) move.first = range.last;
        }
    } else {
        if (withinRange) {
            move.last = target;
        } else {
            move.first = target;
            if (anchor == range.last) move.last = range.first;
        }
    }
    return move;
}

}  // namespace

SelectionRange GetSelectionRange(std::span<const std::uint8_t> selection) {
    SelectionRange range;
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(selection.size()); ++index) {
        // Gaps are allowed: cells 1, 3 and 4 give first 1, last 4 and count 3.
        if (!selection[index]) continue;
        if (range.count == 0) range.first = index;
        range.last = index;
        ++range.count;
    }
    return range;
}

CellSelection SelectionOfRange(std::int32_t count, std::int32_t first, std::int32_t last) {
    CellSelection selection(std::max(count, 0), 0);
    for (std::int32_t index = std::max(first, 0); index <= std::min(last, count - 1); ++index) {
        selection[index] = 1;
    }
    return selection;
}

CellChoice ChooseCell(std::span<const std::uint8_t> selection, std::int32_t anchor, std::int32_t index, bool extend,
                      bool toggle) {
    const auto count = static_cast<std::int32_t>(selection.size());
    const SelectionRange range = GetSelectionRange(selection);
    if (!toggle && !extend) return {SelectionOfRange(count, index, index), index};
    if (extend && range.IsEmpty()) return {SelectionOfRange(count, index, index), index};
    if (extend && !toggle) {
        // A click inside the range shortens it: 2 to 6 clicked at 4 leaves 2 to 4. Clicked at 1,
        // it becomes 1 to 6.
        if (index >= range.first) return {SelectionOfRange(count, range.first, index), index};
        return {SelectionOfRange(count, index, range.last), index};
    }

    CellChoice choice{CellSelection(selection.begin(), selection.end()), -1};
    // Without an anchor in range, extending and toggling together falls through to a plain toggle.
    if (extend && IsIndexIn(anchor, count)) {
        for (std::int32_t between = std::min(anchor, index); between <= std::max(anchor, index); ++between) {
            choice.selection[between] = 1;
        }
        choice.anchor = index;
        return choice;
    }
    choice.selection[index] = !choice.selection[index];
    choice.anchor = choice.selection[index] ? index : -1;
    return choice;
}

ArrowMove MoveByArrow(ArrowKey key, const SelectionRange& range, std::int32_t anchor, std::int32_t count,
                      std::int32_t columns, bool extend) {
    if (count <= 0) return {};
    const bool forward = key == ArrowKey::Right || key == ArrowKey::Down;
    // Returned before the comparison below: an empty range has first and last 0, so choosing cell
    // 0 would count as no change.
    if (range.IsEmpty()) return Single(forward ? 0 : count - 1);

    ArrowMove move = key == ArrowKey::Right || key == ArrowKey::Left
                         ? MoveHorizontally(key == ArrowKey::Right, range, anchor, count, extend)
                         : MoveVertically(key == ArrowKey::Down, range, anchor, count, columns, extend);
    move.changes = move.first != range.first || move.last != range.last;
    move.reveal = forward ? move.last : move.first;
    return move;
}

}  // namespace Orvix
