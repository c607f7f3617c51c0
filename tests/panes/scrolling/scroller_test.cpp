/*
 * Checks a scroller as the hub between its bars and the pane that it scrolls. Layout tests compare
 * where the bars, size box, gaps and pane go for given attributes, styles and frames. Input tests
 * follow both directions: wheel and keys move the pane, which reports the scroll and updates the
 * bars, while a bar moves the pane without a report. Other tests change the content, the size or
 * the zoom and expect the bars' ranges to follow. A small struct bundles window, scroller and pane
 * for tests that need all three.
 */
#include "panes/scrolling/scroller.h"

#include "controls/scroll_bars/custom_scrollbar.h"
#include "controls/scroll_bars/scroll_bar.h"
#include "drawing/graphics/frame_graphic.h"
#include "tests/panes/scrolling/scroll_window.h"
#include "windows/size_box/size_box.h"

#include <string>

namespace Orvix {
namespace {

/// A scroller 200 × 100 whose pane shows 184 × 84 of a content of 1000 × 800, with bars of a style.
std::string ScrollerLayout(int scrollbarStyle, int attributes = 7) {
    // The attributes are a sum of bits: 1 is the horizontal bar, 2 the vertical one, 4 the size
    // box and 16 hides bars with nothing to scroll. The raw string begins with the bracket that
    // closes the scroller's properties, so the pane is nested as its child. With bars 16 pixels
    // thick, 216 × 116 leaves the pane 200 × 100.
    return "CScroller(view_id: 'test/scroller', width: 216, height: 116, scroller_attributes: " +
           std::to_string(attributes) + ", scrollbar_style: " + std::to_string(scrollbarStyle) + R"() {
            CountingScrollPane(view_id: 'test/pane', frame_interior: kInterior_ScrollerPane,
                               view_binding: kBind_Scrollable + kBind_Sizeable, view_target: true,
                               view_bullseye: true, view_bounds_width: 1000, view_bounds_height: 800);
        })";
}

/// The scroller, its pane and its bars in a window of their own.
struct ScrollerWindow {
    explicit ScrollerWindow(const std::string& layout) : window(layout) {}

    // Dereferences the result at once, so ask only for a bar that the attributes create.
    CPane& Bar(CObjID id) const { return *scroller.FindChild(id, Search::Shallow); }
    CNumber BarValue(CObjID id) const { return dynamic_cast<CScrollbarControl&>(Bar(id)).GetValue(); }

    // Must stay the first member: the references below are looked up in the views that its
    // constructor has built.
    ScrollWindow window;
    CScroller& scroller = window.Find<CScroller>("test/scroller");
    CountingScrollPane& pane = window.Find<CountingScrollPane>("test/pane");
};

/// Where the system shows the arrows of a native bar, in screen coordinates.
IntPoint NativeIncrementArrow(const CScrollBar& bar) {
    // The size has to be filled in before the call. An arrow's centre lies half its length in from
    // the far end, so with a bottom at 100 and arrows of 16 it is at 92; across the bar it is the
    // middle.
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(::GetScrollBarInfo(bar.GetNativeControl(), OBJID_CLIENT, &info));
    const RECT& r = info.rcScrollBar;
    return bar.IsVertical() ? IntPoint{(r.left + r.right) / 2, r.bottom - info.dxyLineButton / 2}
                            : IntPoint{r.right - info.dxyLineButton / 2, (r.top + r.bottom) / 2};
}

// Asks the system's control and not the wrapper, so that a test can tell whether the thumb on the
// screen agrees with the value that the class holds.
int NativePosition(const CScrollBar& bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    ::GetScrollInfo(bar.GetNativeControl(), SB_CTL, &info);
    return info.nPos;
}

using Scroller = ScrollingTest;

