/*
 * Drives a tree of rows in a live window with mouse, keys and context menus, and checks which rows
 * are shown, current, hot or under an open menu. The tree's outline is stored in a static before
 * the layout is built, since the sheet makes its top-level rows from it. Rows are looked up by
 * name among the shown ones, so a parent has to be expanded before its children can be found. Row
 * sizes follow from the test rows' own measure, 18 high and 40 plus 8 a letter wide, which the
 * expected numbers rest on.
 */
#include "core/messages/keyboard_message.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/panes/lists/list_window.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/support/held_input.h"

#include <string>

namespace Orvix {
namespace {

// Four collapsed rows end at 4 * 18 = 72, so the point (20, 110) used below lies inside the sheet
// but under its rows.
constexpr char kSheetLayout[] = "TestListSheet(view_id: 'test/list', width: 200, height: 120, view_tabstop: true);";

/// The screen point a little into the row.
IntPoint PointInRow(CListSheet& sheet, CListSheetSlot& slot) {
    // The row must have a rectangle in the sheet, as it is read right after the check.
    const std::optional rect = slot.GetRowRect(sheet);
    EXPECT_TRUE(rect.has_value());
    return sheet.LocalToGlobalPoint({rect->left + 10, (rect->top + rect->bottom) / 2});
}

// Such a message is handed straight to HandleArrowKeys, so that its answer, whether it took the
// key, can be checked.
CKeyboardMessage KeyDown(WORD key, CModifierKeys modifiers = {}) {
    return CKeyboardMessage{kMessage_KeyDown, CKeyInfo{key, 0}, modifiers};
}

constexpr CModifierKeys kCtrl = kModifier_Ctrl | kModifier_Command;

class ListSheetTest : public PaneTest {
protected:
    ~ListSheetTest() override { TestListSheet::sTree.clear(); }

    // The outline has to be in place before the build, because FillRoot reads it from there.
    TestListSheet& BuildSheet(std::vector<RowOutline> tree) {
        TestListSheet::sTree = std::move(tree);
        return fWindow.Build<TestListSheet>(kSheetLayout);
    }

    // Collapsed it shows four rows, fully expanded seven. "d" is a node without children, for the
    // cases where expanding must do nothing.
    TestListSheet& BuildStandardSheet() {
        return BuildSheet({Row("a"), Node("b", {Row("b1"), Node("b2", {Row("b21")})}), Row("c"), Node("d")});
    }

    static void Click(CListSheet& sheet, CListSheetSlot& slot) {
        Perform({MoveTo(PointInRow(sheet, slot)), Press(), Release()});
    }

    // The second press comes without a move in between, on the same point.
    static void DoubleClick(CListSheet& sheet, CListSheetSlot& slot) {
        Perform({MoveTo(PointInRow(sheet, slot)), Press(), Release(), Press(), Release()});
    }

    ListWindow fWindow;
};

TEST_F(ListSheetTest, ThePressedRowBecomesCurrentAndAPressBelowTheRowsClearsIt) {
    TestListSheet& sheet = BuildStandardSheet();
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");
    // One letter gives 40 + 8 = 48 in width, and four rows give 72 in height.
    EXPECT_EQ(sheet.GetContentFrame(), (IntRect{0, 0, 48, 4 * 18})) << "rows of one letter";

    Click(sheet, sheet.Find("a"));
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "a");
    EXPECT_TRUE(sheet.Find("a").IsSelected());
    Click(sheet, sheet.Find("c"));
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "c");
    EXPECT_FALSE(sheet.Find("a").IsSelected());
    EXPECT_TRUE(sheet.Find("c").IsSelected());

    Perform({MoveTo(PointIn(sheet, {20, 110})), Press(), Release()});
    EXPECT_EQ(sheet.GetCurrent(), nullptr);
    EXPECT_FALSE(sheet.Find("c").IsSelected());
}

