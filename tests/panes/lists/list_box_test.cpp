/*
 * Runs a list box inside a live test window and checks its items, row layout, selection and
 * reported changes. The names go into a static array first, and building the layout fills the list
 * from it; after that the tests act through the list's own calls or through real mouse and key
 * input. Positions count from 1, with 0 for "none", while indexes and cells count from 0. The
 * window's log shows which changes were reported, and taking it empties it for the next check.
 */
#include "tests/panes/lists/list_window.h"
#include "tests/support/held_input.h"

#include <string>
#include <vector>

namespace Orvix {
namespace {

std::string ListLayout(std::string_view options = {}) {
    return "TestListBox(view_id: 'test/list', width: 200, height: 100, view_tabstop: true" + std::string{options} +
           ");";
}

/// The screen point in the middle of the row at that position.
IntPoint PointInRow(const CListBox& list, std::uint32_t position) {
    // Cells count from 0, so position 3 is cell 2; the position must be at least 1.
    const IntRect cell = list.GetCellRect(static_cast<std::int32_t>(position - 1));
    return list.LocalToGlobalPoint({(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
}

void ClickRow(const CListBox& list, std::uint32_t position, std::vector<WORD> keys = {}) {
    // The returned step keeps its own copy of the keys, because it runs later, inside Perform.
    const auto send = [keys](Stroke stroke) {
        return [keys, stroke] {
            for (const WORD key : keys) {
                SendKey(key, stroke);
            }
        };
    };
    // The keys go down before the press and come up after the release, so the click sees them held
    // and the next one does not. Without keys both steps do nothing.
    Perform({MoveTo(PointInRow(list, position)), send(Stroke::Down), Press(), Release(), send(Stroke::Up)});
}

/// The selected positions.
std::string Selected(const CListBox& list) {
    std::string positions;
    for (std::uint32_t position = 1; position <= list.GetItemCount(); ++position) {
        if (list.GetItemByPosition(position)->IsSelected()) {
            positions += (positions.empty() ? "" : " ") + std::to_string(position);
        }
    }
    return positions;
}

class ListBoxTest : public PaneTest {
protected:
    // The names are static and outlive the fixture; without this the next test would start with
    // them.
    ~ListBoxTest() override { TestListBox::sNames.clear(); }

    // The names must be stored before the build, which makes the items from them. The list is
    // found again by its id, so an earlier list with that id has to be deleted before a second
    // build.
    TestListBox& BuildList(std::vector<std::string> names, std::string_view options = {}) {
        TestListBox::sNames = std::move(names);
        return fWindow.Build<TestListBox>(ListLayout(options));
    }

    ListWindow fWindow;
};

// With three items, inserting at 0 acts like 1, and 99 acts like 4, the place after the last.
// Removing at 0 takes the first item and at 99 the last.
TEST_F(ListBoxTest, PositionsOutOfRangeAreClampedWhenItemsGoInOrOut) {
    const struct {
        const char* why;
        bool insert;
        std::uint32_t position;
        const char* names;
    } cases[] = {
        {"insert at 0", true, 0, "x a b c"},        {"insert at 1", true, 1, "x a b c"},
        {"insert at 2", true, 2, "a x b c"},        {"insert after the last", true, 4, "a b c x"},
        {"insert far beyond", true, 99, "a b c x"}, {"remove at 0", false, 0, "b c"},
        {"remove at 2", false, 2, "a c"},           {"remove far beyond", false, 99, "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestListBox& list = BuildList({"a", "b", "c"});
        if (c.insert) {
            list.InsertItem(std::make_unique<TextItem>(list, "x"), c.position, true, Repaint::Now);
        } else {
            list.RemoveItem(c.position, true, Repaint::Now);
        }
        EXPECT_EQ(list.GetNames(), c.names);
        EXPECT_EQ(list.GetCellCount(), static_cast<std::int32_t>(list.GetItemCount())) << "a row for each item";
        // The next pass builds a list with the same id, so this one has to go first.
        fWindow.DeleteChild(list);
    }

    TestListBox& list = BuildList({});
    // Removing from an empty list and appending null both leave the count at 0.
    list.RemoveItem(1, true, Repaint::Now);
    list.AppendItem(nullptr, true, Repaint::Now);
    EXPECT_EQ(list.GetItemCount(), 0U);
    // With false the items are stored but not laid out: two items, yet no cells until
    // RelayoutItems.
    list.AppendItem(std::make_unique<TextItem>(list, "b"), false, Repaint::Now);
    list.PrependItem(std::make_unique<TextItem>(list, "a"), false, Repaint::Now);
    EXPECT_EQ(list.GetNames(), "a b");
    EXPECT_EQ(list.GetCellCount(), 0) << "no rows until the items are laid out";
    list.RelayoutItems(Repaint::Now);
    EXPECT_EQ(list.GetCellCount(), 2);
}

TEST_F(ListBoxTest, LookupsAnswerNullOrZeroForWhatTheListDoesNotHold) {
    TestListBox& list = BuildList({"a", "b"});
    // This item is kept in the list but is no CListBoxItem, so GetItem(2) gives null although the
    // item counts, and GetNames writes "-" for it.
    list.AppendItem(std::make_unique<CCellSheetItem>(list), true, Repaint::Now);
    CListBoxItem* first = list.GetItem(0);
    ASSERT_NE(first, nullptr);
    // Made for this list but never inserted.
    const TextItem stranger{list, "z"};

    EXPECT_EQ(list.GetItemByPosition(1), first);
    EXPECT_EQ(list.GetItemByPosition(0), nullptr);
    EXPECT_EQ(list.GetItem(2), nullptr) << "an item of another kind";
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetNames(), "a b -");
    EXPECT_EQ(list.IndexOfItem(first), 0U);
    // Index 0 means both "the first" and "not here". PositionOfItem tells them apart: 1 for the
    // first item, 0 for the stranger.
    EXPECT_EQ(list.IndexOfItem(&stranger), 0U);
    EXPECT_EQ(list.IndexOfItem(list.GetItem(1)), 1U);
    EXPECT_EQ(list.PositionOfItem(first), 1U);
    EXPECT_EQ(list.PositionOfItem(&stranger), 0U);
}

TEST_F(ListBoxTest, RowsAreAsHighAsTheControlFontsLineAndAsWideAsTheWidestItem) {
    TestListBox& list = BuildList({"a", "b", "c"});

    TEXTMETRICW metrics{};
    const HDC dc = ::GetDC(nullptr);
    // The metrics belong to the font selected into the device context; the old font is put back
    // before the context is released.
    const HGDIOBJ old = ::SelectObject(dc, list.GetControlFont().GetHandle());
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    // The expected row height is the font's full line, external leading included, plus 2.
    const std::int32_t line = metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading + 2;

    EXPECT_EQ(list.GetCellSize().y, line);
    EXPECT_EQ(list.GetCellRect(2).top, 2 * line);
    EXPECT_EQ(list.GetCellSize().x, 200) << "narrow items are widened to the list";
    EXPECT_EQ(list.GetContentFrame().GetHeight(), 3 * line);

    // One item of 340 widens the cells beyond the list's 200; the others ask for 60.
    list.AppendItem(std::make_unique<TextItem>(list, "wide", 340), true, Repaint::Now);
    EXPECT_EQ(list.GetCellSize().x, 340);
    list.RemoveItem(4, true, Repaint::Now);
    EXPECT_EQ(list.GetCellSize().x, 200) << "the width is measured again";
}

TEST_F(ListBoxTest, TheUsersClicksAreReportedAndTheProgramsChoicesAreNot) {
    TestListBox& list = BuildList({"a", "b", "c", "d"});
    EXPECT_EQ(list.GetSelectedPosition(), 0U);

    ClickRow(list, 3);
    EXPECT_EQ(list.GetSelectedPosition(), 3U);
    // The number is the kind of change, not the row: a click on position 3 logs 2.
    EXPECT_EQ(fWindow.fLog.Take(), "list:2");

    list.SelectPosition(2, Repaint::Now);
    EXPECT_EQ(Selected(list), "2");
    list.SelectPosition(0, Repaint::Now);
    EXPECT_EQ(Selected(list), "");
    list.SelectPosition(4, Repaint::Now);
    // Position 4 was selected just before, so this also shows that a position past the end drops
    // the old selection.
    list.SelectPosition(5, Repaint::Now);
    EXPECT_EQ(Selected(list), "") << "beyond the items selects nothing";
    EXPECT_EQ(fWindow.fLog.Take(), "");

    // The click puts the selection on row 1, from where Down moves it to row 2. Both are reported,
    // unlike the calls above.
    ClickRow(list, 1);
    TypeKey(VK_DOWN);
    EXPECT_EQ(list.GetSelectedPosition(), 2U);
    EXPECT_EQ(fWindow.fLog.Take(), "list:2 list:2");
}

TEST_F(ListBoxTest, AMultipleSelectionListExtendsWithShiftAndTogglesWithCtrl) {
    TestListBox& list = BuildList({"a", "b", "c", "d", "e"}, ", list_multi_select: true");
    EXPECT_EQ(list.GetCellOptions(), CellOptions{0x22});

    // The first click sets where the Shift range starts, giving 2 to 4; the Ctrl click then takes
    // 3 out. With several rows selected, GetSelectedPosition answers the first.
    ClickRow(list, 2);
    ClickRow(list, 4, {VK_SHIFT});
    EXPECT_EQ(Selected(list), "2 3 4");
    ClickRow(list, 3, {VK_CONTROL});
    EXPECT_EQ(Selected(list), "2 4");
    EXPECT_EQ(list.GetSelectedPosition(), 2U);
    EXPECT_EQ(fWindow.fLog.Take(), "list:2 list:2 list:2");

    // A list without options has 0x2. The number in list_options lands five bits higher: 31 * 32 =
    // 0x3E0, and with 0x2 that makes 0x3E2.
    const struct {
        const char* options;
        CellOptions expected;
    } cases[] = {
        {"", CellOptions{0x2}},
        {", list_contiguous_select: true, list_track_range: true", CellOptions{0x142}},
        {", list_options: 31", CellOptions{0x3E2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        // The list is looked up by id because the reference from the start of the test is dead
        // after the first pass.
        fWindow.DeleteChild(*fWindow.FindChild(kTestList));
        EXPECT_EQ(BuildList({"a"}, c.options).GetCellOptions(), c.expected);
    }
}

TEST_F(ListBoxTest, TheLayoutClassesAreBuiltWithTheirDefaults) {
    // The plain class is built here, so no names are filled in and it starts empty.
    auto& list = fWindow.Build<CListBox>("CListBox(view_id: 'test/list', width: 100, height: 60);");
    EXPECT_EQ(list.GetBind(), ViewBinding{0xC202});
    EXPECT_TRUE(list.IsContextClick());
    EXPECT_EQ(list.GetCellOptions(), CellOptions{0x2});
    EXPECT_EQ(list.GetItemCount(), 0U);
    EXPECT_TRUE(list.IsVisible());
    fWindow.DeleteChild(list);

    auto& sheet = fWindow.Build<CListSheet>("CListSheet(view_id: 'test/list', width: 100, height: 60);");
    EXPECT_EQ(sheet.GetBind(), ViewBinding{0xC303});
    EXPECT_TRUE(sheet.IsContextClick());
    EXPECT_FALSE(sheet.GetRoot().IsExpanded()) << "no rows";
    EXPECT_TRUE(sheet.IsLayoutValid());
    fWindow.DeleteChild(sheet);
}

TEST_F(ListBoxTest, NoRowBecomesHot) {
    TestListBox& list = BuildList({"a", "b"});
    Perform({MoveTo(PointInRow(list, 1)), MoveTo(PointInRow(list, 2))});
    EXPECT_EQ(list.GetHotCell(), -1);
}

TEST_F(ListBoxTest, ReloadingMakesTheItemsAgainAndClearingLeavesNone) {
    TestListBox& list = BuildList({"a", "b"});
    list.AppendItem(std::make_unique<TextItem>(list, "c"), true, Repaint::Now);
    list.SelectPosition(3, Repaint::Now);

    // Reloading drops the appended "c" and the selection on it, and takes the new names.
    TestListBox::sNames = {"p", "q", "r", "s"};
    list.ReloadItems(Repaint::Now);
    EXPECT_EQ(list.GetNames(), "p q r s");
    EXPECT_EQ(list.GetCellCount(), 4);
    EXPECT_EQ(list.GetSelectedPosition(), 0U);

    list.RemoveAllItems(true, Repaint::Now);
    EXPECT_EQ(list.GetItemCount(), 0U);
    EXPECT_EQ(list.GetCellCount(), 0);
    // Clearing does not go back to the static names: the list holds just the appended item.
    list.AppendItem(std::make_unique<TextItem>(list, "t"), true, Repaint::Now);
    EXPECT_EQ(list.GetNames(), "t");
}

TEST_F(ListBoxTest, LooksLikeAListEnabledAndDisabled) {
    TestListBox& list =
        BuildList({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"}, ", list_multi_select: true");
    ClickRow(list, 2);
    ClickRow(list, 4, {VK_CONTROL});
    for (const bool enabled : {true, false}) {
        // Disabling changes the look but must leave the selection as it was, which the last check
        // confirms.
        list.SetEnabled(enabled);
        Settle();
        const std::unique_ptr<Canvas> shot = TakeScreenshot(fWindow);
        shot->KeepForPeople(enabled ? "list_box" : "list_box_disabled");
    }
    EXPECT_EQ(Selected(list), "2 4");
}

}  // namespace
}  // namespace Orvix