TEST_F(Scroller, PlacesItsBarsSizeBoxAndPaneByItsAttributes) {
    // Stands for a child that is not there. The lookup below returns it for a missing child, so
    // absence and position are compared in the same way.
    static constexpr IntRect kNone{-1, -1, -1, -1};
    // The bars are 16 pixels thick in style 0 and 11 in style 3, and each ends where the other or
    // the box begins. With gaps of 70 and 30 the horizontal bar runs from 70 to 184 - 30 = 154.
    // Two bars without the box bit still get a box, marked as filler, because the corner between
    // them would otherwise be bare.
    const struct {
        const char* why;
        int attributes, style, gapLeft, gapRight;
        IntRect horizontal, vertical, box;
        bool filler;
        IntRect pane;
    } cases[] = {
        {"all", 7, 0, 0, 0, {0, 84, 184, 100}, {184, 0, 200, 84}, {184, 84, 200, 100}, false, {0, 0, 184, 84}},
        {"a horizontal bar alone spans the width", 1, 0, 0, 0, {0, 84, 200, 100}, kNone, kNone, false, {0, 0, 200, 84}},
        {"a vertical bar and the box",
         6,
         0,
         0,
         0,
         kNone,
         {184, 0, 200, 84},
         {184, 84, 200, 100},
         false,
         {0, 0, 184, 100}},
        {"two bars get a box to fill the corner",
         3,
         0,
         0,
         0,
         {0, 84, 184, 100},
         {184, 0, 200, 84},
         {184, 84, 200, 100},
         true,
         {0, 0, 184, 84}},
        {"gaps shorten the bar",
         7,
         0,
         70,
         30,
         {70, 84, 154, 100},
         {184, 0, 200, 84},
         {184, 84, 200, 100},
         false,
         {0, 0, 184, 84}},
        {"thin drawn bars",
         7,
         3,
         0,
         0,
         {0, 89, 189, 100},
         {189, 0, 200, 89},
         {189, 89, 200, 100},
         false,
         {0, 0, 189, 89}},
        {"no controls", 0, 0, 0, 0, kNone, kNone, kNone, false, {0, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScrollWindow window{"CScroller(view_id: 'test/scroller', width: 200, height: 100, scroller_attributes: " +
                            std::to_string(c.attributes) + ", scrollbar_style: " + std::to_string(c.style) +
                            ", scroller_gap_left: " + std::to_string(c.gapLeft) +
                            ", scroller_gap_right: " + std::to_string(c.gapRight) + ");"};
        const auto& scroller = window.Find<CScroller>("test/scroller");
        // The search is shallow, so only a direct child of the scroller counts.
        const auto frameOf = [&scroller](CObjID id) {
            const CPane* child = scroller.FindChild(id, Search::Shallow);
            return child ? child->GetFrame() : kNone;
        };
        EXPECT_EQ(frameOf(kScroller_HorizontalBarId), c.horizontal);
        EXPECT_EQ(frameOf(kScroller_VerticalBarId), c.vertical);
        EXPECT_EQ(frameOf(kScroller_SizeBoxId), c.box);
        if (const CSizeBox* box = scroller.GetSizeBox()) {
            EXPECT_EQ(box->GetStyle().filler, c.filler);
            EXPECT_TRUE(box->GetStyle().live);
        }
        EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_ScrollerPane), c.pane);
        if (const CScrollbarControl* bar = scroller.GetHorizontalBar()) {
            // Style 0 gives native bars; any other style used here gives drawn ones.
            const bool drawn = dynamic_cast<const CCustomScrollbar*>(bar) != nullptr;
            EXPECT_EQ(drawn, c.style != 0);
            EXPECT_EQ(bar->GetMaximum(), 0) << "no pane, nothing to scroll";
        }
    }

    // Names no attributes, and both bars are there. The vertical bar has 84 pixels down to the
    // horizontal one; gaps of 5 and 6 leave it 5 to 78. The right and bottom gaps end at the other
    // bar and not at the scroller's edge.
    ScrollWindow window{
        "CScroller(view_id: 'test/scroller', width: 200, height: 100, scroller_gap_left: 70, "
        "scroller_gap_right: 30, scroller_gap_top: 5, scroller_gap_bottom: 6);"};
    const auto& scroller = window.Find<CScroller>("test/scroller");
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_ScrollerGapLeft), (IntRect{0, 84, 70, 100}));
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_ScrollerGapRight), (IntRect{154, 84, 184, 100}))
        << "moved left of the vertical bar";
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_ScrollerGapTop), (IntRect{184, 0, 200, 5}));
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_ScrollerGapBottom), (IntRect{184, 78, 200, 84}))
        << "moved up above the horizontal bar";
    EXPECT_EQ(scroller.GetVerticalBar() ? dynamic_cast<const CPane*>(scroller.GetVerticalBar())->GetFrame() : IntRect{},
              (IntRect{184, 5, 200, 78}));
    // Without a frame the inserts have no thickness, so the bottom one is an empty strip at 100.
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_FrameInsertBottom), (IntRect{0, 100, 200, 100}));
}

