#include "panes/menus/menu_bar.h"
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/services/service.h"
#include "drawing/registration.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/window_driver.h"
#include "windows/registration.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvix {
namespace {

const CObjID kFileMenu = RegisterMenuId("test/bar/file");
const CObjID kEditMenu = RegisterMenuId("test/bar/edit");
const CObjID kViewMenu = RegisterMenuId("test/bar/view");
const CObjID kSave = RegisterCommandId("test/bar/save");
const CObjID kClose = RegisterCommandId("test/bar/close");
const CObjID kPrint = RegisterCommandId("test/bar/print");
const CObjID kCopy = RegisterCommandId("test/bar/copy");

/// The application's bar: File with Save (Ctrl+S, enabled by default), Close (Ctrl+Shift+W, enabled only when the
/// target says so) and Print (Ctrl+P, never enabled); Edit with Copy, which has no shortcut.
std::unique_ptr<CMenuBar> MakeBar() {
    auto bar = std::make_unique<CMenuBar>();
    CMenu& file = bar->Add<CMenu>("File", kFileMenu, kMenu_Enabled | kMenu_DefaultEnabled);
    file.Add<CCommandItem>("Save", KeyShortcut{KeyCode::S, kModifier_Command}, kSave, kItem_DefaultEnabled);
    file.Add<CCommandItem>("Close", KeyShortcut{KeyCode::W, kModifier_Command | kModifier_Shift}, kClose,
                           MenuItemOptions{});
    file.Add<CSeparatorItem>();
    file.Add<CCommandItem>("Print", KeyShortcut{KeyCode::P, kModifier_Command}, kPrint, MenuItemOptions{});
    CMenu& edit = bar->Add<CMenu>("Edit", kEditMenu, kMenu_Enabled | kMenu_DefaultEnabled);
    edit.Add<CCommandItem>("Copy", kCopy, kItem_DefaultEnabled);
    return bar;
}

/// A process whose menu bar is the one above.
class ProcessWithBar : public CProcess {
    std::unique_ptr<IMenuBar> CreateMenuBar() override { return MakeBar(); }
};

/// The framework as in every window test, with that process.
class BarFramework {
public:
    BarFramework() {
        RegisterStandardIds();
        RegisterDrawing();
        RegisterWindows();
        fProcess.emplace();
    }
    ~BarFramework() {
        fProcess.reset();
        DestroyAllServices();
        UnregisterWindows();
    }

private:
    std::optional<ProcessWithBar> fProcess;
};

/// Writes down the commands and menu messages that reach it, and enables Close when asked to.
class BarWindow : public CommandWindow {
public:
    bool DoMenu(const CMenuMessage& message) override {
        fAsked.push_back(message.GetId());
        if (message.GetId() != kClose || !fCloseEnabled) return false;
        message.SendToMenu(true);
        return true;
    }
    bool DoKeyboard(const CKeyboardMessage& message) override {
        if (message.GetId() == kMessage_KeyDown) fKeysDown.push_back(message.GetKey().fVirtualKey);
        return false;
    }

    void OnNotify(CMenu* menu, MenuUpdateCause /*cause*/) override { fNotified.push_back(menu); }

    bool fCloseEnabled = false;
    std::vector<CMenu*> fNotified;
    std::vector<CObjID> fAsked;
    std::vector<std::uint32_t> fKeysDown;
};

class MenuBarShortcuts : public testing::Test {
protected:
    CMenuBar& GetBar() const { return dynamic_cast<CMenuBar&>(*CurrentProcess()->GetMenuBar()); }

    const BarFramework fFramework;
    BarWindow fWindow;
};

TEST_F(MenuBarShortcuts, FireTheCommandsOfEnabledItemsAndTakeTheKey) {
    const CModifierKeys ctrl = kModifier_Ctrl | kModifier_Command;
    TypeKey('S', ctrl);
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kSave}));
    // Only the items with a shortcut are asked before a key is looked up.
    EXPECT_EQ(std::ranges::count(fWindow.fAsked, kCopy), 0);
    EXPECT_GE(std::ranges::count(fWindow.fAsked, kClose), 1);

    // Close is disabled until the window says otherwise; a disabled item lets the key through to the window.
    TypeKey('W', ctrl | kModifier_Shift);
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kSave}));
    EXPECT_EQ(std::ranges::count(fWindow.fKeysDown, 'W'), 1);
    fWindow.fCloseEnabled = true;
    TypeKey('W', ctrl | kModifier_Shift);
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kSave, kClose}));

    // Other modifiers, and a shortcut whose item is never enabled, do nothing.
    TypeKey('S', ctrl | kModifier_Shift);
    TypeKey('P', ctrl);
    TypeKey('S');
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kSave, kClose}));
    EXPECT_EQ(std::ranges::count(fWindow.fKeysDown, 'S'), 2);
    EXPECT_EQ(std::ranges::count(fWindow.fKeysDown, 'P'), 1);

    CMenu& file = *GetBar().FindMenu(kFileMenu);
    EXPECT_EQ(NativeText(file.GetNativeMenu(), 0), "Save\tCtrl+S");
    EXPECT_EQ(NativeText(file.GetNativeMenu(), 1), "Close\tCtrl+Shift+W");
}

