/*
 * Works a well that has two parts, with the mouse and through Press. A click on the well sends the
 * well's own id, while the arrow at its right opens a menu whose commands have ids of their own;
 * both arrive in fWindow.fCommands, so one list tells which part acted. The button flags, and the
 * looks noted at each drawing, show whether the well appeared pressed in between.
 */
#include "panes/menus/well_popup.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"
#include "windows/views/pane_builder.h"

#include <vector>

namespace Orvix {
namespace {

// The name has to match the view_id in the layout text below, because FindChild looks the well up
// by this id.
const CObjID kWellId = RegisterObjectId("test/well");
const CObjID kFirst = RegisterCommandId("test/well/first");
const CObjID kSecond = RegisterCommandId("test/well/second");

/// Remembers whether the well looked pressed whenever it was drawn.
class WatchedWell : public CWellPopup {
public:
    using CWellPopup::CWellPopup;

    std::vector<bool> fDrawnPressed;

protected:
    void DrawWell(const CDrawArea& area, const IntRect& rect) override {
        // The flag is noted at the moment of drawing because a press that begins and ends within
        // one call leaves no trace in the flags afterwards.
        fDrawnPressed.push_back(GetFlags().Has(kButton_Pressed));
        CWellPopup::DrawWell(area, rect);
    }
};

class WellPopup : public PaneTest {
protected:
    WellPopup() {
        // The class must be registered under this name before Generate, which creates the pane by
        // it.
        BuilderRegistry::Register<CPaneBuilder<WatchedWell>>("TestWatchedWell");
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate("CFramePane(margin: 20) { TestWatchedWell(view_id: 'test/well', width: 90, height: 22); }");
        fWindow.MakeReady();
        // The result is null if the child is missing or of another type, hence the check that
        // opens each test.
        fWell = dynamic_cast<WatchedWell*>(fWindow.FindChild(kWellId));
        fMenu.Add<CCommandItem>("First", kFirst, kItem_DefaultEnabled);
        fMenu.Add<CCommandItem>("Second", kSecond, kItem_DefaultEnabled);
        Settle();
    }

    IntPoint OnWell() const { return PointIn(*fWell, {20, 11}); }
    // The arrow is met 8 pixels in from the right edge, which is x = 82 at the layout's width of
    // 90. OnWell stays well to the left of it.
    IntPoint OnArrow() const { return PointIn(*fWell, {fWell->GetFrame().GetWidth() - 8, 11}); }
    bool AnyFlag() const { return fWell->GetFlags().HasAny(kButton_Tracked | kButton_Pressed); }

    CommandWindow fWindow;
    WatchedWell* fWell = nullptr;
    CMenu fMenu{CObjID{}, kMenu_NoMessage};
};

TEST_F(WellPopup, TheWellClicksOnlyWhenReleasedOverIt) {
    ASSERT_NE(fWell, nullptr);
    const UserStep looksPressed = [&] { EXPECT_TRUE(fWell->GetFlags().Has(kButton_Pressed)); };
    Perform({MoveTo(OnWell()), Press(), looksPressed, Release()});
    EXPECT_EQ(fWindow.fCommands, std::vector{kWellId});

    // The pointer still rests on the well from the click before. Going 40 pixels down from y = 11
    // leads to 51, below a well 22 high, so the pressed look goes and the release sends nothing.
    Perform({Press(), looksPressed, MoveTo(OnWell() + IntPoint{0, 40}),
             [&] { EXPECT_FALSE(fWell->GetFlags().Has(kButton_Pressed)); }, Release()});
    // Cancelling ends the tracking, so the release that follows is no click even though it happens
    // over the well.
    Perform({MoveTo(OnWell()), Press(), looksPressed, CancelMode(fWindow), Release()});
    EXPECT_EQ(fWindow.fCommands, std::vector{kWellId}) << "dragged out, or cancelled";
    EXPECT_FALSE(AnyFlag());

    fWell->Disable();
    Click(*fWell);
    EXPECT_EQ(fWindow.fCommands.size(), 1u) << "disabled";
}

TEST_F(WellPopup, TheArrowPopsUpTheMenuWhoseCommandsGoUpFromTheWell) {
    ASSERT_NE(fWell, nullptr);
    Click(*fWell, 1);
    // Whatever the click sent is dropped, so the list from here on belongs to the arrow alone.
    fWindow.fCommands.clear();
    Perform({MoveTo(OnArrow()), Press(), Release()});
    EXPECT_EQ(FindShownMenuWindow(), nullptr) << "no menu, nothing happens";
    EXPECT_TRUE(fWindow.fCommands.empty());

    fWell->SetMenu(&fMenu);
    RECT menuRect{};
    const HMENU native = fMenu.GetNativeMenu();
    // The button stays down from the arrow to entry 1, so a single press, drag and release chooses
    // Second.
    Perform({MoveTo(OnArrow()), Press(), [] { return FindShownMenuWindow() != nullptr; },
             [&] {
                 EXPECT_TRUE(fWell->GetFlags().Has(kButton_Pressed));
                 ::GetWindowRect(FindShownMenuWindow(), &menuRect);
             },
             MoveToEntry(native, 1), Release()});
    // The command may arrive after the script's last step, so the test waits for it before it
    // looks.
    WaitUntil([&] { return !fWindow.fCommands.empty(); });
    EXPECT_EQ(fWindow.fCommands, std::vector{kSecond});
    // The system puts a menu's frame a pixel or so from the point asked for.
    const IntPoint bottomLeft = PointIn(*fWell, {0, 22});
    EXPECT_NEAR(menuRect.left, bottomLeft.x, 2);
    EXPECT_NEAR(menuRect.top, bottomLeft.y, 2);
    EXPECT_FALSE(fWell->GetFlags().HasAny(kButton_Pressed | kButton_Rollover));
}

TEST_F(WellPopup, APressFromTheKeyboardShowsTheWellPressedAndClicks) {
    ASSERT_NE(fWell, nullptr);
    // Forgets the drawings made during set-up, so that the list holds just those of the press.
    fWell->fDrawnPressed.clear();
    EXPECT_TRUE(fWell->Press());
    EXPECT_EQ(fWindow.fCommands, std::vector{kWellId});
    // The pressed look was really painted before Press returned, and the normal look after it,
    // with no further drawing.
    EXPECT_EQ(fWell->fDrawnPressed, (std::vector{true, false}));

    fWell->Disable();
    EXPECT_FALSE(fWell->Press());
    EXPECT_EQ(fWindow.fCommands.size(), 1u);
}

}  // namespace
}  // namespace Orvix