TEST_F(Scroller, AWellFrameKeepsTheBarsAndThePaneInsideIt) {
    ScrollWindow window{
        "CScroller(view_id: 'test/scroller', width: 200, height: 100, scroller_attributes: "
        "kScroller_AllControls + kScroller_WellFrame);"};
    const auto& scroller = window.Find<CScroller>("test/scroller");
    EXPECT_EQ(scroller.GetFrameStyle(), kFrameScrollerWell);
    const Insets i = CFrameGraphic::GetInsets(kFrameScrollerWell);
    // If the frame had no thickness, the checks below would hold without a frame too and prove
    // nothing.
    ASSERT_GT(i.left, 0);
    // The expected frames are worked out from the frame's own insets, so they follow if its
    // thickness changes. Inside that rectangle the usual rule applies, with bars 16 pixels thick.
    const IntRect inside = i.GetInterior({0, 0, 200, 100});
    EXPECT_EQ(dynamic_cast<const CPane*>(scroller.GetHorizontalBar())->GetFrame(),
              (IntRect{inside.left, inside.bottom - 16, inside.right - 16, inside.bottom}));
    EXPECT_EQ(dynamic_cast<const CPane*>(scroller.GetVerticalBar())->GetFrame(),
              (IntRect{inside.right - 16, inside.top, inside.right, inside.bottom - 16}));
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_ScrollerPane),
              (IntRect{inside.left, inside.top, inside.right - 16, inside.bottom - 16}));
    EXPECT_EQ(scroller.GetConvertedContentFrame(kInterior_FrameInsertLeft), (IntRect{0, 0, inside.left, 100}));
}

// A gap is added to the smallest length: 64 + 70 = 134. A child of 100 × 70 gets its own size and
// the scroller adds 16 for each bar, giving 116 × 86.
TEST_F(Scroller, TakesTheRoomOfItsBarsWhenTheLayoutGivesNoSize) {
    const struct {
        const char* why;
        const char* layout;
        IntPoint size;
    } cases[] = {
        {"both bars", "CScroller(view_id: 'test/scroller');", {64, 64}},
        {"one bar", "CScroller(view_id: 'test/scroller', scroller_attributes: kScroller_XBar);", {64, 16}},
        {"a box alone", "CScroller(view_id: 'test/scroller', scroller_attributes: kScroller_SizeBox);", {16, 16}},
        {"gaps", "CScroller(view_id: 'test/scroller', scroller_gap_left: 70);", {134, 64}},
        {"a child clear of the bars",
         "CScroller(view_id: 'test/scroller') { CPane(view_id: 'test/pane', width: 100, height: 70); }",
         {116, 86}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScrollWindow window{c.layout};
        EXPECT_EQ(window.Find<CScroller>("test/scroller").GetFrame().GetSize(), c.size);
        // Only the last case has a child; in the others the pointer is null and the check is
        // skipped.
        if (const CPane* child = window.FindIf<CPane>("test/pane")) {
            EXPECT_EQ(child->GetFrame(), (IntRect{0, 0, 100, 70}));
        }
    }
}

TEST_F(Scroller, TheWheelTheKeysAndTheNativeBarsFollowEachOther) {
    ScrollerWindow s{ScrollerLayout(0)};
    const auto& vertical = dynamic_cast<const CScrollBar&>(s.Bar(kScroller_VerticalBarId));
    const auto& horizontal = dynamic_cast<const CScrollBar&>(s.Bar(kScroller_HorizontalBarId));
    ASSERT_EQ(s.pane.GetBounds().GetSize(), (IntPoint{200, 100}));
    // The range is content less view: 1000 - 200 and 800 - 100. A bar's maximum equals it, and its
    // page increment is the view less one line of 16, so that a line stays in sight when paging.
    ASSERT_EQ(s.pane.GetScrollRange(), (IntPoint{800, 700}));
    EXPECT_EQ(vertical.GetMaximum(), 700);
    EXPECT_EQ(vertical.GetPageSize(), 100);
    EXPECT_EQ(vertical.GetButtonIncrement(), 16);
    EXPECT_EQ(vertical.GetPageIncrement(), 84);

    // The number of lines per notch is a setting of the user, so the expected positions are
    // computed from it. With three lines this is 48.
    const int line = 16 * WheelLinesPerNotch();
    // The cases build on each other and must keep their order. With a line step of 48, the y
    // position goes 48, 48, 132, then by two notches back to 36, to 120 and again to 36; x moves
    // to 48 at the second case.
    const struct {
        const char* why;
        std::vector<UserStep> steps;
        IntPoint position;
    } cases[] = {
        {"a notch toward the user", {Wheel(-1)}, {0, line}},
        {"Shift goes sideways", {KeyDown(VK_SHIFT), Wheel(-1), KeyUp(VK_SHIFT)}, {line, line}},
        {"Ctrl goes by a page", {KeyDown(VK_CONTROL), Wheel(-1), KeyUp(VK_CONTROL)}, {line, line + 84}},
        {"away from the user", {Wheel(2)}, {line, 84 - line}},
        {"Page Down", {Type(VK_NEXT)}, {line, 168 - line}},
        {"Page Up", {Type(VK_PRIOR)}, {line, 84 - line}},
        {"End", {Type(VK_END)}, {800, 700}},
        {"Home", {Type(VK_HOME)}, {0, 0}},
    };
    // The click makes the pane the target, which the key cases need.
    Click(s.pane);
    ASSERT_TRUE(s.pane.IsTarget());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int reports = s.pane.fReports;
        // The wheel works on what is under the pointer, so the pointer has to be over the pane
        // before each case.
        Perform({MoveTo(CenterOf(s.pane))});
        for (const UserStep& step : c.steps)
            Perform({step});
        EXPECT_EQ(s.pane.GetScrollPosition(), c.position);
        // Each case reports once, even the one that turns the wheel by two notches, since both
        // travel in a single input event.
        EXPECT_EQ(s.pane.fReports, reports + 1);
        EXPECT_EQ(s.BarValue(kScroller_HorizontalBarId), c.position.x);
        EXPECT_EQ(s.BarValue(kScroller_VerticalBarId), c.position.y);
        // The class's value and the system's are checked separately, because one could be updated
        // without the other.
        EXPECT_EQ(NativePosition(horizontal), c.position.x);
        EXPECT_EQ(NativePosition(vertical), c.position.y);
    }

    // A held arrow repeats after a delay, which a slow machine may reach: the pane follows the bar however far.
    const int reportsBefore = s.pane.fReports;
    Perform({MoveTo(NativeIncrementArrow(vertical)), Press(), Release()});
    EXPECT_GE(s.pane.GetScrollY(), 16);
    EXPECT_EQ(s.pane.GetScrollY() % 16, 0);
    EXPECT_EQ(s.pane.GetScrollY(), vertical.GetValue());
    EXPECT_EQ(s.pane.fReports, reportsBefore) << "a bar scrolls the pane silently";
    // Counted afresh, so that a report during the vertical part does not show up as a failure of
    // this one too.
    const int reports = s.pane.fReports;
    Perform({MoveTo(NativeIncrementArrow(horizontal)), Press(), Release()});
    EXPECT_GE(s.pane.GetScrollX(), 16);
    EXPECT_EQ(s.pane.GetScrollX(), horizontal.GetValue());
    EXPECT_EQ(s.pane.fReports, reports) << "a bar scrolls the pane silently";
}

