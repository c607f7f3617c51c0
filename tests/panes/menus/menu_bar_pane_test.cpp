/*
 * Drives a pane that shows a menu bar's titles, with a real window and simulated mouse and keys.
 * The fixture gives the pane a bar of three menus that hold one command each, and the window
 * enables that command when asked. Title frames and hit testing are measured directly. Menus are
 * opened through Perform, whose steps press, wait for the menu window to show or go, and look at
 * the pane in between.
 */
#include "panes/menus/menu_bar_pane.h"

#include "core/errors/exception.h"
#include "core/ids/standard_ids.h"
#include "core/messages/menu_message.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "panes/menus/menu_bar.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/message_box_watcher.h"

#include <vector>

namespace Orvix {
namespace {

const CObjID kPick = RegisterCommandId("test/menu_bar_pane/pick");

/// Enables the pick, and writes down the commands.
class BarWindow : public CommandWindow {
public:
    bool DoMenu(const CMenuMessage& message) override {
        if (message.GetId() != kPick) return false;
        message.SendToMenu(true);
        return true;
    }
};

class MenuBarPane : public PaneTest {
protected:
    MenuBarPane() {
        for (const char* title : {"File", "Edit", "View"}) {
            // The item has no enabling option and can be picked only because BarWindow answers its
            // menu message. The three menus share kPick, so a received command doesn't tell which
            // menu it came from.
            fBar.Add<CMenu>(title, CObjID{}, kMenu_Enabled).Add<CCommandItem>("Pick", kPick, MenuItemOptions{});
        }
        fPane.SetMenuBar(&fBar, Repaint::Now);
        Settle();
    }

    CMenu& Menu(std::size_t index) const { return fBar.GetMenu(index); }
    IntPoint TitleCenter(std::size_t index) const {
        const IntRect frame = fPane.GetTitleFrame(index);
        return fPane.LocalToGlobalPoint({(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2});
    }
    std::int32_t HitAt(IntPoint local) { return fPane.HitTest(CEventInfo{RealPointFromInt(local), {}, 0}); }

    BarWindow fWindow;
    CMenuBar fBar;
    CMenuBarPane& fPane = fWindow.Add<CMenuBarPane>(IntRect{10, 10, 290, 34}, kView_NoOptions, kBind_Fixed, CObjID{},
                                                    TheDrawTools()->GetUIFont());
};

TEST_F(MenuBarPane, LaysTheTitlesOutInARowOfTouchingFrames) {
    const IntRect bounds = fPane.GetBounds();
    const IntRect first = fPane.GetTitleFrame(0);
    // The same pad separates the bounds from the first frame and that frame from its text. With a
    // pad of 8, the frame would start 8 pixels in and its text 16.
    const std::int32_t pad = fPane.GetTextRect(0).left - first.left;
    ASSERT_GT(pad, 0);
    EXPECT_EQ(first.left, bounds.left + pad) << "the first text begins two pads in";
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const IntRect frame = fPane.GetTitleFrame(index);
        EXPECT_EQ(frame.top, bounds.top);
        EXPECT_EQ(frame.bottom, bounds.bottom);
        EXPECT_GT(fPane.GetTextRect(index).GetWidth(), 0);
        if (index > 0) {
            EXPECT_EQ(frame.left, fPane.GetTitleFrame(index - 1).right);
        }
        EXPECT_EQ(HitAt(frame.GetTopLeft()), static_cast<std::int32_t>(index));
    }
    // A frame's right edge is outside it: between titles that pixel belongs to the next one, and
    // after the last title it hits nothing.
    EXPECT_EQ(HitAt({fPane.GetTitleFrame(2).right, bounds.top}), -1);
    // Index 7 is past the three menus and gives an empty rectangle at the pane's top left corner.
    EXPECT_EQ(fPane.GetTextRect(7), (IntRect{bounds.left, bounds.top, bounds.left, bounds.top}));

