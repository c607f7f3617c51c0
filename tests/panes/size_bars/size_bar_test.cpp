/*
 * Drives a size bar between two panes with simulated mouse input and checks where the bar and the
 * panes end up. RowLayout writes the layout text, Build turns it into views in fWindow, DragBy and
 * DoubleClick work the bar, and Sizes sums up the outcome in a string such as "120 120 150". With
 * a bar 7 wide the row takes 120 + 7 + 150 = 277, so the pane widths add up to 270 wherever the
 * bar goes. A test that builds a second layout first deletes the window's children, because the
 * layouts share their view ids.
 */
#include "panes/size_bars/size_bar.h"
#include "core/platform/module.h"
#include "core/time/clock.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "tests/panes/pane_fixture.h"

#include <string>

namespace Orvix {
namespace {

// These names must match the `view_id` strings in the layouts, since FindChild looks the views up
// by them.
inline constinit const CNamedId kLeft{IdKind::Object, "test/left"};
inline constinit const CNamedId kRight{IdKind::Object, "test/right"};
inline constinit const CNamedId kBar{IdKind::Object, "test/bar"};

/// A left pane of 120 and a right one of 150, 150 high, with a bar between them; `options` go to the bar.
std::string RowLayout(std::string_view options = {}) {
    // The options are spliced in straight after `height: 150`, so a non-empty string has to begin
    // with a comma.
    return R"(
        CPane(placement: place_row) {
            CFramePane(view_id: 'test/left', width: 120, height: 150, frame_style: kFrameActiveBorder);
            CVerticalSizeBar(view_id: 'test/bar', left_id: 'test/left', right_id: 'test/right', height: 150)" +
           std::string{options} + R"();
            CFramePane(view_id: 'test/right', width: 150, height: 150, frame_style: kFrameActiveBorder);
        }
    )";
}

class SizeBarTest : public PaneTest {
protected:
    // Builds with the window as both parent and root, then readies the window and settles it, so
    // that frames can be read at once. The returned reference is good only until
    // fWindow.DeleteChildren().
    CSizeBar& Build(const std::string& layout) {
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(layout);
        fWindow.MakeReady();
        Settle();
        // The cast also accepts the vertical and horizontal classes derived from CSizeBar; another
        // type under this id would throw std::bad_cast.
        return dynamic_cast<CSizeBar&>(*fWindow.FindChild(kBar));
    }

    CView& Left() const { return *fWindow.FindChild(kLeft); }
    CView& Right() const { return *fWindow.FindChild(kRight); }

    /// Left pane width, bar position and right pane width.
    std::string Sizes() const {
        // The bar's left edge equals the left pane's width as long as the row starts at 0, which
        // is why the first two numbers agree in the expectations. All three ids must be in the
        // layout.
        const CView& bar = *fWindow.FindChild(kBar);
        return std::to_string(Left().GetFrame().GetWidth()) + " " + std::to_string(bar.GetFrame().left) + " " +
               std::to_string(Right().GetFrame().GetWidth());
    }

    /// Drags the bar by `distance`, noting the sizes before the release.
    std::string DragBy(const CSizeBar& bar, IntPoint distance) {
        // Each drag begins a click sequence of its own: a press soon after the last release would be a double click.
        CView::ResetClickCount();
        const IntPoint from = CenterOf(bar);
        std::string during;
        // The halfway point makes the drag two moves. Its division may round, as -25 / 2 gives
        // -12, but the last move is measured from the start again, so the whole distance is exact.
        // The sizes are noted before the release because a soft limit can still change them there.
        Perform({MoveTo(from), Press(), MoveTo(from + IntPoint{distance.x / 2, distance.y / 2}),
                 MoveTo(from + distance), [&] { during = Sizes(); }, Release()});
        return during;
    }

    // Both presses fall on one point with no reset between them, so the second counts as the
    // double click.
    void DoubleClick(const CSizeBar& bar) {
        CView::ResetClickCount();
        Perform({MoveTo(CenterOf(bar)), Press(), Release(), Press(), Release()});
    }