TEST_F(ListSheetTest, ADoubleClickExpandsAndCollapsesANodeAndDoesNothingMoreToARow) {
    TestListSheet& sheet = BuildStandardSheet();
    // Expanding "b" adds "b1" and "b2" but not "b21", as "b2" is itself still collapsed: 6 rows,
    // 108 high.
    DoubleClick(sheet, sheet.Find("b"));
    EXPECT_EQ(sheet.GetShownRows(), "a b ..b1 ..b2 c d");
    EXPECT_EQ(sheet.GetContentFrame().GetHeight(), 6 * 18);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "b");

    DoubleClick(sheet, sheet.Find("b2"));
    EXPECT_EQ(sheet.GetShownRows(), "a b ..b1 ..b2 ....b21 c d");
    // Collapsing "b" hides "b21" as well, although "b2" was left expanded.
    DoubleClick(sheet, sheet.Find("b"));
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");
    EXPECT_EQ(sheet.GetContentFrame().GetHeight(), 4 * 18);

    DoubleClick(sheet, sheet.Find("a"));
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "a");
    DoubleClick(sheet, sheet.Find("d"));
    EXPECT_EQ(sheet.GetShownRows(), "a b c d") << "a node without children stays collapsed";

    // The second press on another row is a first click there.
    Perform({MoveTo(PointInRow(sheet, sheet.Find("c"))), Press(), Release(), MoveTo(PointInRow(sheet, sheet.Find("b"))),
             Press(), Release()});
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "b");
}

TEST_F(ListSheetTest, UpAndDownWalkTheShownRowsAndStopAtTheEnds) {
    TestListSheet& sheet = BuildStandardSheet();
    // The click is there to make the sheet the target of typed keys; the current row it sets is
    // cleared again.
    Click(sheet, sheet.Find("a"));
    ASSERT_TRUE(sheet.IsTarget());
    sheet.ClearCurrent(Repaint::Now);
    TypeKey(VK_UP);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "d") << "from nothing, Up goes to the last row";
    sheet.ClearCurrent(Repaint::Now);
    TypeKey(VK_DOWN);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "a");
    TypeKey(VK_UP);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "a") << "the root is never current";

    TypeKey(VK_DOWN);
    TypeKey(VK_RIGHT, kModifier_Ctrl);
    EXPECT_EQ(sheet.GetShownRows(), "a b ..b1 ..b2 c d");
    // "d" stands twice because Down on the last row stays there.
    for (const char* expected : {"b1", "b2", "c", "d", "d"}) {
        TypeKey(VK_DOWN);
        EXPECT_EQ(NameOf(sheet.GetCurrent()), expected);
    }
    // From "d" two steps up pass "c" and reach "b2", which is then expanded.
    TypeKey(VK_UP);
    TypeKey(VK_UP);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "b2");
    TypeKey(VK_RIGHT, kModifier_Ctrl);
    TypeKey(VK_DOWN, kModifier_Shift);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "b21") << "with any modifiers";
    // Three steps up from "b21" pass "b2" and "b1" and end on "b", so that Ctrl+Left collapses
    // that node.
    TypeKey(VK_UP);
    TypeKey(VK_UP);
    TypeKey(VK_UP);
    TypeKey(VK_LEFT, kModifier_Ctrl);
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");

    sheet.ClearCurrent(Repaint::Now);
    TypeKey(VK_UP);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "d");
    // "b" must be expanded first, since Find walks the shown rows and would throw for "b2".
    sheet.SetNodeExpanded(*sheet.Find("b").AsNode(), true, Repaint::Now);
    sheet.SetNodeExpanded(*sheet.Find("b2").AsNode(), true, Repaint::Now);
    sheet.ClearCurrent(Repaint::Now);
    // Moving "b" to index 3 makes the order a, c, d, b. Up from nothing must then go down through
    // "b" and "b2" to their last row instead of stopping at the last top-level one.
    sheet.GetRoot().MoveChild(sheet.Find("b"), 3, true, Repaint::Now);
    TypeKey(VK_UP);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "b21") << "the last row in display order, deep down";
}

TEST_F(ListSheetTest, AllChildrenOfANodeExpandAndCollapseAtOnce) {
    TestListSheet& sheet = BuildStandardSheet();
    // This reaches one level down: "b" expands but "b2" below it does not, until the next call
    // names "b" itself.
    sheet.SetChildrenExpanded(sheet.GetRoot(), true, Repaint::Now);
    EXPECT_EQ(sheet.GetShownRows(), "a b ..b1 ..b2 c d") << "d has no children to show";
    EXPECT_EQ(sheet.GetContentFrame().GetHeight(), 6 * 18);
    sheet.SetChildrenExpanded(*sheet.Find("b").AsNode(), true, Repaint::Now);
    EXPECT_EQ(sheet.GetShownRows(), "a b ..b1 ..b2 ....b21 c d");
    sheet.SetChildrenExpanded(sheet.GetRoot(), false, Repaint::Now);
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");
    EXPECT_EQ(sheet.GetContentFrame().GetHeight(), 4 * 18);
}

