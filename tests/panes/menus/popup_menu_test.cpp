/*
 * Opens a real pop-up menu and lets a scripted user work it while TrackPopup runs. The script has
 * to exist before the call, since the call comes back only when the menu has closed; its steps
 * copy what they see into locals, which are checked afterwards. The window given to TrackPopup is
 * the menu's target for that time: it answers for the items as the menu opens and receives the
 * chosen command.
 */
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/time/clock.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvix {
namespace {

const CObjID kUndo = RegisterCommandId("test/popup/undo");
const CObjID kRedo = RegisterCommandId("test/popup/redo");
const CObjID kGrid = RegisterCommandId("test/popup/grid");

/// A window that answers for the menu: undo is disabled, redo enabled and renamed, the grid checked.
class MenuWindow : public CommandWindow {
public:
    bool DoMenu(const CMenuMessage& message) override {
        fAsked.push_back(message.GetId());
        if (message.GetId() == kUndo) {
            message.SendToMenu(false);
        } else if (message.GetId() == kRedo) {
            message.SendToMenu(true);
            message.SetItemText("Redo Typing");
        } else if (message.GetId() == kGrid) {
            dynamic_cast<CMenuItem&>(*message.GetItem()).SetChecked(true, message.GetMenu(), message.GetPosition());
        } else {
            return false;
        }
        return true;
    }

    std::vector<CObjID> fAsked;
};

class PopupMenu : public PaneTest {
protected:
    PopupMenu() {
        // Undo is enabled by default and Redo is not, so the window's answers turn both round and
        // cannot be mistaken for defaults. The native positions are Undo 0, Redo 1, the separator
        // 2 and Grid 3.
        fMenu.Add<CCommandItem>("Undo", kUndo, kItem_DefaultEnabled);
        fMenu.Add<CCommandItem>("Redo", kRedo, MenuItemOptions{});
        fMenu.Add<CSeparatorItem>();
        fMenu.Add<CCommandItem>("Grid", kGrid, kItem_DefaultEnabled);
        ActivateAndWait(fWindow);
    }

    /// A press of the mouse in the window, as the framework hands it on.
    CMouseEventInfo PressAt(IntPoint offset, CObjID button = kMouseButton_Primary) const {
        // The offset counts from the top-left corner of the window's bounds, and the result is in
        // screen coordinates. The time is read at the call, so two presses at one offset share the
        // point but not the time.
        const IntPoint point = fWindow.LocalToGlobalPoint(fWindow.GetBounds().GetTopLeft() + offset);
        return {{RealPointFromInt(point), {}, GetTickTime()}, button, kMessage_MouseDown, 1};
    }

    MenuWindow fWindow;
    // With kMenu_NoMessage the menu does not ask about itself, which is why fAsked holds the three
    // commands and no id before them.
    CMenu fMenu{CObjID{}, kMenu_NoMessage};
    HMENU fNative = fMenu.GetNativeMenu();
};

TEST_F(PopupMenu, AsksItsTargetWhileOpenAndSendsTheChosenCommand) {
    std::string redoText;
    // The starting values are the opposite of what is expected, so the checks fail if the script
    // never gets to read the menu.
    bool undoEnabled = true, redoEnabled = false, gridChecked = false;
    IntRect menuRect;
    const UserScript user{
        [] { return FindShownMenuWindow() != nullptr; },
        [&] {
            redoText = NativeText(fNative, 1);
            undoEnabled = NativeEnabled(fNative, 0);
            redoEnabled = NativeEnabled(fNative, 1);
            gridChecked = NativeChecked(fNative, 3);
            menuRect = GetEntryScreenRect(fNative, 0);
        },
        MoveToEntry(fNative, 1),
        Press(),
        Release(),
    };
    fMenu.TrackPopup(&fWindow, PressAt({20, 30}), 0, 0);

    EXPECT_EQ(fWindow.fAsked, (std::vector<CObjID>{kUndo, kRedo, kGrid}));
    EXPECT_FALSE(undoEnabled);
    EXPECT_TRUE(redoEnabled);
    EXPECT_EQ(redoText, "Redo Typing");
    EXPECT_TRUE(gridChecked);
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kRedo}));
    // The menu's top-left corner lies at the point, one pixel higher.
    const IntPoint point = TruncToIntPoint(PressAt({20, 30}).fPoint);
    EXPECT_NEAR(menuRect.left, point.x, 4);
    // The rectangle is that of the first entry, not of the menu's frame, so the tolerance has to
    // leave room for the border.
    EXPECT_NEAR(menuRect.top, point.y - 1, 4);
    // The new press is later than the closing, so one second is taken off its time to ask whether
    // the menu closed within the last second.
    EXPECT_TRUE(fMenu.ClosedSince(PressAt({}).fTime - 1));
    EXPECT_EQ(CMenu::GetTrackedMenu(), nullptr);
}

TEST_F(PopupMenu, ARightAnchorPutsTheMenuLeftOfThePoint) {
    IntRect entry;
    const UserScript user{
        [] { return FindShownMenuWindow() != nullptr; },
        [&] { entry = GetEntryScreenRect(fNative, 0); },
        Type(VK_ESCAPE),
    };
    // The press is kept, as both the call and the checks need its point. A horizontal anchor of 1
    // puts the menu's right edge there, where 0 puts its left edge.
    const CMouseEventInfo press = PressAt({250, 30});
    fMenu.TrackPopup(&fWindow, press, 1, 0);

    EXPECT_LE(entry.right, static_cast<int>(press.fPoint.x));
    // The entry ends a little before the menu's frame does, so up to 8 pixels may lie between it
    // and the point.
    EXPECT_GT(entry.right, static_cast<int>(press.fPoint.x) - 8);
    EXPECT_TRUE(fWindow.fCommands.empty());
}

// The exception leaves through TrackPopup, and the menu's former target must come back on that
// path too. The command runs before this happens, so it still sees fWindow as the target and fMenu
// as the tracked menu.
TEST_F(PopupMenu, ACommandThatThrowsLeavesTheMenuAsItWas) {
    // Stands for a target set earlier. fWindow takes its place while the menu is open, so it is
    // asked nothing.
    MenuWindow other;
    fMenu.SetTarget(&other);
    CMessenger* targetMeanwhile = nullptr;
    CMenu* trackedMeanwhile = nullptr;
    fWindow.fOnCommand = [&] {
        targetMeanwhile = fMenu.GetTarget();
        trackedMeanwhile = CMenu::GetTrackedMenu();
        throw std::runtime_error{"the command failed"};
    };
    const UserScript user{
        [] { return FindShownMenuWindow() != nullptr; },
        MoveToEntry(fNative, 3),
        Press(),
        Release(),
    };
    EXPECT_THROW(fMenu.TrackPopup(&fWindow, PressAt({20, 30}), 0, 0), std::runtime_error);

    EXPECT_EQ(targetMeanwhile, &fWindow);
    EXPECT_EQ(trackedMeanwhile, &fMenu);
    EXPECT_EQ(fMenu.GetTarget(), &other);
    EXPECT_EQ(CMenu::GetTrackedMenu(), nullptr);
    EXPECT_TRUE(other.fAsked.empty());
}

}  // namespace
}  // namespace Orvix
