#include "uifilter/menus/plugin_menus.h"

#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/services/service.h"
#include "drawing/registration.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/window_driver.h"
#include "uifilter/ids/plugin_ids.h"
#include "windows/registration.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

/// A process whose key shortcuts are the plug-in's menu bar.
class PluginBarProcess : public CProcess {
    std::unique_ptr<IMenuBar> CreateMenuBar() override { return std::make_unique<PMenuBar>(); }
};

class PluginBarFramework {
public:
    PluginBarFramework() {
        RegisterStandardIds();
        RegisterDrawing();
        RegisterWindows();
        fProcess.emplace();
    }
    ~PluginBarFramework() {
        fProcess.reset();
        DestroyAllServices();
        UnregisterWindows();
    }

private:
    std::optional<PluginBarProcess> fProcess;
};

/// Enables every item it is asked about when fEnables is set, and writes down the commands and the keys it gets.
class ShortcutWindow : public CommandWindow {
public:
    bool DoMenu(const CMenuMessage& message) override {
        if (!fEnables) return false;
        message.SendToMenu(true);
        return true;
    }
    bool DoKeyboard(const CKeyboardMessage& message) override {
        if (message.GetId() == kMessage_KeyDown) fKeysDown.push_back(message.GetKey().fVirtualKey);
        return false;
    }

    bool fEnables = true;
    std::vector<std::uint32_t> fKeysDown;
};

class PluginMenuBar : public testing::Test {
protected:
    const PluginBarFramework fFramework;
    ShortcutWindow fWindow;
};

constexpr CModifierKeys kCtrl = kModifier_Ctrl | kModifier_Command;

TEST_F(PluginMenuBar, KeyShortcutsReachTheirCommands) {
    const struct {
        const char* why;
        WORD key;
        CModifierKeys modifiers;
        CObjID expected;
    } cases[] = {
        {"Ctrl+0", '0', kCtrl, kCommand_FitOnScreen},
        {"Ctrl+Shift+0", '0', kCtrl | kModifier_Shift, kCommand_FitInView},
        {"Ctrl+1", '1', kCtrl, kCommand_ActualPixels},
        {"Ctrl+=", VK_OEM_PLUS, kCtrl, kCommand_ZoomIn},
        {"Ctrl+-", VK_OEM_MINUS, kCtrl, kCommand_ZoomOut},
        {"Ctrl+Z", 'Z', kCtrl, kCommand_Undo},
        {"Ctrl+Shift+Z", 'Z', kCtrl | kModifier_Shift, kCommand_Redo},
        {"Ctrl+A", 'A', kCtrl, kCommand_SelectAll},
        {"Backspace", VK_BACK, {}, kCommand_Clear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fWindow.fCommands.clear();
        TypeKey(c.key, c.modifiers);
        EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{c.expected}));
    }
}

TEST_F(PluginMenuBar, KeysWithOtherModifiersOrDisabledItemsReachTheWindow) {
    TypeKey(VK_BACK, kCtrl);
    TypeKey(VK_BACK, kModifier_Shift);
    TypeKey('1', kCtrl | kModifier_Shift);
    EXPECT_TRUE(fWindow.fCommands.empty());
    EXPECT_EQ(std::ranges::count(fWindow.fKeysDown, VK_BACK), 2);
    EXPECT_EQ(std::ranges::count(fWindow.fKeysDown, '1'), 1);

    // Nobody enables the items: the shortcuts do nothing.
    fWindow.fEnables = false;
    TypeKey('0', kCtrl);
    TypeKey(VK_BACK);
    EXPECT_TRUE(fWindow.fCommands.empty());
}

TEST_F(PluginMenuBar, ShowsElevenMenusInBarOrder) {
    const auto& bar = dynamic_cast<const CMenuBar&>(*CurrentProcess()->GetMenuBar());
    const std::vector<std::string> expected{"File",   "Edit", "Image", "Layer",  "Type", "Select",
                                            "Filter", "3D",   "View",  "Window", "Help"};
    std::vector<std::string> titles;
    for (int position = 0; position < ::GetMenuItemCount(bar.GetNativeMenu()); ++position)
        titles.push_back(NativeText(bar.GetNativeMenu(), static_cast<UINT>(position)));
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(NativeText(bar.FindMenu(kMenu_View)->GetNativeMenu(), 3), "Fit on Screen\tCtrl+0");
    EXPECT_EQ(NativeText(bar.FindMenu(kMenu_Edit)->GetNativeMenu(), 6), "Clear\tDelete");
}

class PluginMenus : public WindowTest {};

TEST_F(PluginMenus, SaveAndDeletePresetStartDisabledUntilTheDialogEnablesThem) {
    PPresetControl menu;
    const HMENU native = menu.GetNativeMenu();
    const auto states = [&] {
        return std::vector<bool>{NativeEnabled(native, 0), NativeEnabled(native, 1), NativeEnabled(native, 2)};
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));

    ShortcutWindow dialog;
    menu.SetTarget(&dialog);
    menu.Update(MenuUpdateCause::Display, MenuUpdateDepth::Items);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
}

TEST_F(PluginMenus, ZoomItemsCarryTheirOffsetInTheZoomBlock) {
    PZoomMenu menu;
    const auto at = [](std::uint32_t offset) { return kCommand_ZoomBlock.At(offset).GetNumber(); };
    EXPECT_EQ(NativeIds(menu.GetNativeMenu()), (std::vector<UINT>{at(0), at(1), at(2), at(3), at(4), at(5), 0, at(6),
                                                                  at(7), 0, at(15), at(16), at(17)}));
    EXPECT_EQ(PZoomMenu::GetFirstCommand(), kCommand_ZoomBlock.At(0));
    EXPECT_EQ(PZoomMenu::GetLastCommand(), kCommand_ZoomBlock.At(17));
    EXPECT_EQ(NativeText(menu.GetNativeMenu(), 12), "Fit on Screen");
}

}  // namespace
}  // namespace Project