TEST_F(ListSheetTest, CtrlArrowsTakeTheirKeysEvenWhenNothingHappensAndPlainOnesDoNot) {
    TestListSheet& sheet = BuildStandardSheet();
    // The keys below are passed in directly, so neither a click nor the keyboard target is needed.
    sheet.SetCurrent(&sheet.Find("d"), Repaint::Now);
    // "d" cannot expand, yet the key counts as handled; so does Ctrl+Left on a node already
    // collapsed.
    EXPECT_TRUE(sheet.HandleArrowKeys(KeyDown(VK_RIGHT, kCtrl)));
    EXPECT_FALSE(sheet.Find("d").AsNode()->IsExpanded());
    EXPECT_TRUE(sheet.HandleArrowKeys(KeyDown(VK_LEFT, kCtrl)));
    EXPECT_FALSE(sheet.HandleArrowKeys(KeyDown(VK_RIGHT)));
    // A further modifier beside Ctrl leaves the key to others.
    EXPECT_FALSE(sheet.HandleArrowKeys(KeyDown(VK_RIGHT, kCtrl | kModifier_Shift)));
    EXPECT_FALSE(sheet.HandleArrowKeys(KeyDown(VK_LEFT, kCtrl | kModifier_Alt)));
    sheet.SetCurrent(&sheet.Find("b"), Repaint::Now);
    // "b" could expand, so a plain Right is refused for the missing Ctrl and not for want of
    // children.
    EXPECT_FALSE(sheet.HandleArrowKeys(KeyDown(VK_RIGHT)));
    EXPECT_FALSE(sheet.Find("b").AsNode()->IsExpanded());
}

TEST_F(ListSheetTest, AnEmptyTreeHasNoContentAndNoRowToGoTo) {
    TestListSheet& sheet = BuildSheet({});
    EXPECT_EQ(sheet.GetContentFrame(), (IntRect{}));
    EXPECT_FALSE(sheet.GetRoot().IsExpanded());
    // Even without rows, a press makes the sheet the target, so the arrow keys do reach it and
    // find nowhere to go.
    Perform({MoveTo(PointIn(sheet, {20, 10})), Press(), Release()});
    ASSERT_TRUE(sheet.IsTarget());
    TypeKey(VK_DOWN);
    TypeKey(VK_UP);
    EXPECT_EQ(sheet.GetCurrent(), nullptr);
}

TEST_F(ListSheetTest, ARowWithoutHeightIsNotDrawnButItsChildrenAre) {
    TestListSheet& sheet = BuildSheet({Node("hidden", {Row("x"), Row("y")}), Row("z")});
    auto& hidden = dynamic_cast<TestNode&>(sheet.Find("hidden"));
    hidden.fHeight = 0;
    // Sizes are remembered, so a changed height counts after it is invalidated. The node then adds
    // 0, and x, y and z make 3 * 18 = 54.
    hidden.InvalidateSize();
    sheet.SetNodeExpanded(hidden, true, Repaint::Now);
    EXPECT_EQ(sheet.GetContentFrame().GetHeight(), 3 * 18);
    EXPECT_EQ(sheet.Find("x").GetRowRect(sheet)->top, 0);

    std::int32_t top = -1;
    // The second visible row spans 18 to 36, so a hit at 20 is "y", and its upper edge, 18, is
    // written to the last argument.
    EXPECT_EQ(NameOf(sheet.HitTest(IntPoint{10, 20}, top)), "y");
    EXPECT_EQ(top, 18);
    Click(sheet, sheet.Find("x"));
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "x");
}

TEST_F(ListSheetTest, ReloadingANodeClearsTheCurrentRowOnlyWhenItLiesBelow) {
    TestListSheet& sheet = BuildStandardSheet();
    auto& b = *sheet.Find("b").AsNode();
    sheet.SetNodeExpanded(b, true, Repaint::Now);

    // Reloading replaces the children and keeps the node, so "b" may stay current.
    sheet.SetCurrent(&sheet.Find("b"), Repaint::Now);
    sheet.ReloadNode(b, Repaint::Now);
    EXPECT_EQ(NameOf(sheet.GetCurrent()), "b");

    // "b1" is destroyed by the reload, so the sheet must let go of it even though a new row of
    // that name appears.
    sheet.SetCurrent(&sheet.Find("b1"), Repaint::Now);
    sheet.ReloadNode(b, Repaint::Now);
    EXPECT_EQ(sheet.GetCurrent(), nullptr);
    EXPECT_EQ(sheet.GetShownRows(), "a b ..b1 ..b2 c d");

    sheet.SetCurrent(&sheet.Find("b2"), Repaint::Now);
    // "b2" is made current and hot at once, so that removing it has to clear both; either would
    // otherwise point to a destroyed row.
    Perform({MoveTo(PointInRow(sheet, sheet.Find("b2")))});
    EXPECT_EQ(NameOf(sheet.GetHotSlot()), "b2");
    b.RemoveAllChildren(true, Repaint::Now);
    EXPECT_EQ(sheet.GetCurrent(), nullptr) << "a removed row is forgotten";
    EXPECT_EQ(sheet.GetHotSlot(), nullptr);
    EXPECT_EQ(sheet.GetShownRows(), "a b c d");
}

