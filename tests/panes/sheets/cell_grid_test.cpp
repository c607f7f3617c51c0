/*
 * Checks the geometry of CCellGrid, which works from plain values and needs no window. A spec, the
 * bounds and, for strips of variable cells, a list of sizes go into the constructor. The tests
 * then compare the resulting columns, rows and content size, the cell rectangles, and the way back
 * from a point or rectangle to cells. Rectangles are half open: a cell from 0 to 50 does not
 * contain 50.
 */
#include "panes/sheets/cell_grid.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// The frame's insets come in the order left, top, right, bottom.
CellGridSpec Spec(CellOptions options, IntPoint cellSize, IntPoint spacing, std::int32_t count, Insets frame = {}) {
    return {.options = options, .frameSizes = frame, .cellSize = cellSize, .spacing = spacing, .count = count};
}

TEST(CellGrid, LaysOutGridsAndStrips) {
    // Across the flow, as many cells are taken as fit, with a gap between neighbours only: 3 × 50
    // + 2 × 10 = 170 fits in 200, a fourth column would not. Ten cells then need four rows.
    // FillEmpty shares the spare room among the cells, (200 - 20) / 3 = 60. A strip instead takes
    // the whole bounds less the frame, 100 - 4 - 6 = 90. One column remains even when the bounds
    // are narrower than a cell.
    const struct {
        const char* why;
        CellGridSpec spec;
        IntPoint bounds;
        IntPoint grid;  // columns, rows
        IntPoint cellSize;
        IntRect content;
    } cases[] = {
        {"a grid", Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 10), {200, 100}, {3, 4}, {50, 40}, {0, 0, 170, 190}},
        {"filling the spare width",
         Spec(kCellSheet_FillEmpty, {50, 40}, {10, 10}, 10),
         {200, 100},
         {3, 4},
         {60, 40},
         {0, 0, 200, 190}},
        {"flowing right",
         Spec(kCellSheet_FlowRight, {50, 40}, {10, 10}, 10),
         {100, 100},
         {5, 2},
         {50, 40},
         {0, 0, 290, 90}},
        {"filling the spare height",
         Spec(kCellSheet_FlowRight | kCellSheet_FillEmpty, {50, 40}, {10, 10}, 10),
         {100, 100},
         {5, 2},
         {50, 45},
         {0, 0, 290, 100}},
        {"a row",
         Spec(kCellSheet_FlowRight | kCellSheet_OneDimension, {30, 20}, {0, 0}, 5, Insets::Uniform(10)),
         {100, 100},
         {5, 1},
         {30, 80},
         {0, 0, 170, 100}},
        {"a column as wide as the bounds",
         Spec(kCellSheet_OneDimension, {30, 20}, {0, 5}, 3, {4, 0, 6, 0}),
         {100, 100},
         {1, 3},
         {90, 20},
         {0, 0, 100, 70}},
        {"narrower than a cell",
         Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 3),
         {20, 100},
         {1, 3},
         {50, 40},
         {0, 0, 50, 140}},
        {"no cells", Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 0), {200, 100}, {3, 0}, {50, 40}, {}},
        {"no size", Spec(kCellSheet_NoOptions, {0, 40}, {10, 10}, 4), {200, 100}, {0, 0}, {0, 40}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CCellGrid grid{c.spec, c.bounds};
        EXPECT_EQ(IntPoint(grid.GetColumns(), grid.GetRows()), c.grid);
        EXPECT_EQ(grid.GetCellSize(), c.cellSize);
        EXPECT_EQ(grid.GetContentRect(), c.content);
        // No cells or a cell side of zero leaves the content empty, and an empty grid is not
        // valid.
        EXPECT_EQ(grid.IsValid(), !c.content.IsEmpty());
    }
}

TEST(CellGrid, PlacesCellsAfterTheMarginsAndTheirNeighbours) {
    const CCellGrid grid{Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 10, {5, 6, 0, 0}), {200, 100}};
    EXPECT_EQ(grid.GetCellRect(0), IntRect(5, 6, 55, 46));
    // Index 4 is column 1 of row 1, at 5 + 60 across and 6 + 50 down.
    EXPECT_EQ(grid.GetCellRect(4), IntRect(65, 56, 115, 96)) << "the second column of the second row";
    // The spacing is added in full on all four sides, so the rectangles of neighbours overlap in
    // the gap.
    EXPECT_EQ(grid.GetCellRectWithSpacing({1, 1}), IntRect(55, 46, 125, 106));
    // Cells are numbered along the rows here: 2 × 3 + 1 = 7.
    EXPECT_EQ(grid.IndexToColRow(7), IntPoint(1, 2));
    EXPECT_EQ(grid.ColRowToIndex({1, 2}), 7);

    // Only the widths in the list count. The height is that of the bounds less the frame, 40 - 4 =
    // 36, and each cell starts 4 after the one before: 2 + 10 + 4 = 16, then 16 + 30 + 4 = 50.
    const CCellGrid strip{Spec(kCellSheet_FlowRight | kCellSheet_OneDimension | kCellSheet_SizeVariable, {10, 20},
                               {4, 0}, 3, Insets::Uniform(2)),
                          {300, 40},
                          {{10, 0}, {30, 0}, {20, 0}}};
    EXPECT_EQ(strip.GetCellRect(0, 0), IntRect(2, 2, 12, 38));
    EXPECT_EQ(strip.GetCellRect(2, 0), IntRect(50, 2, 70, 38));
    EXPECT_EQ(strip.GetContentRect(), IntRect(0, 0, 72, 40));
}

