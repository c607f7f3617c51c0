/*
 * Checks what a sheet makes of its layout text: options, margins, grid, content size and scroll
 * steps, and the colours that reach the screen. Each test builds one sheet in a window and
 * compares its geometry with values worked out by hand. One test then follows a cell sheet through
 * a change of count, a reload and a clearing, where the items, the selection and the grid do not
 * all change at the same step.
 */
#include "panes/sheets/cell_sheet.h"
#include "tests/panes/sheets/sheet_window.h"

namespace Orvix {
namespace {

class SheetBuildingTest : public PaneTest {
protected:
    SheetWindow fWindow;
};

TEST_F(SheetBuildingTest, ASheetTakesItsContentSizeAndKeepsItsOptions) {
    auto& sheet = fWindow.Build<CSheet>(R"(
        CSheet(view_id: 'test/sheet', width: 100, height: 50, view_bounds_width: 300, view_bounds_height: 200,
               view_draw_parts: true);
    )");
    EXPECT_EQ(sheet.GetContentFrame().GetSize(), IntPoint(300, 200));
    EXPECT_TRUE(sheet.IsContextClick());
    EXPECT_EQ(sheet.GetBind(), kBind_Sizeable | kBind_Scrollable | kBind_LimitTopLeft);
    EXPECT_EQ(sheet.GetContextMenu(), nullptr);
    EXPECT_FALSE(sheet.IsEditing());
    // Drawing in parts is dropped and invalidation on activation takes its place, while the
    // unrelated target option passes through.
    EXPECT_EQ(CSheet::AdjustOptions(kView_DrawParts | kView_Target), kView_InvalidOnActivate | kView_Target);
}

TEST_F(SheetBuildingTest, ACellSheetReadsItsLayoutAndFitsItsContentToTheCells) {
    TestSheet& sheet = fWindow.Build(R"(
        TestSheet(view_id: 'test/sheet', width: 200, height: 100, cell_flow_right: true, cell_fill_empty: true,
                  frame_size: 5, frame_size_top: 2, cell_size: 30, cell_size_y: 20, cell_spacing_x: 4,
                  cell_spacing_y: 6, cell_count: 7);
    )");
    EXPECT_EQ(sheet.GetCellOptions(), kCellSheet_FlowRight | kCellSheet_FillEmpty);
    EXPECT_EQ(sheet.GetFrameSizes(), (Insets{5, 2, 5, 5}));
    EXPECT_EQ(sheet.GetSpacing(), IntPoint(4, 6));
    EXPECT_EQ(sheet.GetCellCount(), 7);
    // (100 - 7 + 6) / 26 = 3 rows of 20, and 100 - 78 - 7 + 6 = 21 left over, 7 for each.
    EXPECT_EQ(sheet.GetRows(), 3);
    // The cells run down the columns first, so seven cells in three rows need three columns, the
    // last with one cell.
    EXPECT_EQ(sheet.GetColumns(), 3);
    EXPECT_EQ(sheet.GetCellSize(), IntPoint(30, 27));
    // The width is 5 + 3 * 30 + 2 * 4 + 5 = 108 and the height 2 + 3 * 27 + 2 * 6 + 5 = 100, so
    // the stretched rows fill the sheet exactly.
    EXPECT_EQ(sheet.GetContentFrame(), IntRect(0, 0, 108, 100));
    // Cell 4 is second in the second column: left is 5 + 30 + 4 = 39 and top is 2 + 27 + 6 = 35.
    EXPECT_EQ(sheet.GetCellRect(4), IntRect(39, 35, 69, 62)) << "down the second column";
    EXPECT_EQ(sheet.GetContextCell(), -1);
    EXPECT_EQ(sheet.GetAnchor(), -1);

    const CScrollPane::ScrollSteps steps = sheet.GetScrollSteps();
    EXPECT_EQ(steps.line, IntPoint(30, 27));
    // A page is the sheet's size less one cell, 200 - 30 and 100 - 27, so one cell's length stays
    // in view from page to page.
    EXPECT_EQ(steps.page, IntPoint(170, 73));
}

TEST_F(SheetBuildingTest, ChangingTheCountRelaysTheSheetAndClearingForgetsTheSelection) {
    TestSheet& sheet = fWindow.Build(R"(
        TestSheet(view_id: 'test/sheet', width: 200, height: 100, cell_size: 50, cell_spacing: 10, cell_count: 4);
    )");
    sheet.SelectCell(3, false, false, kSelection_ByUser, Repaint::Now);
    fWindow.fLog.Take();

    // Three columns of 50 fit in 200 with gaps of 10, so nine cells make three rows and 3 * 50 + 2
    // * 10 = 170 each way. The selection survives the new count, but until the reload GetCell can
    // return null for an index within it.
    sheet.SetCellCount(9, 4, Repaint::Now);
    EXPECT_EQ(sheet.GetContentFrame(), IntRect(0, 0, 170, 170));
    EXPECT_EQ(sheet.GetCell(4), nullptr) << "no item for the new cells until they are built";
    EXPECT_EQ(sheet.GetCell(-1), nullptr);
    EXPECT_EQ(sheet.GetSelectedCells(), "3");

    // Reloading builds an item for each of the nine cells and drops the selection.
    sheet.ReloadCells(Repaint::Now);
    EXPECT_EQ(sheet.GetSelectedCells(), "");
    EXPECT_EQ(sheet.IndexOfCell(sheet.GetCell(8)), 8);
    sheet.ClearCells(Repaint::Now);
    EXPECT_EQ(sheet.GetCellCount(), 0);
    EXPECT_FALSE(sheet.IsGridValid());
    EXPECT_TRUE(sheet.GetContentFrame().IsEmpty());
    EXPECT_EQ(fWindow.fLog.Take(), "") << "clearing is the program's own change";
}

TEST_F(SheetBuildingTest, CellsAreDrawnOnTheBackFillWithBlackSpacing) {
    TestSheet& sheet = fWindow.Build(R"(
        TestSheet(view_id: 'test/sheet', width: 200, height: 100, cell_size: 50, cell_spacing: 10, frame_size: 10,
                  cell_count: 5);
    )");
    // The sheet's corner is turned into a screen point, so the pixels below are counted from the
    // top-left of the sheet.
    const IntRect onScreen = IntRect::At(sheet.LocalToGlobalPoint(sheet.GetBounds().GetTopLeft()), {200, 100});
    const std::unique_ptr<Canvas> shot = TakeScreenshot(onScreen);
    shot->KeepForPeople("cell_sheet");

    // With the margin of 10, cell 0 covers 10 to 60 both ways and cell 4 covers 70 to 120. The
    // point at x 150 falls where a sixth cell would be, and there the back fill shows instead of
    // black.
    const struct {
        IntPoint point;
        CColor color;
    } pixels[] = {
        {{30, 30}, kWhite},   // in cell 0
        {{65, 30}, kBlack},   // in the gap after it
        {{5, 30}, kBlack},    // in its spacing over the margin
        {{125, 80}, kBlack},  // beside cell 4, in its spacing
        {{150, 80}, kWhite},  // where no cell is
    };
    for (const auto& pixel : pixels) {
        EXPECT_EQ(shot->At(pixel.point), Canvas::ToRgb(pixel.color)) << pixel.point.x << ", " << pixel.point.y;
    }
}

}  // namespace
}  // namespace Orvix
