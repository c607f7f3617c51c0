/*
 * Runs a tabbed frame in a real window with simulated mouse and keyboard input, and compares its
 * state, its log and its pixels with what a user should get. The tests share one layout of three
 * tabs, of which the first two hold an edit field each, so that keyboard focus can be followed
 * from case to case. Perform() plays input steps in order, and a function among the steps looks at
 * the frame in the middle of a gesture. Tab positions count from 1, and 0 stands for no tab.
 */
#include "panes/frames/tabbed_frame.h"

#include "drawing/tools/draw_tools.h"
#include "panes/frames/tabbed_pane.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/panes/frames/frame_window.h"
#include "tests/panes/menus/menu_test_support.h"

namespace Orvix {
namespace {

constexpr const char* kTabsLayout = R"(
    CPane(margin: 10, view_options: kView_Target) {
        CTabbedFrame(view_id: 'test/tabs', case_id: 'test/a', width: 260, height: 110, placement: place_offscreen) {
            CTabbedPane(view_id: 'test/a', title: 'Advanced', horizontal: align_fill, vertical: align_fill) {
                CEditString(view_id: 'test/c', text_characters: 6);
            }
            CTabbedPane(view_id: 'test/b', title: 'Curve', horizontal: align_fill, vertical: align_fill) {
                CEditString(view_id: 'test/d', text_characters: 6);
            }
            CTabbedPane(view_id: 'test/field', title: 'Third', horizontal: align_fill, vertical: align_fill);
        }
    })";

class TabbedFrame : public PaneTest {
protected:
    CTabbedPane& Tab(const char* id) { return fWindow.Find<CTabbedPane>(id); }
    CPane& Pane(const char* id) { return fWindow.Find<CPane>(id); }