    // A menu appended after the titles were measured has a title of its own at once.
    fBar.Add<CMenu>("Help", CObjID{}, MenuOptions{});
    EXPECT_EQ(HitAt({fPane.GetTitleFrame(2).right, bounds.top}), 3);
}

TEST_F(MenuBarPane, APressOpensTheMenuUnderItsTitleAndChoosesFromIt) {
    std::vector<std::int32_t> openWhileShown;
    // The open title has to be read by a step while the menu is up, since it is back to -1 once
    // Perform returns.
    Perform({MoveTo(TitleCenter(1)), Press(), Release(), [] { return FindShownMenuWindow() != nullptr; },
             [&] { openWhileShown.push_back(fPane.GetHotAndOpen().open); },
             [&] { TakeScreenshot(fWindow)->KeepForPeople("menu_bar_pane_open"); },
             MoveToEntry(Menu(1).GetNativeMenu(), 0), Press(), Release(),
             [] { return FindShownMenuWindow() == nullptr; }});

    EXPECT_EQ(openWhileShown, std::vector<std::int32_t>{1});
    EXPECT_EQ(fWindow.fCommands, std::vector<CObjID>{kPick});
    EXPECT_EQ(fPane.GetHotAndOpen(), (CMenuBarPane::HotAndOpen{-1, -1}));
}

TEST_F(MenuBarPane, ACommandThatThrowsLeavesNoTitleOpen) {
    const MessageBoxWatcher watcher;
    fWindow.fOnCommand = [] { throw CError{"Broken command"}; };
    Perform({MoveTo(TitleCenter(0)), Press(), Release(), [] { return FindShownMenuWindow() != nullptr; },
             MoveToEntry(Menu(0).GetNativeMenu(), 0), Press(), Release(),
             [] { return FindShownMenuWindow() == nullptr; }});
    // The menu window can be gone before the message box is up, so its closing alone doesn't show
    // that the error was reported.
    WaitUntil([&] { return !watcher.GetTexts().empty(); });

    EXPECT_EQ(fPane.GetHotAndOpen().open, -1);
}

TEST_F(MenuBarPane, ADisabledMenuIsDimmedButOpens) {
    Menu(2).SetEnabled(false, nullptr, 0);
    fPane.Redraw(Repaint::Later);
    // Hovering is enough to make a title hot. The wait lets it be drawn before the screenshot.
    Perform({MoveTo(TitleCenter(0)), AwaitDisplay()});
    EXPECT_EQ(fPane.GetHotAndOpen().hot, 0);
    TakeScreenshot(fWindow)->KeepForPeople("menu_bar_pane_hot");

    Perform({MoveTo(TitleCenter(2)), Press(), Release(), [] { return FindShownMenuWindow() != nullptr; },
             Type(VK_ESCAPE), [] { return FindShownMenuWindow() == nullptr; }});
    EXPECT_TRUE(fWindow.fCommands.empty());
}

TEST_F(MenuBarPane, WithoutABarItOnlyFillsItsBackground) {
    fPane.SetMenuBar(nullptr, Repaint::Now);
    EXPECT_EQ(HitAt(fPane.GetBounds().GetTopLeft()), -1);
    Perform({MoveTo(CenterOf(fPane)), Press(), Release(), AwaitDisplay()});
    EXPECT_EQ(FindShownMenuWindow(), nullptr);

    CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
    context.Generate("CMenuBarPane(view_id: 'test/menu_bar_pane/built');");
    const CPane* const built = fWindow.FindChild(RegisterObjectId("test/menu_bar_pane/built"));
    ASSERT_TRUE(dynamic_cast<const CMenuBarPane*>(built));
    // The layout text gives no width or height, so this is the size the pane gets by default.
    EXPECT_EQ(built->GetFrame().GetSize(), (IntPoint{100, 23}));
}

}  // namespace
}  // namespace Orvix