TEST_F(ListSheetTest, TheHotRowFollowsThePointer) {
    TestListSheet& sheet = BuildStandardSheet();
    Perform({MoveTo(PointInRow(sheet, sheet.Find("a")))});
    EXPECT_EQ(NameOf(sheet.GetHotSlot()), "a");
    Perform({MoveTo(PointInRow(sheet, sheet.Find("c")))});
    EXPECT_EQ(NameOf(sheet.GetHotSlot()), "c");
    Perform({MoveTo(PointIn(sheet, {20, 110}))});
    EXPECT_EQ(sheet.GetHotSlot(), nullptr);
    // The point lies 30 to the left of the sheet.
    Perform({MoveTo(PointInRow(sheet, sheet.Find("a"))), MoveTo(sheet.LocalToGlobalPoint({-30, 10}))});
    EXPECT_EQ(sheet.GetHotSlot(), nullptr) << "leaving the sheet";
}

TEST_F(ListSheetTest, MovingDownALongTreeBringsTheCurrentRowIntoSight) {
    std::vector<RowOutline> tree;
    for (int index = 0; index < 20; ++index) {
        tree.push_back(Row("r" + std::to_string(index)));
    }
    TestListSheet& sheet = BuildSheet(tree);
    sheet.ShowSlot(sheet.Find("r19"), true, true, false, Repaint::Now);
    // Unscrolled, this row would start at 19 * 18 = 342, far below the sheet's 120. The rectangle
    // is taken after scrolling and has to start within the bounds.
    const IntRect row = *sheet.Find("r19").GetRowRect(sheet);
    EXPECT_TRUE(sheet.GetBounds().Contains(row.GetTopLeft()));
    EXPECT_GT(sheet.GetScrollY(), 0);
    // The furthest scroll is the content's 360 less the 120 in view, that is 240.
    EXPECT_EQ(sheet.GetEndPosition(), (IntPoint{0, 20 * 18 - 120}));
}

const CObjID kRemove = RegisterCommandId("test/list/remove");

class ListSheetMenuTest : public ListSheetTest {
protected:
    ListSheetMenuTest() { fMenu.Add<CCommandItem>("Remove", kRemove, kItem_DefaultEnabled); }

    /// Right-clicks at the point and chooses the menu's command, noting the context row while the menu is open.
    void ChooseFromContextMenu(IntPoint point) {
        // The steps that look for a menu window come before the rows are noted and after the
        // command is chosen, as the menu has to be up for the one and gone for the other.
        Perform({MoveTo(point), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN),
                 [] { return FindShownMenuWindow() != nullptr; },
                 [this] {
                     // The context row is set while the menu is open and null afterwards, so it
                     // has to be noted from within the input sequence.
                     fContextMeanwhile = NameOf(fSheet->GetContextSlot());
                     fCurrentMeanwhile = NameOf(fSheet->GetCurrent());
                 },
                 MoveToEntry(fMenu.GetNativeMenu(), 0), Press(), Release(),
                 [] { return FindShownMenuWindow() == nullptr; }});
    }

    CMenu fMenu{CObjID{}, kMenu_NoMessage};
    // A test sets this before ChooseFromContextMenu, whose steps read through it.
    TestListSheet* fSheet = nullptr;
    std::string fContextMeanwhile;
    std::string fCurrentMeanwhile;
};

TEST_F(ListSheetMenuTest, ARowsMenuMakesItCurrentAndSendsTheCommandToItFirst) {
    fSheet = &BuildStandardSheet();
    fSheet->SetContextMenu(&fMenu);
    // The right press has already made "c" current when the menu opens. The row takes the command,
    // so the window logs nothing.
    ChooseFromContextMenu(PointInRow(*fSheet, fSheet->Find("c")));
    EXPECT_EQ(fContextMeanwhile, "c");
    EXPECT_EQ(fCurrentMeanwhile, "c");
    EXPECT_EQ(fSheet->GetContextSlot(), nullptr);
    EXPECT_EQ(fSheet->fJournal.log.Take(), "command:c");
    EXPECT_EQ(fWindow.fLog.Take(), "");

    // There is no context row here, and with a menu set the press leaves "c" current, so the
    // command still goes to it.
    ChooseFromContextMenu(PointIn(*fSheet, {20, 110}));
    EXPECT_EQ(fContextMeanwhile, "");
    EXPECT_EQ(fSheet->fJournal.log.Take(), "command:c") << "the current row still comes before the sheet";

    // With neither a context row nor a current one, the command travels on to the window.
    fSheet->ClearCurrent(Repaint::Now);
    ChooseFromContextMenu(PointIn(*fSheet, {20, 110}));
    EXPECT_EQ(fSheet->fJournal.log.Take(), "");
    EXPECT_EQ(fWindow.fLog.Take(), "window:command");
}

