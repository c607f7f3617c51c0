/*
 * Opens native menus from the small panes that carry one: flyouts, a plain popup and drop-down
 * buttons, all built from one layout text. None has a menu at first; a test hands the fixture's
 * menu to a pane with SetMenu, presses it, and then reads what PopupWindow has collected. The
 * window enables only the pick, receives the commands and counts openings, so a menu that opens
 * twice or not at all shows in the count. The last test reads pixels from a screenshot instead.
 */
#include "panes/menus/menu_popup.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "layout/building/view_build_context.h"
#include "panes/menus/flyout_popup.h"
#include "panes/menus/icon_button_drop_down.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/canvas.h"

#include <vector>

namespace Orvix {
namespace {

constexpr const char* kLayout = R"(
    CPane(margin: 10, spacing: 10) {
        CFlyoutPopup(view_id: 'test/popups/small', control_size: kControlSize_Small);
        CFlyoutPopup(view_id: 'test/popups/normal');
        CMenuPopup(view_id: 'test/popups/right', width: 60, height: 20, popup_pos_x: '1.0', menu_pos_x: '1.0');
        CIconButtonDropDown(view_id: 'test/popups/dropdown', width: 44, height: 24, icon: 'P_Reset_SM.png',
                            button_style: kButtonStyle_Tool);
        CIconButtonDropDown(view_id: 'test/popups/arrow', width: 24, height: 24);
    })";

const CObjID kPick = RegisterCommandId("test/popups/pick");
const CObjID kOther = RegisterCommandId("test/popups/other");

/// Enables the pick, and writes down the commands and how often a menu was about to open.
class PopupWindow : public CommandWindow {
public:
    bool DoMenu(const CMenuMessage& message) override {
        if (message.GetId() != kPick) return false;
        message.SendToMenu(true);
        return true;
    }
    void OnNotify(CMenu* menu, MenuUpdateCause /*cause*/) override {
        // A notification can come without a menu. Counting it too would make one opening look like
        // more.
        if (menu) ++fOpenings;
    }

    int fOpenings = 0;
};

class MenuPopups : public PaneTest {
protected:
    MenuPopups() {
        fMenu.Add<CCommandItem>("Pick", kPick, MenuItemOptions{});
        fMenu.Add<CCommandItem>("Other", kOther, MenuItemOptions{});
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(kLayout);
        Settle();
    }

    template <class T>
    T& Find(const char* id) const {
        return dynamic_cast<T&>(*fWindow.FindChild(RegisterObjectId(id)));
    }

    /// Presses the view, picks the first entry of the menu that opens, and waits until all is over.
    void PickFirstEntry(const CView& view) {
        // The two conditions are waits: the entry can be pointed at only once the menu window is
        // shown, and a test may read its results only after that window is gone.
        Perform({MoveTo(CenterOf(view)), Press(), Release(), [] { return FindShownMenuWindow() != nullptr; },
                 MoveToEntry(fNative, 0), Press(), Release(), [] { return FindShownMenuWindow() == nullptr; }});
    }

    PopupWindow fWindow;
    CMenu fMenu{CObjID{}, kMenu_NoMessage};
    HMENU fNative = fMenu.GetNativeMenu();
};

TEST_F(MenuPopups, MeasureTheFlyoutBySize) {
    EXPECT_EQ(Find<CFlyoutPopup>("test/popups/small").GetFrame().GetSize(), (IntPoint{14, 7}));
    EXPECT_EQ(Find<CFlyoutPopup>("test/popups/normal").GetFrame().GetSize(), (IntPoint{18, 13}));
    // Large has no size of its own and measures like the normal flyout.
    EXPECT_EQ(CFlyoutPopup::GetNaturalSize(kControlSize_Large), (IntPoint{18, 13}));
}

TEST_F(MenuPopups, AFlyoutAsksAndSendsThroughItsSupervisors) {
    auto& flyout = Find<CFlyoutPopup>("test/popups/normal");
    flyout.SetMenu(&fMenu);
    PickFirstEntry(flyout);

    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kPick}));
    EXPECT_EQ(fWindow.fOpenings, 1);
    // Released outside its own rectangle, and the pointer gone to the menu: neither pressed nor over.
    EXPECT_TRUE(flyout.GetState().IsEmpty());
    EXPECT_EQ(fMenu.GetTarget(), CurrentTarget()) << "the pane was the target only while the menu was open";
}

