/*
 * Builds grids from layout text and checks where their cells lie, then what the tool buttons in
 * such cells do when clicked. A button finds its tool through two ids: its tool_set names the set,
 * and its own view_id names the tool or variant within it. A press passes from the button to its
 * item and on to the set, and the buttons then show what the set has as current. The test tools
 * and sets write each of these calls to a shared log, whose order the tests compare.
 */
#include "panes/grids/tool_grid.h"
#include "controls/drawn_buttons/tool_button.h"
#include "layout/building/view_build_context.h"
#include "tests/controls/drawn_buttons/tool_set_fixture.h"
#include "tests/panes/pane_fixture.h"

#include <string>

namespace Orvix {
namespace {

class GridTest : public PaneTest {
protected:
    // Adds to what the window already holds, so a test that builds again deletes the earlier
    // children first.
    void Build(std::string_view layout) {
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(layout);
        fWindow.MakeReady();
        Settle();
    }

    template <class T = CPane>
    T& Find(const char* id) const {
        return dynamic_cast<T&>(*fWindow.FindChild(RegisterObjectId(id)));
    }

    TestWindow fWindow;
};

using GridPane = GridTest;

TEST_F(GridPane, MeasuresItsCellsAndPlacesChildrenByCellNumberRowByRow) {
    Build(R"(
        CGridPane(view_id: 'test/grid', cell_count_x: 3, cell_count_y: 2, cell_size_x: 25, cell_size_y: 21,
                  cell_spacing: 1, frame_size_left: 4, frame_size: 2) {
            CPane(view_id: 'test/first', frame_interior: 0);
            CPane(view_id: 'test/fifth', frame_interior: 4);
            CPane(view_id: 'test/beyond', frame_interior: 7);
        })");
    const CPane& grid = Find("test/grid");
    // The left frame has its own size of 4, and the other three sides take the common 2. That
    // makes 4 + 75 + 2 + 2 = 83 wide and 2 + 42 + 1 + 2 = 47 high.
    EXPECT_EQ(grid.GetFrame().GetSize(), (IntPoint{4 + 3 * 25 + 2 + 2, 2 + 2 * 21 + 1 + 2}));
    EXPECT_EQ(Find("test/first").GetFrame(), IntRect::At({4, 2}, {25, 21}));
    EXPECT_EQ(Find("test/fifth").GetFrame(), IntRect::At({4 + 26, 2 + 22}, {25, 21})) << "column 1, row 1";
    // Cell 7 of 3 columns is column 1, row 2. The grid has only two rows, yet the cell number is
    // not clamped: the child lands at y = 46, one row pitch below the last row.
    EXPECT_EQ(Find("test/beyond").GetFrame(), IntRect::At({4 + 26, 2 + 44}, {25, 21})) << "rows go on below";
}

TEST_F(GridPane, WithoutCellsGivesEveryChildAnEmptyRectangleAtItsOrigin) {
    // A column count of 0 cannot be used to divide a cell number into row and column, so both
    // numbers must give the same empty place just inside the frame of 3.
    Build(R"(
        CGridPane(view_id: 'test/grid', width: 60, height: 40, cell_count_x: 0, cell_size: 10, frame_size: 3) {
            CPane(view_id: 'test/first', frame_interior: 0);
            CPane(view_id: 'test/fifth', frame_interior: 4);
        })");
    EXPECT_EQ(Find("test/first").GetFrame(), IntRect::At({3, 3}, {}));
    EXPECT_EQ(Find("test/fifth").GetFrame(), IntRect::At({3, 3}, {}));
}

using ToolGrid = GridTest;

TEST_F(ToolGrid, MeasuresItsCellsAndTheRoomOfItsDivider) {
    const struct {
        const char* properties;
        IntPoint size;
    } cases[] = {
        {"cell_count_x: 4, cell_count_y: 1, tool_frame: kToolFrame_LDiv", {4 * 26 - 1 + 4, 22 - 1 + 2}},
        {"cell_count: 2", {2 * 26 - 1, 2 * 22 - 1}},
        {"tool_frame: kToolFrame_TDiv", {25 + 2, 21 + 4}},
        {"tool_frame: kToolFrame_RDiv", {25 + 3, 21 + 2}},
        {"tool_frame: kToolFrame_BDiv", {25 + 2, 21 + 3}},
        {"tool_frame: 9", {25, 21}},
        {"width: 40, cell_count: 3", {40, 3 * 22 - 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        Build(std::string{"CToolGrid(view_id: 'test/grid', "} + c.properties + ");");
        EXPECT_EQ(Find("test/grid").GetFrame().GetSize(), c.size);
        // The next round reuses the same id, so the old grid has to go before Find() looks for it.
        fWindow.DeleteChildren();
    }
}

/// A tool grid of a brush and a pen with two variants: one button for the brush, one for the whole pen, one for each
/// of its variants, one that the set does not know and one of a set that does not exist.
class ToolButtons : public GridTest {
protected:
    ToolButtons() {
        fSet.Name(RegisterObjectId("test/brush"), fBrush);
        fSet.Name(RegisterObjectId("test/pen"), fPen);
        fSet.Name(RegisterObjectId("test/fine"), fPen, &fFine);
        fSet.Name(RegisterObjectId("test/broad"), fPen, &fBroad);
        // Decides what the button for the whole pen stands for. Choosing a variant through its own
        // button does not change this field.
        fPen.fCurrentVariant = &fBroad;
        Build(R"(
            CToolGrid(view_id: 'test/grid', cell_count_x: 6, tool_frame: kToolFrame_LDiv) {
                CToolButton(view_id: 'test/brush', frame_interior: 0, tool_set: 'test/tools');
                CToolButton(view_id: 'test/pen', frame_interior: 1, tool_set: 'test/tools');
                CToolButton(view_id: 'test/fine', frame_interior: 2, tool_set: 'test/tools');
                CToolButton(view_id: 'test/broad', frame_interior: 3, tool_set: 'test/tools');
                CToolButton(view_id: 'test/stray', frame_interior: 4, tool_set: 'test/tools');
                CToolButton(view_id: 'test/lonely', frame_interior: 5, tool_set: 'test/noSuchSet');
            })");
    }

    CToolButton& Button(const char* id) const { return Find<CToolButton>(id); }

    /// One character a button, in the grid's order: '#' for on, '.' for off.
    std::string Shown() const {
        std::string shown;
        for (const char* id : {"test/brush", "test/pen", "test/fine", "test/broad", "test/stray", "test/lonely"})
            shown += Button(id).GetValue() == kOn ? '#' : '.';
        return shown;
    }

    // The log comes first because the tools and the set hold on to it. The window belongs to the
    // base class and is destroyed after these members, so at the end of each test the buttons
    // outlive their set.
    EventLog fLog;
    const CStateImageSetRef fIcon = CStateImageSetRef::FromResourceName("P_Reset_SM.png");
    TestTool fBrush{"brush", fLog, fIcon};
    TestTool fPen{"pen", fLog, fIcon};
    TestVariant fFine{"fine", fLog, fIcon};
    TestVariant fBroad{"broad", fLog, fIcon};
    TestToolSet fSet{RegisterObjectId("test/tools"), fLog};
};

TEST_F(ToolButtons, SitInTheirCellsAndStandForWhatTheirSetSays) {
    EXPECT_EQ(Button("test/brush").GetFrame(), IntRect::At({4, 1}, {25, 21}));
    // Cell 3 starts after three pitches of 26, at 4 + 78 = 82. The divider's 4 pixels all lie to
    // the left of the first cell.
    EXPECT_EQ(Button("test/broad").GetFrame(), IntRect::At({4 + 3 * 26, 1}, {25, 21}));
    EXPECT_TRUE(Button("test/pen").IsWholeTool());
    EXPECT_TRUE(Button("test/fine").IsVariant());
    EXPECT_EQ(Button("test/pen").GetCurrentItem(), &fBroad) << "the tool's current variant";
    // Here the set exists but does not know the name, while the next button has no set at all.
    EXPECT_EQ(Button("test/stray").GetTool(), nullptr);
    EXPECT_EQ(Button("test/lonely").GetToolSet(), nullptr);
    EXPECT_EQ(Shown(), "......");
}

TEST_F(ToolButtons, APressMakesTheButtonsItemCurrentAtOnceAndTheSetShowsIt) {
    Perform({MoveTo(CenterOf(Button("test/brush"))), Press(),
             [&] { EXPECT_EQ(fLog.Take(), "down:brush chose:brush") << "before the release"; }, Release()});
    EXPECT_EQ(Shown(), "#.....");

    Click(Button("test/fine"));
    // The log starts with this click, so the release of the brush button before it has added
    // nothing.
    EXPECT_EQ(fLog.Take(), "down:fine chose:pen/fine");
    EXPECT_EQ(Shown(), ".##...") << "the whole pen and its fine variant";

    Click(Button("test/pen"));
    // The fine variant was chosen last, but the pen's own current variant is still broad, and that
    // is the one the whole-tool button passes on.
    EXPECT_EQ(fLog.Take(), "down:broad chose:pen/broad") << "the whole tool chooses its current variant";
    EXPECT_EQ(Shown(), ".#.#..");
}

TEST_F(ToolButtons, WithoutAToolTheyStayOffAndDoNothing) {
    Click(Button("test/stray"));
    Click(Button("test/lonely"));
    EXPECT_EQ(fLog.Take(), "");
    EXPECT_EQ(Shown(), "......");

    Button("test/brush").Disable();
    Click(Button("test/brush"));
    EXPECT_EQ(fLog.Take(), "") << "disabled";
}

TEST_F(ToolButtons, HandTheClickCountToTheirItem) {
    Click(Button("test/brush"), 2);
    // A double click presses and chooses once and then reports the count. The single clicks in the
    // tests above log no count.
    EXPECT_EQ(fLog.Take(), "down:brush chose:brush clicks:brush:2");
}

TEST_F(ToolButtons, ForgetASetThatGoesBeforeThem) {
    // Held in an optional so that the set can be destroyed in the middle of the test while its
    // button lives on.
    std::optional<TestToolSet> set{std::in_place, RegisterObjectId("test/shortLived"), fLog};
    set->Name(RegisterObjectId("test/short"), fBrush);
    fWindow.DeleteChildren();
    Build("CToolButton(view_id: 'test/short', tool_set: 'test/shortLived');");
    CToolButton& button = Button("test/short");
    EXPECT_EQ(button.GetToolSet(), &*set);

    // The button must drop its pointer at this moment. Otherwise the click below would reach a
    // destroyed set.
    set.reset();
    EXPECT_EQ(button.GetToolSet(), nullptr);
    Click(button);
    EXPECT_EQ(fLog.Take(), "");
    fWindow.DeleteChild(button);
}

}  // namespace
}  // namespace Orvix