TEST_F(Scroller, DrawnBarsScrollThePaneSilentlyAndFollowTheWheel) {
    ScrollerWindow s{ScrollerLayout(kScrollbarStyle_Ferrant)};
    auto& vertical = dynamic_cast<CCustomScrollbar&>(s.Bar(kScroller_VerticalBarId));
    // These bars are 15 pixels thick, so the pane is 201 × 101 here, one pixel more each way than
    // with native bars.
    EXPECT_EQ(vertical.GetFrame(), (IntRect{201, 0, 216, 101}));

    const IntRect arrow = vertical.GetPartRect(ScrollbarPart::IncrementArrow, false);
    const IntPoint arrowCentre{(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2};
    // Part rectangles are in the bar's own coordinates, while PointIn is given an offset from its
    // top left corner, so the corner of the bounds is subtracted first.
    Perform({MoveTo(PointIn(vertical, arrowCentre - vertical.GetBounds().GetTopLeft())), Press(), Release()});
    EXPECT_GE(s.pane.GetScrollY(), 16);
    EXPECT_EQ(s.pane.GetScrollY(), vertical.GetValue());
    EXPECT_EQ(s.pane.fReports, 0);

    const IntRect thumb = vertical.GetPartRect(ScrollbarPart::Thumb, false);
    const IntPoint grip =
        PointIn(vertical, IntPoint{thumb.left + 5, thumb.top + 5} - vertical.GetBounds().GetTopLeft());
    // The thumb is gripped a little inside its corner and dragged 40 pixels in two moves. The pane
    // moves much further than the thumb, since the short track stands for the whole range.
    Perform({MoveTo(grip), Press(), MoveTo(grip + IntPoint{0, 20}), MoveTo(grip + IntPoint{0, 40}), Release()});
    EXPECT_GT(s.pane.GetScrollY(), 100);
    EXPECT_EQ(s.pane.GetScrollY(), vertical.GetValue());
    EXPECT_EQ(s.pane.fReports, 0);

    // The drag ended past 100, which leaves room for the notch upward; at the top the position
    // would stop at 0 and the difference would be smaller.
    const int before = s.pane.GetScrollY();
    Perform({MoveTo(CenterOf(s.pane)), Wheel(1)});
    EXPECT_EQ(s.pane.GetScrollY(), before - 16 * WheelLinesPerNotch());
    EXPECT_EQ(vertical.GetValue(), s.pane.GetScrollY());

    // Over a bar, the scroller hands the wheel to its pane.
    Perform({MoveTo(PointIn(s.Bar(kScroller_HorizontalBarId), {40, 5})), Wheel(-1)});
    EXPECT_EQ(s.pane.GetScrollY(), before);
}

TEST_F(Scroller, AutoHideGivesTheRoomOfABarWithNothingToScrollToThePane) {
    ScrollerWindow s{ScrollerLayout(0, 7 + 16)};
    // The references outlive all the cases: a bar with nothing to scroll is hidden, not destroyed,
    // and still has a frame that can be checked.
    CPane& horizontal = s.Bar(kScroller_HorizontalBarId);
    CPane& vertical = s.Bar(kScroller_VerticalBarId);
    const CSizeBox& box = *s.scroller.GetSizeBox();
    // One scroller goes through all the cases, so bars have to come back as well as disappear.
    // When content 50 high needs no vertical bar, the pane widens from 200 to 216 and the
    // horizontal bar follows, but the pane's height stays 100. The box is hidden only when both
    // bars are.
    const struct {
        const char* why;
        IntPoint content;
        IntRect pane, horizontal, vertical;
        bool horizontalShown, verticalShown, boxShown;
    } cases[] = {
        {"both scroll", {1000, 800}, {0, 0, 200, 100}, {0, 100, 200, 116}, {200, 0, 216, 100}, true, true, true},
        {"nothing to scroll down",
         {1000, 50},
         {0, 0, 216, 100},
         {0, 100, 216, 116},
         {200, 0, 216, 100},
         true,
         false,
         true},
        {"it grows again", {1000, 800}, {0, 0, 200, 100}, {0, 100, 200, 116}, {200, 0, 216, 100}, true, true, true},
        {"nothing to scroll at all",
         {100, 50},
         {0, 0, 216, 116},
         {0, 100, 216, 116},
         {200, 0, 216, 116},
         false,
         false,
         false},
        {"nothing across", {100, 800}, {0, 0, 200, 116}, {0, 100, 200, 116}, {200, 0, 216, 116}, false, true, true},
        {"both again", {1000, 800}, {0, 0, 200, 100}, {0, 100, 200, 116}, {200, 0, 216, 100}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        s.pane.SetContentFrame(IntRect::At({}, c.content), Invalidate::Yes);
        EXPECT_EQ(s.pane.GetFrame(), c.pane);
        EXPECT_EQ(horizontal.GetFrame(), c.horizontal);
        EXPECT_EQ(vertical.GetFrame(), c.vertical);
        EXPECT_EQ(horizontal.IsShown(), c.horizontalShown);
        EXPECT_EQ(vertical.IsShown(), c.verticalShown);
        EXPECT_EQ(box.IsShown(), c.boxShown);
    }
}

TEST_F(Scroller, WithoutAPaneNothingScrolls) {
    ScrollWindow window{"CScroller(view_id: 'test/scroller', width: 200, height: 100);"};
    auto& scroller = window.Find<CScroller>("test/scroller");
    EXPECT_EQ(scroller.GetScrolledPane(), nullptr);
    // Must do nothing without a pane, and not dereference one.
    scroller.PageDown();
    scroller.ScrollEnd();
    // False tells the caller that the wheel was not used.
    EXPECT_FALSE(scroller.DispatchWheel2({{10, 10}, {}}, WheelAxis::Y, 3));
    EXPECT_TRUE(
        scroller.HandleValueMessage(CValMsg<CNumber>{nullptr, kScroller_VerticalBarId, ChangeKind::Changed, {5, 0, 0}}))
        << "a bar's message is taken even without a pane";

    // An id that no child has is accepted, but the lookup gives null and the bars keep nothing to
    // scroll.
    scroller.SetScrolledPaneId(RegisterObjectId("test/missing"));
    EXPECT_EQ(scroller.GetScrolledPane(), nullptr);
    EXPECT_EQ(scroller.GetVerticalBar()->GetMaximum(), 0);
}

TEST_F(Scroller, ItsBarsFollowAResizeAndTheZoomOfAZoomPane) {
    ScrollWindow window{R"(
        CScroller(view_id: 'test/scroller', width: 216, height: 116, scrollbar_style: kScrollbarStyle_Ferrant) {
            CountingZoomPane(view_id: 'test/zoom', frame_interior: kInterior_ScrollerPane,
                             view_binding: kBind_Scrollable + kBind_Sizeable, view_bounds_width: 1000,
                             view_bounds_height: 800);
        })"};
    auto& scroller = window.Find<CScroller>("test/scroller");
    auto& pane = window.Find<CountingZoomPane>("test/zoom");
    const CScrollbarControl& vertical = *scroller.GetVerticalBar();
    const CScrollbarControl& horizontal = *scroller.GetHorizontalBar();
    EXPECT_EQ(pane.GetBounds().GetSize(), (IntPoint{201, 101}));
    // 800 - 101 = 699. After the resize the view is 151 high, which gives 800 - 151 = 649 and a
    // page increment of 151 - 16 = 135.
    EXPECT_EQ(vertical.GetMaximum(), 699);

    scroller.SetSize({266, 166});
    EXPECT_EQ(pane.GetBounds().GetSize(), (IntPoint{251, 151}));
    EXPECT_EQ(vertical.GetMaximum(), 649);
    EXPECT_EQ(vertical.GetPageSize(), 151);
    EXPECT_EQ(vertical.GetPageIncrement(), 135);

    // The content becomes 2000 × 1600 and the given document point lies at (1000, 800). Centred in
    // a view of 251 × 151, that is a scroll position of (1000 - 125, 800 - 75).
    pane.SetZoom(2, RealPoint{500, 400});
    EXPECT_EQ(horizontal.GetMaximum(), 2000 - 251);
    EXPECT_EQ(vertical.GetMaximum(), 1600 - 151);
    EXPECT_EQ(horizontal.GetValue(), pane.GetScrollX());
    EXPECT_EQ(vertical.GetValue(), pane.GetScrollY());
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{875, 725}));
    Settle();
    const auto shot = TakeScreenshot(IntRect::At(PointIn(scroller, {}), scroller.GetFrame().GetSize()));
    // The pictures kept in this test are not compared with anything; the checks are the EXPECT
    // lines around them.
    shot->KeepForPeople("scroller_with_zoom_pane");

    pane.ZoomToFitAll();
    // Once the whole content fits the view there is no range left on either axis.
    EXPECT_EQ(horizontal.GetMaximum(), 0);
    EXPECT_EQ(vertical.GetMaximum(), 0);
    Settle();
    const auto fitted = TakeScreenshot(IntRect::At(PointIn(scroller, {}), scroller.GetFrame().GetSize()));
    fitted->KeepForPeople("scroller_with_zoom_pane_fitted");
}