TEST_F(MenuBarShortcuts, AWindowShowsTheBarAndSendsItsNativeCommands) {
    CMenuBar& bar = GetBar();
    fWindow.SetMenuBar(&bar);
    EXPECT_EQ(bar.GetWindow(), &fWindow);
    EXPECT_EQ(::GetMenu(fWindow.GetWindowHandle()), bar.GetNativeMenu());

    // The system's command of a bar's item, as when the user picks it.
    ::SendMessageW(fWindow.GetWindowHandle(), WM_COMMAND, kSave.GetNumber(), 0);
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kSave}));

    bar.ReleaseWindow();
    EXPECT_EQ(bar.GetWindow(), nullptr);
    EXPECT_EQ(::GetMenu(fWindow.GetWindowHandle()), nullptr);
}

class MenuBar : public WindowTest {
protected:
    std::unique_ptr<CMenuBar> fBar = MakeBar();
};

TEST_F(MenuBar, KeepsItsNativeEntriesInOrderAsMenusComeAndGo) {
    CMenu& view = fBar->Add<CMenu>("View", kViewMenu, MenuOptions{});
    const HMENU native = fBar->GetNativeMenu();
    EXPECT_EQ(NativeIds(native),
              (std::vector<UINT>{kFileMenu.GetNumber(), kEditMenu.GetNumber(), kViewMenu.GetNumber()}));
    EXPECT_EQ(::GetSubMenu(native, 2), view.GetNativeMenu());
    EXPECT_FALSE(NativeEnabled(native, 2));

    view.SetEnabled(true, nullptr, 0);
    view.SetText("Display", nullptr, 0);
    EXPECT_TRUE(NativeEnabled(native, 2));
    EXPECT_EQ(NativeText(native, 2), "Display");

    const std::unique_ptr edit = fBar->RemoveMenuById(kEditMenu);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetMenuBar(), nullptr);
    EXPECT_EQ(NativeIds(native), (std::vector<UINT>{kFileMenu.GetNumber(), kViewMenu.GetNumber()}));
    EXPECT_EQ(fBar->RemoveMenuAt(fBar->CountMenus()), nullptr);
    EXPECT_EQ(::GetMenuItemCount(native), 2);
    // The menu that left keeps its items.
    EXPECT_EQ(::GetMenuItemCount(edit->GetNativeMenu()), 1);

    // A menu deleted by its owner leaves the bar.
    fBar->PrependMenu(std::make_unique<CMenu>("Edit", kEditMenu, kMenu_Enabled));
    EXPECT_EQ(NativeIds(native),
              (std::vector<UINT>{kEditMenu.GetNumber(), kFileMenu.GetNumber(), kViewMenu.GetNumber()}));
    delete fBar->FindMenu(kViewMenu);
    EXPECT_EQ(NativeIds(native), (std::vector<UINT>{kEditMenu.GetNumber(), kFileMenu.GetNumber()}));
    EXPECT_EQ(fBar->CountMenus(), 2U);
}

TEST_F(MenuBar, FindsNoItemByTheNullId) {
    EXPECT_EQ(fBar->FindItem(CObjID{}), nullptr);
    EXPECT_EQ(fBar->FindMenu(CObjID{}), nullptr);
    EXPECT_EQ(fBar->FindItem(kCopy), &fBar->GetMenu(1).GetChild(0));
    EXPECT_EQ(fBar->FindMenu(kEditMenu), &fBar->GetMenu(1));
}

TEST_F(MenuBar, AnUpdateOfTheMenusAloneAsksNothingOfTheItems) {
    BarWindow window;
    fBar->SetTarget(&window);
    fBar->UpdateAll(MenuUpdateCause::Display, MenuUpdateDepth::MenusOnly);
    EXPECT_EQ(window.fAsked, (std::vector<CObjID>{kFileMenu, kEditMenu}));
    EXPECT_TRUE(window.fNotified.empty());

    window.fAsked.clear();
    fBar->UpdateAll(MenuUpdateCause::Display);
    EXPECT_EQ(window.fAsked, (std::vector<CObjID>{kFileMenu, kSave, kClose, kPrint, kEditMenu, kCopy}));
    EXPECT_EQ(window.fNotified, (std::vector<CMenu*>{nullptr, &fBar->GetMenu(0), &fBar->GetMenu(1)}));
}

TEST_F(MenuBar, LeavesItsWindowBeforeItGoes) {
    TestWindow window;
    window.SetMenuBar(fBar.get());
    ASSERT_EQ(::GetMenu(window.GetWindowHandle()), fBar->GetNativeMenu());
    fBar.reset();
    EXPECT_EQ(::GetMenu(window.GetWindowHandle()), nullptr);
    // The window no longer knows the bar: an update of its state reaches nothing.
    window.Disable();
    window.Enable();
    Settle();
}

}  // namespace
}  // namespace Orvix