TEST(CellGrid, AGapBelongsHalfToEachNeighbour) {
    // Cells at 0-50, 60-110 and 120-170 across, 0-40 and 50-90 down.
    const CCellGrid grid{Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 5), {200, 100}};
    // The gap from 50 to 60 is split at 55. Outside the grid a whole gap still belongs to the edge
    // cell, so -10 and 175 hit, while -11 and 180 miss. Five cells leave the last place of the
    // second row empty, so (169, 45) finds nothing although (169, 44) is cell 2.
    const struct {
        IntPoint point;
        std::optional<std::int32_t> cell;
    } uniform[] = {{{0, 0}, 0},     {{54, 0}, 0},    {{55, 0}, 1},  {{169, 44}, 2}, {{60, 89}, 4}, {{175, 0}, 2},
                   {{169, 45}, {}}, {{130, 60}, {}}, {{-10, 0}, 0}, {{-11, 0}, {}}, {{180, 0}, {}}};
    for (const auto& c : uniform) {
        EXPECT_EQ(grid.HitTest(c.point), c.cell) << c.point.x << ", " << c.point.y;
    }

    // Cells at 2-12, 16-46 and 50-70 along the strip, with gaps of 4. A whole gap after each cell would take 14 to 19
    // from the second.
    const CCellGrid strip{Spec(kCellSheet_FlowRight | kCellSheet_OneDimension | kCellSheet_SizeVariable, {10, 20},
                               {4, 0}, 3, Insets::Uniform(2)),
                          {300, 40},
                          {{10, 0}, {30, 0}, {20, 0}}};
    // The gaps are split at 14 and 48. Unlike the uniform grid, the strip takes in nothing beyond
    // its outer cells: 1 and 70 miss.
    const struct {
        IntPoint point;
        std::optional<std::int32_t> cell;
    } variable[] = {{{2, 10}, 0},  {{13, 10}, 0}, {{14, 10}, 1}, {{16, 10}, 1},  {{47, 10}, 1},
                    {{48, 10}, 2}, {{69, 10}, 2}, {{1, 10}, {}}, {{70, 10}, {}}, {{30, 38}, {}}};
    for (const auto& c : variable) {
        EXPECT_EQ(strip.HitTest(c.point), c.cell) << c.point.x << ", " << c.point.y;
    }

    EXPECT_EQ(CCellGrid(Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 0), {200, 100}).HitTest({1, 1}), std::nullopt);
}

TEST(CellGrid, FindsTheCellsThatARectangleMeets) {
    const CCellGrid grid{Spec(kCellSheet_NoOptions, {50, 40}, {10, 10}, 10), {200, 100}};
    using Range = CCellGrid::CellRange;
    // A range holds the first column and row, then the last ones, both included. It covers places,
    // not cells: with ten cells the last row has just one, yet the range reaches column 2 of row
    // 3, which would be index 11.
    EXPECT_EQ(grid.GetCellRange({0, 0, 170, 190}), (Range{0, 0, 2, 3}));
    // A rectangle inside a gap meets the cells on both sides of it, unlike a point, which gets
    // one.
    EXPECT_EQ(grid.GetCellRange({52, 45, 53, 46}), (Range{0, 0, 1, 1})) << "in a crossing of gaps";
    // Touching a gap's edge is not enough: exactly the area of a cell gives that cell alone.
    EXPECT_EQ(grid.GetCellRange({60, 50, 110, 90}), (Range{1, 1, 1, 1}));
    // The gap after the last column ends at 170 + 10 = 180, and the one after the last row at 190
    // + 10 = 200, so both rectangles start just past the grid.
    EXPECT_EQ(grid.GetCellRange({180, 0, 190, 10}), std::nullopt);
    EXPECT_EQ(grid.GetCellRange({0, 200, 10, 210}), std::nullopt);

    // The cells lie at 0-10, 14-44 and 48-68 down, so 80 to 90 is past the end.
    const CCellGrid strip{Spec(kCellSheet_OneDimension | kCellSheet_SizeVariable, {20, 10}, {0, 4}, 3),
                          {40, 300},
                          {{0, 10}, {0, 30}, {0, 20}}};
    EXPECT_EQ(strip.GetCellRange({0, 0, 40, 300}), (Range{0, 0, 0, 2}));
    EXPECT_EQ(strip.GetCellRange({0, 20, 40, 30}), (Range{0, 1, 0, 1}));
    EXPECT_EQ(strip.GetCellRange({0, 11, 40, 12}), (Range{0, 0, 0, 1})) << "in the gap";
    EXPECT_EQ(strip.GetCellRange({0, 80, 40, 90}), std::nullopt);
}

}  // namespace
}  // namespace Orvix