TEST_F(ListSheetMenuTest, ACommandThatRemovesItsOwnRowLeavesNothingBehind) {
    fSheet = &BuildStandardSheet();
    fSheet->SetContextMenu(&fMenu);
    fSheet->SetNodeExpanded(*fSheet->Find("b").AsNode(), true, Repaint::Now);
    // The row removes itself while it is still handling the command, when it is both the context
    // and the current row. The sheet must drop both pointers.
    fSheet->fJournal.removeOnCommand = "b1";

    ChooseFromContextMenu(PointInRow(*fSheet, fSheet->Find("b1")));
    EXPECT_EQ(fContextMeanwhile, "b1");
    EXPECT_EQ(fSheet->fJournal.log.Take(), "command:b1");
    EXPECT_EQ(fSheet->GetContextSlot(), nullptr);
    EXPECT_EQ(fSheet->GetCurrent(), nullptr);
    EXPECT_EQ(fSheet->GetShownRows(), "a b ..b2 c d");
    EXPECT_EQ(fSheet->GetContentFrame().GetHeight(), 5 * 18);
}

TEST_F(ListSheetMenuTest, WithoutAMenuARightPressActsAsAPress) {
    fSheet = &BuildStandardSheet();
    // No menu is set, so the right button picks a row and, below the rows, clears the current one,
    // just as the left does.
    Perform(
        {MoveTo(PointInRow(*fSheet, fSheet->Find("c"))), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN)});
    EXPECT_EQ(NameOf(fSheet->GetCurrent()), "c");
    EXPECT_EQ(FindShownMenuWindow(), nullptr);
    Perform({MoveTo(PointIn(*fSheet, {20, 110})), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN)});
    EXPECT_EQ(fSheet->GetCurrent(), nullptr);
}

TEST_F(ListSheetTest, LooksLikeATree) {
    TestListSheet& sheet = BuildSheet({Row("Sources"), Node("Exposures", {Row("Dark"), Row("Middle"), Row("Bright")}),
                                       Node("Presets", {Row("Natural")}), Row("Curves")});
    sheet.SetNodeExpanded(*sheet.Find("Exposures").AsNode(), true, Repaint::Now);
    Click(sheet, sheet.Find("Middle"));
    for (const bool enabled : {true, false}) {
        sheet.SetEnabled(enabled);
        Settle();
        TakeScreenshot(fWindow)->KeepForPeople(enabled ? "list_sheet" : "list_sheet_disabled");
    }
    EXPECT_EQ(sheet.GetShownRows(), "Sources Exposures ..Dark ..Middle ..Bright Presets Curves");
    // The widest row, "Exposures", needs only 40 + 9 * 8 = 112.
    EXPECT_EQ(sheet.Find("Middle").GetRowRect(sheet)->right, 200) << "rows reach across the sheet";

    // The loop above ends with the sheet disabled, and the click below needs it enabled.
    sheet.Enable();
    // A change of the current row repaints the rows as far as they reach, beyond the widest row's text.
    const Canvas::Rgb selection = Canvas::ToRgb(TheDrawTools()->GetSelectionColor());
    const auto shade = [&](std::string_view name) {
        const std::optional row = sheet.Find(name).GetRowRect(sheet);
        // 180 is past the 112 of the widest text but within the row's 200, so the single pixel
        // taken there shows the row's fill and no letters.
        const IntPoint point = sheet.LocalToGlobalPoint(row->GetTopLeft() + IntPoint{180, 2});
        return TakeScreenshot(IntRect::At(point, {1, 1}))->At({0, 0});
    };
    EXPECT_EQ(shade("Middle"), selection);
    // Both the row left and the row entered have to be repainted out to that pixel.
    Click(sheet, sheet.Find("Dark"));
    EXPECT_EQ(shade("Dark"), selection);
    EXPECT_NE(shade("Middle"), selection);
}

}  // namespace
}  // namespace Orvix