TEST_F(MenuPopups, APressThatClosesTheMenuDoesNotOpenItAgain) {
    auto& flyout = Find<CFlyoutPopup>("test/popups/normal");
    flyout.SetMenu(&fMenu);
    // The pointer stays on the flyout, so the second press closes the menu while lying over the
    // very pane that opens it. If that press also counted as a new one for the pane, fOpenings
    // would be 2.
    Perform({MoveTo(CenterOf(flyout)), Press(), Release(), [] { return FindShownMenuWindow() != nullptr; }, Press(),
             Release(), [] { return FindShownMenuWindow() == nullptr; }, AwaitDisplay()});
    Settle();

    EXPECT_EQ(fWindow.fOpenings, 1);
    EXPECT_EQ(FindShownMenuWindow(), nullptr);
    EXPECT_TRUE(fWindow.fCommands.empty());
}

TEST_F(MenuPopups, AFlyoutWithoutAMenuLooksDisabledAndIgnoresPresses) {
    auto& flyout = Find<CFlyoutPopup>("test/popups/small");
    EXPECT_EQ(flyout.GetImageState(), ImageState::Disabled);
    Click(flyout);
    EXPECT_EQ(FindShownMenuWindow(), nullptr);
    EXPECT_EQ(fWindow.fOpenings, 0);

    flyout.SetMenu(&fMenu);
    EXPECT_EQ(flyout.GetImageState(), ImageState::Rollover) << "the pointer is still over it";
    flyout.Disable();
    Click(flyout);
    EXPECT_EQ(fWindow.fOpenings, 0);
}

TEST_F(MenuPopups, ARightAnchoredMenuEndsAtThePanesRightEdge) {
    auto& pane = Find<CMenuPopup>("test/popups/right");
    pane.SetMenu(&fMenu);
    RECT menuRect{};
    // The rectangle is taken by a step between the opening and Escape, as the menu window is shown
    // only then.
    Perform({MoveTo(CenterOf(pane)), Press(), Release(), [] { return FindShownMenuWindow() != nullptr; },
             [&] { ::GetWindowRect(FindShownMenuWindow(), &menuRect); }, Type(VK_ESCAPE),
             [] { return FindShownMenuWindow() == nullptr; }});

    // The size taken as a point lies just past the last pixel, at 60, 20 in this pane, so y - 1
    // below is its last row.
    const IntPoint bottomRight = PointIn(pane, pane.GetFrame().GetSize());
    EXPECT_NEAR(menuRect.right, bottomRight.x, 3);
    EXPECT_NEAR(menuRect.top, bottomRight.y - 1, 3);
    EXPECT_TRUE(fWindow.fCommands.empty());
}

TEST_F(MenuPopups, TheDropDownButtonPopsItsMenu) {
    auto& button = Find<CIconButtonDropDown>("test/popups/dropdown");
    Click(button);
    EXPECT_EQ(fWindow.fOpenings, 0) << "nothing without a menu";

    button.SetMenu(&fMenu);
    PickFirstEntry(button);
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kPick}));
    EXPECT_EQ(fWindow.fOpenings, 1);
    EXPECT_FALSE(button.GetFlags().HasAny(kButton_Pressed | kButton_Rollover));
}

TEST_F(MenuPopups, TheDropDownButtonShowsItsIconBesideTheArrowWhenWide) {
    auto& wide = Find<CIconButtonDropDown>("test/popups/dropdown");
    auto& narrow = Find<CIconButtonDropDown>("test/popups/arrow");
    wide.SetMenu(&fMenu);
    Find<CFlyoutPopup>("test/popups/normal").SetMenu(&fMenu);
    const std::unique_ptr shot = TakeScreenshot(fWindow);

    // The arrow lies in the wide button's last 12 pixels, the icon left of them.
    const auto inkIn = [&](const CView& view, IntRect part) {
        // The part is given from the view's own corner. Adding the view's place in the window
        // turns it into pixels of the shot.
        const IntRect local = part.OffsetBy(view.GetFrame().GetTopLeft() - fWindow.GetBounds().GetTopLeft());
        // The part's first pixel stands for the background, so a part must start on a blank spot.
        // If it began on ink, the blank pixels would be counted instead.
        const Canvas::Rgb background = shot->At(local.GetTopLeft());
        int count = 0;
        for (int y = local.top; y < local.bottom; ++y) {
            for (int x = local.left; x < local.right; ++x)
                count += shot->At({x, y}) != background;
        }
        return count;
    };
    // The button is 44 wide, so its last 12 pixels start at x = 32. The part from 34 to 41 lies
    // inside them, and the icon's part, which ends at 29, stays clear of them.
    EXPECT_GT(inkIn(wide, {34, 8, 42, 16}), 0) << "the arrow";
    EXPECT_GT(inkIn(wide, {10, 4, 30, 20}), 0) << "the icon";
    EXPECT_GT(inkIn(narrow, {6, 6, 18, 18}), 0) << "the arrow alone";
    // A blank corner must count 0 of its 16 pixels, which shows that the counts above come from
    // ink and not from an uneven background.
    EXPECT_EQ(inkIn(narrow, {1, 1, 5, 5}), 0);
}

}  // namespace
}  // namespace Orvix