    TestWindow fWindow;
};

// Each drag starts where the last one ended: 120 - 50 = 70, then 70 - 200 stops at 0, 0 + 30 = 30,
// and 30 + 400 stops at 270, where the right pane has nothing left. A pane is hidden at zero width
// and shown again once it has some.
TEST_F(SizeBarTest, ADragMovesTheBoundaryAndHidesAPaneThatReachesZero) {
    CSizeBar& bar = Build(RowLayout());
    EXPECT_EQ(Sizes(), "120 120 150");
    // The layout gives the bar only a height, so the 7 is its natural thickness.
    EXPECT_EQ(bar.GetFrame().GetSize(), (IntPoint{7, 150}));

    EXPECT_EQ(DragBy(bar, {-50, 0}), "70 70 200");
    EXPECT_EQ(Sizes(), "70 70 200");
    DragBy(bar, {-200, 0});
    EXPECT_EQ(Sizes(), "0 0 270") << "the left pane's far edge stops the bar";
    EXPECT_FALSE(Left().IsShown());
    DragBy(bar, {30, 0});
    EXPECT_EQ(Sizes(), "30 30 240");
    EXPECT_TRUE(Left().IsShown());
    DragBy(bar, {400, 0});
    EXPECT_EQ(Sizes(), "270 270 0");
    EXPECT_FALSE(Right().IsShown());
    DragBy(bar, {0, 40});
    EXPECT_EQ(Sizes(), "270 270 0") << "a vertical bar moves sideways only";
}

TEST_F(SizeBarTest, ASoftMinimumSnapsDuringTheDragAndSettlesAtTheRelease) {
    // Distances count from a left pane of 120 with a minimum of 100: -25 asks for 95 and -12 for
    // 108, both near enough to snap to 100 during the drag. Asking for 50 or 49 is followed freely
    // until the release, which then picks the minimum from half of it upwards and zero below that.
    const struct {
        const char* why;
        std::int32_t distance;
        const char* during;
        const char* after;
    } cases[] = {
        {"95 snaps to 100", -25, "100 100 170", "100 100 170"},
        {"108 snaps to 100", -12, "100 100 170", "100 100 170"},
        {"5 collapses", -115, "0 0 270", "0 0 270"},
        {"50 grows to 100 at the release", -70, "50 50 220", "100 100 170"},
        {"49 collapses at the release", -71, "49 49 221", "0 0 270"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CSizeBar& bar = Build(RowLayout(", left_min: 100, limit_kind: kSizeBar_LimitSoft"));
        EXPECT_EQ(DragBy(bar, {c.distance, 0}), c.during);
        EXPECT_EQ(Sizes(), c.after);
        // The next case must start from 120 again, and with only one view under each id.
        fWindow.DeleteChildren();
    }
}

// The first drag asks for 60 and is held at the left minimum of 100. The second asks for 200 but
// stops at 270 - 120 = 150, where the right pane reaches its own minimum.
TEST_F(SizeBarTest, AHardMinimumHoldsBothPanes) {
    CSizeBar& bar = Build(RowLayout(", left_min: 100, right_min: 120, limit_kind: kSizeBar_LimitHard"));
    EXPECT_EQ(DragBy(bar, {-60, 0}), "100 100 170");
    EXPECT_EQ(DragBy(bar, {100, 0}), "150 150 120");
    EXPECT_EQ(Sizes(), "150 150 120");
}

// Toggling has to remember the place the bar left: 120 goes to 0 and comes back as 120, with the
// pane hidden and shown along the way.
TEST_F(SizeBarTest, ADoubleClickSnapsTheBarToItsSideAndASecondRestoresIt) {
    CSizeBar& bar = Build(RowLayout(", snap_direction: kVerticalSizeBar_SnapLeft"));
    DoubleClick(bar);
    EXPECT_EQ(Sizes(), "0 0 270");
    EXPECT_FALSE(Left().IsShown());
    EXPECT_TRUE(bar.IsSnapped());
    DoubleClick(bar);
    EXPECT_EQ(Sizes(), "120 120 150");
    EXPECT_TRUE(Left().IsShown());
    EXPECT_FALSE(bar.IsSnapped());

    // A drag that ends against the snap side is a snap too, and the next toggle restores the place before it.
    DragBy(bar, {-300, 0});
    EXPECT_TRUE(bar.IsSnapped());
    bar.ToggleSnap();
    EXPECT_EQ(Sizes(), "120 120 150");
    // The bar ends at 100, away from its snap side, so this drag does not count as a snap.
    DragBy(bar, {-20, 0});
    EXPECT_FALSE(bar.IsSnapped());

    fWindow.DeleteChildren();
    // Snapping to the other side gives the left pane all 270 and hides the right one.
    CSizeBar& right = Build(RowLayout(", snap_direction: kVerticalSizeBar_SnapRight"));
    DoubleClick(right);
    EXPECT_EQ(Sizes(), "270 270 0");
    EXPECT_FALSE(Right().IsShown());
    DoubleClick(right);
    EXPECT_EQ(Sizes(), "120 120 150");
}

// ToggleSnap runs the whole animation before it returns, so the sizes can be checked on the next
// line without settling.
TEST_F(SizeBarTest, AnAnimatedSnapTakesATenthOfASecondAndEndsInPlace) {
    CSizeBar& bar = Build(RowLayout(", snap_direction: kVerticalSizeBar_SnapLeft, animated: true"));
    ASSERT_TRUE(bar.IsAnimated());
    const double start = GetTickTime();
    bar.ToggleSnap();
    // Only a lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(GetTickTime() - start, 0.1);
    EXPECT_EQ(Sizes(), "0 0 270");
    bar.ToggleSnap();
    EXPECT_EQ(Sizes(), "120 120 150");
}

TEST_F(SizeBarTest, WithoutItsPanesTheBarDoesNothing) {
    // Neither id leads to a pane: nothing is called test/none, and the last pane has no view_id at
    // all. Drag, double click, toggle and SetPosition must then each leave the bar's frame as it
    // was.
    CSizeBar& bar = Build(R"(
        CPane(placement: place_row) {
            CFramePane(view_id: 'test/left', width: 120, height: 150);
            CVerticalSizeBar(view_id: 'test/bar', left_id: 'test/none', right_id: 'test/right', height: 150,
                             snap_direction: 1);
            CFramePane(width: 150, height: 150);
        }
    )");
    const IntRect frame = bar.GetFrame();
    DragBy(bar, {-40, 0});
    DoubleClick(bar);
    bar.ToggleSnap();
    bar.SetPosition(30);
    EXPECT_EQ(bar.GetFrame(), frame);
    EXPECT_EQ(Left().GetFrame().GetWidth(), 120);
}

TEST_F(SizeBarTest, ThePositionIsTheLeftEdgeAndSettingItMovesThePanes) {
    CSizeBar& bar = Build(RowLayout());
    bar.SetPosition(60);
    EXPECT_EQ(Sizes(), "60 60 210");
    EXPECT_EQ(bar.GetPosition(), 60);

    fWindow.DeleteChildren();
    // A column puts the bar at 80 to 87, between a pane 80 high and one 100 high, so the whole is
    // 187 high.
    CSizeBar& across = Build(R"(
        CPane(placement: place_column) {
            CFramePane(view_id: 'test/left', width: 200, height: 80, frame_style: kFrameActiveBorder);
            CHorizontalSizeBar(view_id: 'test/bar', top_id: 'test/left', bottom_id: 'test/right', width: 200,
                               top_min: 30, limit_kind: kSizeBar_LimitHard);
            CFramePane(view_id: 'test/right', width: 200, height: 100, frame_style: kFrameActiveBorder);
        }
    )");
    EXPECT_EQ(across.GetFrame(), (IntRect{0, 80, 200, 87}));
    EXPECT_EQ(across.GetPosition(), 0) << "the left edge, whatever the orientation";
    // The drag asks for a top pane of 10, but the hard minimum holds it at 30. The bar then covers
    // 30 to 37, and the lower pane takes the rest up to 187.
    DragBy(across, {0, -70});
    EXPECT_EQ(Left().GetFrame().GetHeight(), 30);
    EXPECT_EQ(Right().GetFrame(), (IntRect{0, 37, 200, 187}));
    // Here SetPosition moves the top edge, although GetPosition above reports the left one.
    across.SetPosition(50);
    EXPECT_EQ(across.GetFrame().top, 50);
    EXPECT_EQ(Left().GetFrame().GetHeight(), 50);
}

TEST_F(SizeBarTest, ABevelBarDrawsItsGripOnlyWhileEnabled) {
    CSizeBar& bar = Build(RowLayout());
    // This bar is added directly, without panes, and at 170 it lies clear of the row, which is 150
    // high.
    CSizeBar& across = fWindow.Add<CSizeBar>(
        CViewBuildContext{{.parent = &fWindow, .rootView = &fWindow}}, IntRect{0, 170, 120, 177}, ViewOptions{},
        kBind_Fixed, CObjID{},
        CSizeBar::Setup{.firstPaneId = {}, .secondPaneId = {}, .orientation = kSizeBar_Horizontal});
    CDrawTools& tools = *TheDrawTools();
    // Canvas::At returns colours without alpha, so the expected ones go through ToRgb before they
    // are compared.
    const Canvas::Rgb shadow = Canvas::ToRgb(tools.GetShadowFill().GetColor());
    const Canvas::Rgb highlight = Canvas::ToRgb(tools.GetHighlightFill().GetColor());
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        bar.SetEnabled(enabled);
        across.SetEnabled(enabled);
        // Settling lets the change of state reach the screen before the picture is taken.
        Settle();
        const std::unique_ptr<Canvas> shot = TakeScreenshot(fWindow);
        shot->KeepForPeople(enabled ? "size_bars" : "size_bars_disabled");
        // The vertical bar's grip lies in the column left of its middle, 75 down; the horizontal one's in the row
        // above its middle, 60 across.
        const IntPoint grip = bar.LocalToWindowRect(IntRect::At({2, 75}, {1, 1})).GetTopLeft();
        EXPECT_EQ(shot->At(grip), enabled ? shadow : highlight);
        // Twenty pixels further up the same column there is no grip in either state, which shows
        // that the mark is short and not a line down the bar.
        EXPECT_EQ(shot->At(grip + IntPoint{0, -20}), highlight);
        EXPECT_EQ(shot->At(across.LocalToWindowRect(IntRect::At({60, 2}, {1, 1})).GetTopLeft()),
                  enabled ? shadow : highlight);
    }
}

}  // namespace
}  // namespace Orvix

