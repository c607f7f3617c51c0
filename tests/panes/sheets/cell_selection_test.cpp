/*
 * Checks the selection rules as plain functions, without a window or real input. A selection is a
 * row of flags, one for a cell, and an anchor index goes with it, where -1 stands for no anchor.
 * Tables of cases run through ChooseCell and MoveByArrow and compare the new anchor as well as the
 * new selection, because the next step with Shift starts from both. Shorter checks turn a
 * selection into a range and a range into a selection.
 */
#include "panes/sheets/cell_selection.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// Cells(5, {3, 4}) gives the flags 0 0 0 1 1. The indices are not checked here, so they must lie
// from 0 to count - 1.
CellSelection Cells(std::int32_t count, std::initializer_list<std::int32_t> selected) {
    CellSelection selection(count, 0);
    for (const std::int32_t index : selected) {
        selection[index] = 1;
    }
    return selection;
}

// Taking a cell away with Ctrl clears the anchor even when the old anchor stays selected: from 1
// and 4 with the anchor at 4, Ctrl on 1 leaves 4 selected and the anchor at -1. The last two cases
// show what that changes for Ctrl with Shift: from anchor 8 a click on 5 adds 5 to 8, while
// without an anchor the click toggles its own cell alone.
TEST(CellSelection, AClickSelectsExtendsAndToggles) {
    const struct {
        const char* why;
        CellSelection before;
        std::int32_t anchor;
        std::int32_t index;
        bool extend;
        bool toggle;
        CellSelection after;
        std::int32_t newAnchor;
    } cases[] = {
        {"a plain click", Cells(10, {1, 2}), 2, 5, false, false, Cells(10, {5}), 5},
        {"Shift from the first selected", Cells(10, {3}), 3, 6, true, false, Cells(10, {3, 4, 5, 6}), 6},
        {"Shift back from the last selected", Cells(10, {3, 4, 5, 6}), 6, 1, true, false, Cells(10, {1, 2, 3, 4, 5, 6}),
         1},
        {"Shift without a selection", Cells(10, {}), -1, 4, true, false, Cells(10, {4}), 4},
        {"Ctrl adds", Cells(10, {1}), 1, 4, false, true, Cells(10, {1, 4}), 4},
        {"Ctrl takes away", Cells(10, {1, 4}), 4, 1, false, true, Cells(10, {4}), -1},
        {"Ctrl and Shift add from the anchor", Cells(10, {1, 8}), 8, 5, true, true, Cells(10, {1, 5, 6, 7, 8}), 5},
        {"Ctrl and Shift without an anchor toggle", Cells(10, {1, 4}), -1, 4, true, true, Cells(10, {1}), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CellChoice choice = ChooseCell(c.before, c.anchor, c.index, c.extend, c.toggle);
        EXPECT_EQ(choice.selection, c.after);
        EXPECT_EQ(choice.anchor, c.newAnchor);
    }
}

// The third number counts selected cells, not the span: 2, 5 and 7 give 3 although the ends are
// six cells apart inclusive. An empty selection also has 0 as its first and last, so only the
// count tells it from cell 0 selected. In the other direction a range that ends before it starts
// selects nothing, and one past the end is cut to the cells there are.
TEST(CellSelection, TheRangeOfASelection) {
    EXPECT_EQ(GetSelectionRange(Cells(10, {2, 5, 7})), (SelectionRange{2, 7, 3}));
    EXPECT_EQ(GetSelectionRange(Cells(10, {})), (SelectionRange{0, 0, 0}));
    EXPECT_EQ(SelectionOfRange(5, 3, 1), Cells(5, {}));
    EXPECT_EQ(SelectionOfRange(5, 3, 9), Cells(5, {3, 4}));
}

TEST(CellSelection, ArrowsMoveOrExtendTheSelection) {
    const auto range = [](std::int32_t first, std::int32_t last) {
        return SelectionRange{first, last, last - first + 1};
    };
    // With Shift the anchor is the end that moves. From 3 to 5, Right with the anchor at 5 grows
    // the range to 6, but with the anchor at 3 it shrinks it to start at 4. Whichever end moved,
    // Right and Down reveal the last cell of the result, Left and Up the first.
    const struct {
        const char* why;
        ArrowKey key;
        SelectionRange before;
        std::int32_t anchor;
        bool extend;
        bool changes;
        std::int32_t first, last, newAnchor, reveal;
    } cases[] = {
        // Ten cells in three columns; seven where said.
        {"Right moves on", ArrowKey::Right, range(3, 3), 3, false, true, 4, 4, 4, 4},
        {"Right on the last cell", ArrowKey::Right, range(9, 9), 9, false, false, 9, 9, 9, 9},
        {"Right from a range", ArrowKey::Right, range(3, 6), 6, false, true, 7, 7, 7, 7},
        {"Left on the first cell", ArrowKey::Left, range(0, 0), 0, false, false, 0, 0, 0, 0},
        {"Left with nothing selected", ArrowKey::Left, {}, -1, false, true, 9, 9, 9, 9},
        {"Right with nothing selected", ArrowKey::Right, {}, -1, true, true, 0, 0, 0, 0},
        {"Shift-Right from one cell", ArrowKey::Right, range(3, 3), 3, true, true, 3, 4, 4, 4},
        {"Shift-Right with the anchor last", ArrowKey::Right, range(3, 5), 5, true, true, 3, 6, 6, 6},
        {"Shift-Right with the anchor first", ArrowKey::Right, range(3, 5), 3, true, true, 4, 5, 4, 5},
        {"Shift-Right without an anchor", ArrowKey::Right, range(3, 5), -1, true, false, 3, 5, -1, 5},
        {"Shift-Left with the anchor last", ArrowKey::Left, range(3, 5), 5, true, true, 3, 4, 4, 3},
        {"Shift-Left with the anchor first", ArrowKey::Left, range(3, 5), 3, true, true, 2, 5, 2, 2},
        {"Shift-Left at cell 0", ArrowKey::Left, range(0, 2), 0, true, false, 0, 2, 0, 0},
        {"Down a row", ArrowKey::Down, range(1, 1), 1, false, true, 4, 4, 4, 4},
        {"Up a row from the first", ArrowKey::Up, range(4, 8), 8, false, true, 1, 1, 1, 1},
        {"Up from the top row", ArrowKey::Up, range(2, 2), 2, false, false, 2, 2, 2, 2},
        {"Shift-Down from one cell", ArrowKey::Down, range(4, 4), 4, true, true, 4, 7, 7, 7},
        {"Shift-Down with the anchor last", ArrowKey::Down, range(1, 4), 4, true, true, 1, 7, 7, 7},
        {"Shift-Down with the anchor first", ArrowKey::Down, range(1, 8), 1, true, true, 4, 8, 4, 8},
        {"Shift-Up with the anchor last", ArrowKey::Up, range(1, 8), 8, true, true, 1, 5, 5, 1},
        {"Shift-Up from one cell", ArrowKey::Up, range(4, 4), 4, true, true, 1, 4, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A move that changes nothing still has to return the old range and a cell to reveal, so
        // those fields are compared in every case.
        const ArrowMove move = MoveByArrow(c.key, c.before, c.anchor, 10, 3, c.extend);
        EXPECT_EQ(move.changes, c.changes);
        EXPECT_EQ(move.first, c.first);
        EXPECT_EQ(move.last, c.last);
        EXPECT_EQ(move.anchor, c.newAnchor);
        EXPECT_EQ(move.reveal, c.reveal);
    }
}

TEST(CellSelection, DownPastTheEndStopsOnTheLastCellOfTheRowBelow) {
    // Seven cells in three columns: 6 is alone on the last row.
    EXPECT_EQ(MoveByArrow(ArrowKey::Down, {4, 4, 1}, 4, 7, 3, false).last, 6);
    EXPECT_FALSE(MoveByArrow(ArrowKey::Down, {6, 6, 1}, 6, 7, 3, false).changes);
    EXPECT_FALSE(MoveByArrow(ArrowKey::Down, {3, 3, 1}, 3, 4, 4, false).changes) << "a single row";
    // With nothing selected Right would pick cell 0, which a sheet without cells does not have.
    EXPECT_FALSE(MoveByArrow(ArrowKey::Right, {}, -1, 0, 3, false).changes) << "no cells";
}

}  // namespace
}  // namespace Orvix