TEST_F(Scroller, ShowsItsBarsNativeAndDrawn) {
    for (const int style :
         {0, static_cast<int>(kScrollbarStyle_Ferrant), static_cast<int>(kScrollbarStyle_FerrantMini)}) {
        // Built anew for each style, so the disabling further down does not carry over to the next
        // round.
        ScrollerWindow s{ScrollerLayout(style)};
        // Away from both ends, so that the thumbs stand somewhere inside their tracks in the
        // pictures.
        s.pane.ScrollTo({300, 200}, ScrollNotice::Notify);
        Settle();
        const auto shot = TakeScreenshot(IntRect::At(PointIn(s.scroller, {}), s.scroller.GetFrame().GetSize()));
        shot->KeepForPeople("scroller_style_" + std::to_string(style));
        s.window.Disable();
        Settle();
        const auto disabled = TakeScreenshot(IntRect::At(PointIn(s.scroller, {}), s.scroller.GetFrame().GetSize()));
        disabled->KeepForPeople("scroller_style_" + std::to_string(style) + "_disabled");
        // Looks at the picture taken before the window was disabled. (100, 50) lies well inside
        // the pane, clear of bars of any of these styles.
        EXPECT_EQ(shot->At({100, 50}), 0xFFFFFFu) << "the pane is white";
    }
}

}  // namespace
}  // namespace Orvix