namespace Orvix {
namespace {

TEST_F(SizeBarTest, EachClassIsBuiltWithItsOrientationAndNaturalSize) {
    // A bar is 7 thick and 11 long by nature, turned to suit its orientation, and an explicit
    // width and height replace both numbers. These bars have no panes, yet they are visible.
    const struct {
        const char* layout;
        bool vertical;
        IntPoint size;
    } cases[] = {
        {"CSizeBar(view_id: 'test/bar');", true, {7, 11}},
        {"CSizeBar(view_id: 'test/bar', orientation: kSizeBar_Horizontal, snap_direction: kSizeBar_SnapRight);",
         false,
         {11, 7}},
        {"CVerticalSizeBar(view_id: 'test/bar', orientation: 1, snap_direction: kVerticalSizeBar_SnapRight);",
         true,
         {7, 11}},
        {"CHorizontalSizeBar(view_id: 'test/bar', snap_direction: kHorizontalSizeBar_SnapDown);", false, {11, 7}},
        {"CHorizontalSizeBar(view_id: 'test/bar', width: 40, height: 9);", false, {40, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        CSizeBar& bar = Build(c.layout);
        EXPECT_EQ(bar.IsVertical(), c.vertical);
        EXPECT_EQ(bar.GetFrame().GetSize(), c.size);
        EXPECT_TRUE(bar.IsVisible());
        fWindow.DeleteChildren();
    }
    // Snapping down is kept in the setup as kSizeBar_SnapRight, so code that reads snapDirection
    // sees that value for a horizontal bar too.
    EXPECT_EQ(
        Build(std::string{"CHorizontalSizeBar(view_id: 'test/bar', snap_direction: kHorizontalSizeBar_SnapDown);"})
            .GetSetup()
            .snapDirection,
        kSizeBar_SnapRight);
}

}  // namespace
}  // namespace Orvix

namespace Orvix {
namespace {

TEST_F(SizeBarTest, AnIconBarShowsItsIconOnItsParentsBackgroundInsteadOfTheBevel) {
    CSizeBar& bar = Build(RowLayout(", width: 24, icon: 'Plus.png', icon_offset_x: 3, icon_offset_y: 5"));
    const IntPoint size = bar.GetFrame().GetSize();
    const std::unique_ptr<Canvas> shot = TakeScreenshot(IntRect::At(bar.LocalToGlobalPoint({}), size));
    // The row is 120 + 24 + 150 = 294 wide and 150 high, so the point 295, 195 lies just outside
    // it and shows the bare window.
    const Canvas::Rgb background = TakeScreenshot(IntRect::At(PointIn(fWindow, {295, 195}), {1, 1}))->At({});

    // Gathers every pixel that differs from the background into one rectangle. The icon alone
    // stays within its offsets of 3 and 5 and ends above 75, half the height, while a bevel would
    // run the full length.
    IntRect ink;
    for (std::int32_t y = 0; y < size.y; ++y) {
        for (std::int32_t x = 0; x < size.x; ++x) {
            if (shot->At({x, y}) != background) ink = ink.Union(IntRect::At({x, y}, {1, 1}));
        }
    }
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.left, 3);
    EXPECT_GE(ink.top, 5);
    EXPECT_LT(ink.bottom, size.y / 2) << "no bevel down the bar";
}

}  // namespace
}  // namespace Orvix

namespace Orvix {
namespace {

TEST_F(SizeBarTest, ThePointerShowsWhichWayAnEnabledBarMoves) {
    // LoadCursorW gives the same shared handle each time it loads one resource, so comparing
    // handles is enough to tell the cursors apart.
    const auto own = [](int id) { return ::LoadCursorW(GetModuleInstance(), MAKEINTRESOURCEW(id)); };
    CSizeBar& bar = Build(RowLayout());
    CSizeBar& across = fWindow.Add<CSizeBar>(
        CViewBuildContext{{.parent = &fWindow, .rootView = &fWindow}}, IntRect{0, 170, 120, 177}, ViewOptions{},
        kBind_Fixed, CObjID{},
        CSizeBar::Setup{.firstPaneId = {}, .secondPaneId = {}, .orientation = kSizeBar_Horizontal});

    Perform({MoveTo(CenterOf(bar)), [&] { return ::GetCursor() == own(26021); }});
    Perform({MoveTo(CenterOf(across)), [&] { return ::GetCursor() == own(26022); }});
    across.Disable();
    // The pointer already rests on the bar's centre, so the extra 5 pixels make this a real move,
    // after which the cursor is chosen anew for the disabled bar.
    Perform(
        {MoveTo(CenterOf(across) + IntPoint{5, 0}), [] { return ::GetCursor() == ::LoadCursorW(nullptr, IDC_ARROW); }});
}

}  // namespace
}  // namespace Orvix