    /// The middle of a tab's hit region, on the screen.
    IntPoint OnTab(const CTabbedPane& tab) {
        // The tab regions come from the layout pass, so it runs before they are read. They are in
        // the frame's own coordinates, hence the conversion by the frame and not by the tab.
        fFrame.LayoutTabs();
        const IntRect hit = tab.GetTabRegion().GetBounds();
        return fFrame.LocalToGlobalPoint({(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2});
    }
    std::string Current() { return FrameWindow::NameOf(fFrame.GetCurrentId()); }

    FrameWindow fWindow{kTabsLayout};
    CTabbedFrame& fFrame = fWindow.Find<CTabbedFrame>("test/tabs");
};

TEST_F(TabbedFrame, KeepsItsCasesBelowTheStripAndShowsTheOneTheLayoutNames) {
    const IntRect f = fFrame.GetFrameRect();
    EXPECT_EQ(f, fFrame.GetBounds().InsetBy(1, 1));
    // The frame rectangle starts at 1,1 inside the outline. The content begins 1 pixel further
    // right and 17 further down, which gives the 2,18 expected of the first case below.
    EXPECT_EQ(fFrame.GetConvertedContentFrame(kInterior_FrameInterior),
              (IntRect{f.left + 1, f.top + 17, f.right - 1, f.bottom - 1}));
    EXPECT_EQ(Pane("test/a").GetFrame().GetTopLeft(), (IntPoint{2, 18})) << "the margins that the builder fills in";
    EXPECT_EQ(Current(), "a");
    EXPECT_TRUE(Tab("test/a").IsShown());
    EXPECT_FALSE(Tab("test/b").IsShown());
    EXPECT_EQ(fFrame.CountTabs(), 3u);
    EXPECT_EQ(fFrame.GetOptionsRect(), (IntRect{f.right - 18, f.top, f.right, f.top + 16}));
    EXPECT_NE(Tab("test/a").FindTip(TipKind::Hover), nullptr) << "the title is the tip";
}

TEST_F(TabbedFrame, AClickOnAnotherTabShowsItWhileTheButtonIsDownAndReportsOnce) {
    ASSERT_TRUE(Pane("test/c").TakeTarget(Force::No));
    Perform({MoveTo(OnTab(Tab("test/b"))), Press(),
             [&] {
                 EXPECT_EQ(Current(), "b");
                 EXPECT_EQ(fFrame.GetPressedTab(), &Tab("test/b"));
                 EXPECT_EQ(fWindow.fLog.Take(), "tabs:2");
             },
             Release()});
    EXPECT_EQ(fFrame.GetPressedTab(), nullptr);
    EXPECT_TRUE(Tab("test/b").IsShown());
    EXPECT_FALSE(Tab("test/a").IsShown());
    EXPECT_FALSE(Pane("test/c").IsTarget()) << "the hidden case's field lets go";
    TypeKey(VK_TAB);
    EXPECT_TRUE(Pane("test/d").IsTarget()) << "Tab reaches the shown case";

    Perform({MoveTo(OnTab(Tab("test/b"))), Press(), Release()});
    // Covers everything since the check during the press: the release, the Tab key and this second
    // click must all have logged nothing.
    EXPECT_EQ(fWindow.fLog.Take(), "") << "the current tab again";

    Perform(
        {MoveTo(fFrame.LocalToGlobalPoint(fFrame.GetOptionsRect().GetTopLeft() + IntPoint{9, 8})), Press(), Release()});
    EXPECT_EQ(Current(), "b") << "an options button without a menu does nothing";
    EXPECT_EQ(fWindow.fLog.Take(), "");
}

TEST_F(TabbedFrame, TheOptionsButtonOpensTheCurrentTabsMenuAndLooksPressedMeanwhile) {
    const CObjID reset = RegisterCommandId("test/tabs/reset");
    CMenu menu{CObjID{}, kMenu_NoMessage};
    menu.Add<CCommandItem>("Reset", reset, kItem_DefaultEnabled);
    Tab("test/a").SetOptionsMenu(&menu);
    fFrame.InvalidateAll();
    const IntRect options = fFrame.GetOptionsRect();
    const IntPoint button = fFrame.LocalToGlobalPoint({options.left + 9, options.top + 8});

    Perform({MoveTo(button), [&] { return fFrame.GetOptionsState() == kTabOptions_Over; }});
    TabOptionsState whileOpen = 0;
    // The state has to be copied while the menu is open, since it is back to 0 by the time
    // Perform() returns. The first release leaves the menu up; the second press and release pick
    // its first entry, which native menus count from 0.
    Perform({Press(), [] { return FindShownMenuWindow() != nullptr; }, [&] { whileOpen = fFrame.GetOptionsState(); },
             Release(), MoveToEntry(menu.GetNativeMenu(), 0), Press(), Release()});
    EXPECT_EQ(whileOpen, kTabOptions_Pressed | kTabOptions_Over);
    EXPECT_EQ(fWindow.fCommands.Take(), std::to_string(reset.GetNumber())) << "the command reaches the window";
    EXPECT_EQ(fFrame.GetOptionsState(), 0u) << "as before the press, less the pointer";
    EXPECT_EQ(Current(), "a");

    fFrame.SelectTabAt(2);
    Perform({MoveTo(button + IntPoint{0, 1}), Press(), Release()});
    EXPECT_EQ(FindShownMenuWindow(), nullptr) << "another tab has no menu";
    // The pointer still rests on the button here, so 0 also means that a button without a menu
    // does not light up under the pointer.
    EXPECT_EQ(fFrame.GetOptionsState(), 0u);
}

TEST_F(TabbedFrame, FollowsThePointerOverTheTabs) {
    Perform({MoveTo(OnTab(Tab("test/field")))});
    WaitUntil([&] { return fFrame.GetHoverIndex() == 3; });
    // This point lies in the content below the strip, where no tab is hit.
    Perform({MoveTo(fFrame.LocalToGlobalPoint({100, 80}))});
    WaitUntil([&] { return fFrame.GetHoverIndex() == 0; });
}

TEST_F(TabbedFrame, TakingOutTheCurrentTabMakesANeighbourCurrent) {
    fFrame.SelectTabAt(2);
    EXPECT_EQ(fWindow.fLog.Take(), "tabs:2");
    fFrame.ShowTab(&Tab("test/b"), false);
    EXPECT_EQ(Current(), "a") << "the one before";
    EXPECT_FALSE(Tab("test/b").IsShown());
    EXPECT_EQ(fFrame.CountShownTabs(), 2u);
    // The second tab is already out, so the first has no neighbour before it and the search must
    // pass over the hidden one to reach the third.
    fFrame.ShowTabAt(1, false);
    EXPECT_EQ(Current(), "field") << "the one after, when there is none before";
    fFrame.ShowTabById(RegisterObjectId("test/field"), false);
    EXPECT_EQ(Current(), "none");
    // One report for each change of the current tab, including the change to none. The 2 is not a
    // tab position: it stays the same while the current tab becomes a, then field, then none.
    EXPECT_EQ(fWindow.fLog.Take(), "tabs:2 tabs:2 tabs:2");

    // With no tab in the strip, the strip and the content show only the tab border fill.
    Settle();
    // The shot covers just the frame, so the frame's local coordinates serve directly as pixel
    // positions in it.
    const std::unique_ptr shot = TakeScreenshot(IntRect::At(PointIn(fFrame, {}), fFrame.GetFrame().GetSize()));
    shot->KeepForPeople("tabs_all_hidden");
    const Canvas::Rgb border = Canvas::ToRgb(TheDrawTools()->GetColor(LookPaint::TabBorder));
    const IntRect f = fFrame.GetFrameRect();
    // In order: where the first tab would be, inside the options button's rectangle, the middle of
    // the content and the content's last pixel at the bottom right. The second point shows that
    // the button goes away with the last tab.
    for (const IntPoint point : {IntPoint{f.left + 30, f.top + 5}, IntPoint{f.right - 5, f.top + 10},
                                 IntPoint{f.left + 100, f.top + 60}, IntPoint{f.right - 2, f.bottom - 2}}) {
        EXPECT_EQ(shot->At(point), border) << point.x << "," << point.y;
    }

    fFrame.ShowTab(&Tab("test/b"), true);
    EXPECT_EQ(Current(), "none") << "putting a tab back does not select it";
    EXPECT_TRUE(Tab("test/b").IsShownInStrip());
}

TEST_F(TabbedFrame, SqueezesOneTabIntoANarrowFrame) {
    FrameWindow window{R"(
        CTabbedFrame(view_id: 'test/tabs', case_id: 'test/a', width: 30, height: 40) {
            CTabbedPane(view_id: 'test/a', title: 'Advanced');
        })"};
    auto& frame = window.Find<CTabbedFrame>("test/tabs");
    frame.LayoutTabs();
    // The frame rectangle runs from 1 to 29 and the strip's room ends 2 pixels earlier, at 27. The
    // minimum width of 43 holds even here, so the tab starts at 27 - 43 = -16, outside the frame.
    EXPECT_EQ(window.Find<CTabbedPane>("test/a").GetTabRect(), (IntRect{-16, 2, 27, 17}));
    // Paints the tab that sticks out. Nothing is compared afterwards; the drawing just has to go
    // through.
    window.InvalidateAll();
    Settle();
}

TEST_F(TabbedFrame, DrawsTextAndIconTabsEnabledAndDisabled) {
    FrameWindow window{R"(
        CPane(placement: place_column, margin: 6, spacing: 6) {
            CTabbedFrame(view_id: 'test/tabs', case_id: 'test/b', width: 240, height: 60, placement: place_offscreen) {
                CTabbedPane(view_id: 'test/a', title: 'Advanced');
                CTabbedPane(view_id: 'test/b', title: 'Curve');
                CTabbedPane(view_id: 'test/c', title: 'A title that the tab shortens');
            }
            CTabbedFrame(view_id: 'test/switch', case_id: 'test/d', tab_style: kTabStyle_IconBar, width: 280,
                         height: 90, placement: place_offscreen) {
                CTabbedPane(view_id: 'test/d', title: 'Plus', icon: 'Plus.png');
                CTabbedPane(view_id: 'test/field', title: 'Minus', icon: 'Minus.png');
            }
        })"};
    auto& text = window.Find<CTabbedFrame>("test/tabs");
    auto& icons = window.Find<CTabbedFrame>("test/switch");
    CMenu menu{CObjID{}, kMenu_NoMessage};
    // Both menus go to the current tab of their frame, because the options button depends on the
    // menu of the current tab.
    window.Find<CTabbedPane>("test/b").SetOptionsMenu(&menu);
    window.Find<CTabbedPane>("test/d").SetOptionsMenu(&menu);
    for (const bool enabled : {true, false}) {
        text.SetEnabled(enabled);
        icons.SetEnabled(enabled);
        window.InvalidateAll();
        Settle();
        const std::unique_ptr shot = TakeScreenshot(window);
        shot->KeepForPeople(enabled ? "tabs_enabled" : "tabs_disabled");

        // The outline runs along the bounds, and the tabs' titles leave ink in the strip.
        const IntPoint corner = text.GetFrame().GetTopLeft();
        EXPECT_EQ(shot->At(corner), Canvas::ToRgb(TheDrawTools()->GetColor(LookPaint::Black)));
        const IntRect strip = text.GetStripRect();
        int dark = 0;
        for (int x = strip.left; x < strip.right; ++x) {
            for (int y = strip.top; y < strip.bottom; ++y) {
                const Canvas::Rgb rgb = shot->At(corner + IntPoint{x, y});
                // Looks at the two low colour bytes only and counts a pixel as dark when both are
                // below 0x60. The limit of 20 pixels is low so that the disabled, paler titles can
                // pass as well.
                if ((rgb & 0xFF) < 0x60 && ((rgb >> 8) & 0xFF) < 0x60) ++dark;
            }
        }
        EXPECT_GT(dark, 20) << "titles and outlines";
        // The content starts 2 pixels below the strip's height: 1 for the inset of the frame
        // rectangle and 1 more down to the content.
        EXPECT_EQ(icons.GetMetrics().stripHeight, icons.GetConvertedContentFrame(kInterior_FrameInterior).top - 2);
    }
}

}  // namespace
}  // namespace Orvix
