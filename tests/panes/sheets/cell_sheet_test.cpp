/*
 * Drives cell sheets in a real window with mouse and keyboard input and checks what ends up
 * selected, hot, scrolled or edited. Each test builds a sheet from layout text, performs a list of
 * input steps and then reads the sheet. Two logs take part: the window's holds the sheet's reports
 * of a changed selection and commands that reached the window, the sheet's own holds repeated
 * clicks and commands its cells took. Take empties a log, so tests call it after their setup to
 * leave only what the next steps cause.
 */
#include "controls/fields/edit_string.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/sheets/sheet_window.h"

#include "tests/support/held_input.h"

#include <vector>

namespace Orvix {
namespace {

/// Ten cells of 50 by 30, 10 apart, in three columns of a sheet 200 by 100: four rows, the last one out of sight.
constexpr char kGridLayout[] = R"(
    TestSheet(view_id: 'test/sheet', width: 200, height: 100, view_tabstop: true,
              cell_size_x: 50, cell_size_y: 30, cell_spacing: 10, cell_count: 10%s);
)";

// The options go straight after "cell_count: 10", so text that is not empty must begin with a
// comma, as in ", cell_multi_select: true". Without options the placeholder is simply removed.
std::string GridLayout(std::string_view options = {}) {
    std::string layout = kGridLayout;
    layout.replace(layout.find("%s"), 2, options);
    return layout;
}

/// Clicks the cell, holding the keys.
void ClickCell(const CCellSheet& sheet, std::int32_t index, std::vector<WORD> keys = {}) {
    // The step runs only after send has returned, so it captures the stroke and the keys by value;
    // a reference to the stroke would dangle.
    const auto send = [keys](Stroke stroke) {
        return [keys, stroke] {
            for (const WORD key : keys) {
                SendKey(key, stroke);
            }
        };
    };
    // The keys go down before the press and come up after the release, so they are held for the
    // whole click and do not carry over into the next one. The target point is worked out before
    // the first step runs, with the scroll position of that moment.
    Perform({MoveTo(PointInCell(sheet, index)), send(Stroke::Down), Press(), Release(), send(Stroke::Up)});
}

class CellSheetTest : public PaneTest {
protected:
    // GoogleTest makes a new fixture for each test, so every test starts with its own window and
    // an empty log.
    SheetWindow fWindow;
};

TEST_F(CellSheetTest, ClicksSelectExtendAndToggleAndReportEachChange) {
    TestSheet& sheet = fWindow.Build(GridLayout(", cell_multi_select: true"));
    ASSERT_EQ(sheet.GetColumns(), 3);

    ClickCell(sheet, 3);
    ClickCell(sheet, 6, {VK_SHIFT});
    EXPECT_EQ(sheet.GetSelectedCells(), "3 4 5 6");
    ClickCell(sheet, 1, {VK_SHIFT});
    EXPECT_EQ(sheet.GetSelectedCells(), "1 2 3 4 5 6") << "from the click to the last selected";
    EXPECT_EQ(fWindow.fLog.Take(), "sheet:2 sheet:2 sheet:2");

    // Cell 4 was selected, so Ctrl takes it away and clears the anchor. The next click, with Ctrl
    // and Shift, therefore has no range to add and toggles cell 8 alone.
    ClickCell(sheet, 4, {VK_CONTROL});
    EXPECT_EQ(sheet.GetSelectedCells(), "1 2 3 5 6");
    EXPECT_EQ(sheet.GetAnchor(), -1);
    ClickCell(sheet, 8, {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(sheet.GetSelectedCells(), "1 2 3 5 6 8") << "without an anchor only the cell toggles";
    ClickCell(sheet, 7);
    EXPECT_EQ(sheet.GetSelectedCells(), "7");
    EXPECT_EQ(fWindow.fLog.Take(), "sheet:2 sheet:2 sheet:2");
    // Cell 7 is already the whole selection, so even a change marked as the user's stays silent.
    sheet.SelectCell(7, false, false, kSelection_ByUser, Repaint::Now);
    EXPECT_EQ(fWindow.fLog.Take(), "") << "no report when nothing changed";
}

// Without multiple selection both modifiers are ignored and the second click replaces the first.
// With contiguous selection Shift still extends from 2 to 5, but Ctrl, which could leave gaps,
// acts as a plain click.
TEST_F(CellSheetTest, TheOptionsDecideWhatModifiersDo) {
    const struct {
        const char* options;
        WORD key;
        const char* selected;
    } cases[] = {
        {"", VK_SHIFT, "5"},
        {"", VK_CONTROL, "5"},
        {", cell_multi_select: true, cell_contiguous_select: true", VK_CONTROL, "5"},
        {", cell_multi_select: true, cell_contiguous_select: true", VK_SHIFT, "2 3 4 5"},
        {", cell_multi_select: true", VK_CONTROL, "2 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.options} + " " + std::to_string(c.key));
        TestSheet& sheet = fWindow.Build(GridLayout(c.options));
        ClickCell(sheet, 2);
        ClickCell(sheet, 5, {c.key});
        EXPECT_EQ(sheet.GetSelectedCells(), c.selected);
        // Each case builds a sheet with the same view id, and Build finds its result by that id,
        // so the old sheet must go before the next is built.
        fWindow.DeleteChild(sheet);
    }
}

TEST_F(CellSheetTest, APressOutsideTheCellsDeselectsOnlyWhenAsked) {
    for (const bool deselect : {false, true}) {
        SCOPED_TRACE(deselect);
        TestSheet& sheet = fWindow.Build(GridLayout(deselect ? ", cell_deselect_outside: true" : ""));
        ClickCell(sheet, 1);
        fWindow.fLog.Take();
        // Three columns of 50 with gaps of 10 end at x 170, so x 190 lies inside the sheet but
        // beside the cells.
        Perform({MoveTo(PointIn(sheet, {190, 10})), Press(), Release()});
        EXPECT_EQ(sheet.GetSelectedCells(), deselect ? "" : "1");
        EXPECT_EQ(fWindow.fLog.Take(), deselect ? "sheet:2" : "");
        fWindow.DeleteChild(sheet);
    }
}

TEST_F(CellSheetTest, TheProgramsOwnChangesAreNotReported) {
    TestSheet& sheet = fWindow.Build(GridLayout(", cell_multi_select: true"));
    sheet.SelectAll(kSelection_Unreported, Repaint::Now);
    EXPECT_EQ(sheet.GetSelectedCells(), "0 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(sheet.GetAnchor(), 9);
    sheet.SelectNone(kSelection_Unreported, Repaint::Now);
    EXPECT_EQ(fWindow.fLog.Take(), "");
    // SelectRange takes no argument for the kind of change, and it does report.
    sheet.SelectRange(2, 4, Repaint::Now);
    EXPECT_EQ(fWindow.fLog.Take(), "sheet:2");
    sheet.SelectCell(20, false, false, kSelection_ByUser, Repaint::Now);
    EXPECT_EQ(sheet.GetSelectedCells(), "2 3 4") << "no such cell";
}

TEST_F(CellSheetTest, AVariableStripHitsTheCellThatIsClicked) {
    // The cells read their widths while the sheet is built, so the list has to be filled before
    // Build. It is static and would shape the sheets of later tests, so it is cleared before the
    // first assertion that could leave the test early.
    TestSheet::sWidths = {20, 60, 40};
    TestSheet& sheet = fWindow.Build(R"(
        TestSheet(view_id: 'test/sheet', width: 280, height: 40, cell_size: 10, cell_spacing_x: 10,
                  cell_options: 7, cell_count: 3);
    )");
    TestSheet::sWidths.clear();
    ASSERT_EQ(sheet.GetCellRect(1), IntRect(30, 0, 90, 40));

    // The cells lie at 0 to 20, 30 to 90 and 100 to 140. A click in a gap goes to the nearer cell,
    // with the middle counted to the right: the gap from 20 to 30 divides at 25, so 24 hits cell 0
    // and 25 hits cell 1.
    const struct {
        std::int32_t x;
        const char* selected;
    } cases[] = {{31, "1"}, {24, "0"}, {25, "1"}, {94, "1"}, {95, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Perform({MoveTo(PointIn(sheet, {c.x, 20})), Press(), Release()});
        EXPECT_EQ(sheet.GetSelectedCells(), c.selected);
    }
}

TEST_F(CellSheetTest, ArrowsHomeAndEndMoveTheSelectionAndRevealIt) {
    TestSheet& sheet = fWindow.Build(GridLayout(", cell_multi_select: true"));
    ClickCell(sheet, 0);
    ASSERT_TRUE(sheet.IsTarget());

    // The steps build on one another, so their order matters. Down from 7 would reach 10, past the
    // end, and stops on 9 because there is a row below; from 9 there is none. With Shift, Right
    // and Down grow the range from 0 to 4, and Left then draws its moving end back to 3.
    const struct {
        WORD key;
        bool shift;
        const char* selected;
    } steps[] = {
        {VK_RIGHT, false, "1"},  {VK_DOWN, false, "4"},        {VK_DOWN, false, "7"},
        {VK_DOWN, false, "9"},  // the last cell, on the row below
        {VK_DOWN, false, "9"},   {VK_RIGHT, false, "9"},       {VK_HOME, false, "0"},
        {VK_RIGHT, true, "0 1"}, {VK_DOWN, true, "0 1 2 3 4"}, {VK_LEFT, true, "0 1 2 3"},
        {VK_END, false, "9"},    {VK_UP, false, "6"},          {VK_LEFT, false, "5"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.key) + (step.shift ? " with Shift" : ""));
        TypeKey(step.key, step.shift ? kModifier_Shift : CModifierKeys{});
        EXPECT_EQ(sheet.GetSelectedCells(), step.selected);
    }
    // Cell 5 is in the second row, from y 40 to 70, with its middle at 55. Centring it in a height
    // of 100 puts the scroll at 55 - 50 = 5.
    EXPECT_EQ(sheet.GetScrollY(), 5) << "cell 5, half hidden above, centred";

    TypeKey(VK_END);
    // Four rows of 30 with three gaps of 10 are 150 high, which leaves 150 - 100 = 50 to scroll.
    // Centring the last row would need 85, so the scroll stops at that limit.
    EXPECT_EQ(sheet.GetScrollY(), 50) << "the last row shown";
    EXPECT_EQ(sheet.GetScrollRangeY(), 50);
}

TEST_F(CellSheetTest, ARepeatedClickCountsOnlyOnTheSameCell) {
    TestSheet& sheet = fWindow.Build(GridLayout());
    Perform({MoveTo(PointInCell(sheet, 4)), Clicks(2)});
    EXPECT_EQ(sheet.fLog.Take(), "click:4:2");

    // The two presses follow each other quickly but land on different cells, so the second selects
    // as a first click and nothing is logged.
    Perform({MoveTo(PointInCell(sheet, 1)), Press(), Release(), MoveTo(PointInCell(sheet, 2)), Press(), Release()});
    EXPECT_EQ(sheet.fLog.Take(), "");
    EXPECT_EQ(sheet.GetSelectedCells(), "2");
}

TEST_F(CellSheetTest, TheHotCellFollowsThePointer) {
    TestSheet& sheet = fWindow.Build(GridLayout());
    Perform({MoveTo(PointInCell(sheet, 4)), AwaitDisplay()});
    EXPECT_EQ(sheet.GetHotCell(), 4);
    Perform({MoveTo(PointInCell(sheet, 2)), AwaitDisplay()});
    EXPECT_EQ(sheet.GetHotCell(), 2);
    Perform({MoveTo(PointIn(sheet, {190, 10})), AwaitDisplay()});
    EXPECT_EQ(sheet.GetHotCell(), -1);
    // The pointer returns to cell 0 first so that there is a hot cell to lose; the check before
    // already left it at -1.
    Perform(
        {MoveTo(PointInCell(sheet, 0)), AwaitDisplay(), MoveTo(sheet.LocalToGlobalPoint({-20, -20})), AwaitDisplay()});
    EXPECT_EQ(sheet.GetHotCell(), -1) << "left the sheet";
}

TEST_F(CellSheetTest, ReturnEndsAnEditInPlace) {
    TestSheet& sheet = fWindow.Build(GridLayout(", cell_multi_select: true"));
    ClickCell(sheet, 1);
    const IntRect cell = sheet.GetCellRect(2);
    CEditString& field = sheet.BeginEdit(cell, CFont{}, "old", kAlign_Default, true);
    Settle();
    // The field is one pixel wider than the cell at the left and right and one lower at the
    // bottom, but not higher at the top: a cell at 120, 0, 170, 30 gives 119, 0, 171, 31.
    EXPECT_EQ(field.GetFrame(), IntRect(cell.left - 1, cell.top, cell.right + 1, cell.bottom + 1));
    ASSERT_TRUE(sheet.IsEditing());
    ASSERT_TRUE(field.IsTarget());

    Perform({TypeText(L"new"), AwaitDisplay()});
    EXPECT_EQ(field.GetText(), CStr{"new"});
    // Had the sheet received this key, the selection would have moved from 1 to 0.
    TypeKey(VK_LEFT);
    EXPECT_EQ(sheet.GetSelectedCells(), "1") << "the arrows are the field's while it edits";

    TypeKey(VK_RETURN);
    // The field is still read after the edit has ended, so ending an edit must hide it and give up
    // the keyboard without destroying it. Its text stays available too.
    EXPECT_FALSE(sheet.IsEditing());
    EXPECT_FALSE(field.IsVisible());
    EXPECT_FALSE(field.IsTarget());
    EXPECT_EQ(field.GetText(), CStr{"new"});

    TypeKey(VK_RIGHT);
    EXPECT_EQ(sheet.GetSelectedCells(), "2") << "the keys are the sheet's again";
}

TEST_F(CellSheetTest, AnEditAtTheEdgeStaysInsideAndEndsWhenTheSheetScrollsChangesOrGoesInactive) {
    TestSheet& sheet = fWindow.Build(GridLayout());
    const IntRect bounds = sheet.GetBounds();
    // The rectangle asked for runs 30 past the right edge and 5 past the bottom, and both are cut
    // back to the bounds.
    CEditString& field = sheet.BeginEdit({bounds.left, bounds.bottom - 20, bounds.right + 30, bounds.bottom + 5},
                                         CFont{}, "text", kAlign_Default, false);
    EXPECT_EQ(field.GetFrame(), IntRect(bounds.left, bounds.bottom - 20, bounds.right, bounds.bottom));
    EXPECT_TRUE(sheet.IsEditing());

    sheet.ScrollTo({0, 30}, ScrollNotice::Notify);
    EXPECT_FALSE(sheet.IsEditing());

    // A new edit replaces the old field, so the earlier reference must not be used from here on.
    CEditString& again = sheet.BeginEdit(sheet.GetCellRect(0), CFont{}, "again", kAlign_Default, false);
    EXPECT_EQ(sheet.CountChildren(), 1u) << "the old field is replaced";
    EXPECT_EQ(again.GetText(), CStr{"again"});
    fWindow.SetSize({250, 200});
    EXPECT_FALSE(sheet.IsEditing()) << "the frame changed";

    sheet.BeginEdit(sheet.GetCellRect(1), CFont{}, "once more", kAlign_Default, true);
    // The second window takes the activation when it is made and keeps it until the test ends, as
    // it is a named object.
    const TestWindow other;
    EXPECT_FALSE(sheet.IsEditing()) << "the window went inactive";
}

const CObjID kRename = RegisterCommandId("test/sheet/rename");

class CellSheetMenuTest : public CellSheetTest {
protected:
    CellSheetMenuTest() { fMenu.Add<CCommandItem>("Rename", kRename, kItem_DefaultEnabled); }

    /// Right-clicks at the point and chooses the menu's command, noting the context cell while the menu is open.
    void ChooseFromContextMenu(IntPoint point) {
        // The context cell is set only while the menu is open, so it has to be read between the
        // menu's appearance and the choice of its entry. The last step holds the test back until
        // the menu is gone, so that the checks after it see the finished command. fSheet must be
        // set before this is called.
        Perform({MoveTo(point), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN),
                 [] { return FindShownMenuWindow() != nullptr; },
                 [this] { fContextCellMeanwhile = fSheet->GetContextCell(); }, MoveToEntry(fMenu.GetNativeMenu(), 0),
                 Press(), Release(), [] { return FindShownMenuWindow() == nullptr; }});
    }

    CMenu fMenu{CObjID{}, kMenu_NoMessage};
    TestSheet* fSheet = nullptr;
    // -1 already means no context cell, so -2 shows that the value was never noted.
    std::int32_t fContextCellMeanwhile = -2;
};

// TestCell asks to be selected before its menu opens, so the right click moves the selection from
// 1 to 5 with one report. The cell then accepts the command, which is why the window's log shows
// no "window:command".
TEST_F(CellSheetMenuTest, ACellsContextMenuSelectsItAndSendsItsCommandToItFirst) {
    fSheet = &fWindow.Build(GridLayout(", cell_multi_select: true"));
    fSheet->SetContextMenu(&fMenu);
    ClickCell(*fSheet, 1);
    fWindow.fLog.Take();

    ChooseFromContextMenu(PointInCell(*fSheet, 5));
    EXPECT_EQ(fContextCellMeanwhile, 5);
    EXPECT_EQ(fSheet->GetContextCell(), -1);
    EXPECT_EQ(fSheet->GetSelectedCells(), "5");
    EXPECT_EQ(fSheet->fLog.Take(), "command:5");
    EXPECT_EQ(fWindow.fLog.Take(), "sheet:2");
}

// No cell is involved, so the command passes the sheet and reaches the window. Opening a menu
// takes precedence over deselecting, and the selection stays although the layout asks for presses
// outside to clear it.
TEST_F(CellSheetMenuTest, OutsideTheCellsTheMenuIsTheSheets) {
    fSheet = &fWindow.Build(GridLayout(", cell_deselect_outside: true"));
    fSheet->SetContextMenu(&fMenu);
    ClickCell(*fSheet, 1);
    fWindow.fLog.Take();

    ChooseFromContextMenu(PointIn(*fSheet, {190, 10}));
    EXPECT_EQ(fContextCellMeanwhile, -1);
    EXPECT_EQ(fSheet->fLog.Take(), "");
    EXPECT_EQ(fWindow.fLog.Take(), "window:command");
    EXPECT_EQ(fSheet->GetSelectedCells(), "1") << "the menu opened instead";
}

// No menu is set on this sheet, so the right button selects a cell and, beside the cells,
// deselects just as the left one does.
TEST_F(CellSheetMenuTest, WithoutAMenuARightClickActsAsAPress) {
    fSheet = &fWindow.Build(GridLayout(", cell_deselect_outside: true"));
    Perform({MoveTo(PointInCell(*fSheet, 4)), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN)});
    EXPECT_EQ(fSheet->GetSelectedCells(), "4");
    Perform({MoveTo(PointIn(*fSheet, {190, 10})), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN)});
    EXPECT_EQ(fSheet->GetSelectedCells(), "");
}

}  // namespace
}  // namespace Orvix
