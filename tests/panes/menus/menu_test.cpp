/*
 * Builds a CMenu in memory and checks it from two sides: through its items, and through the native
 * Windows menu behind it, read back by position. Entries are told apart by their id numbers, which
 * the native entries carry. In the tests that set a target, the menu puts its questions to a
 * recording Target, which looks up its answers by id number, and the tests then compare what was
 * asked, the items' state and the native state. One test leaves the target out and lets the
 * command find an active window instead.
 */
#include "panes/menus/menu.h"
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/messenger.h"
#include "panes/menus/text_item.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvix {
namespace {

/// How a target answers for an item: each answer it gives, and nothing for what it leaves out.
struct Answer {
    // An empty field is not the same as false: false is an answer that overrides the item's state,
    // while an empty field sends nothing and so lets a test see what the item does by itself.
    std::optional<bool> enabled = std::nullopt;
    std::optional<bool> checked = std::nullopt;
    std::optional<const char*> text = std::nullopt;
};

/// A target that writes down what it is asked and receives, and answers as it is told.
class Target : public CMessenger {
public:
    // Writes the id down before the lookup, so a question without an answer counts as asked too.
    // It returns false only for an id that has no entry in fAnswers; an entry with a single field
    // set still returns true. The menu asks about itself under kFileMenu, which no test here gives
    // an answer for.
    bool DoMenu(const CMenuMessage& message) override {
        fAsked.push_back(message.GetId());
        const auto answer = fAnswers.find(message.GetId().GetNumber());
        if (answer == fAnswers.end()) return false;
        if (answer->second.enabled) message.SendToMenu(*answer->second.enabled);
        // The check mark is set on the item, so the item has to come out of the message. The
        // reference form of dynamic_cast throws std::bad_cast for an item of another type, where a
        // pointer cast would quietly give null.
        if (answer->second.checked)
            dynamic_cast<CMenuItem&>(*message.GetItem())
                .SetChecked(*answer->second.checked, message.GetMenu(), message.GetPosition());
        if (answer->second.text) message.SetItemText(*answer->second.text);
        return true;
    }

    bool DoCommand(const CCommandMessage& message) override {
        // A command that does not come from a menu gets a null item, so fCommands and
        // fCommandItems stay equally long and the same index in both belongs to one command.
        const auto* const command = dynamic_cast<const CMenuCommand*>(&message);
        fCommands.push_back(message.GetId());
        fCommandItems.push_back(command ? command->GetItem() : nullptr);
        if (fOnCommand) fOnCommand();
        return true;
    }

    void OnNotify(CMenu* menu, MenuUpdateCause cause) override { fNotified.emplace_back(menu, cause); }

    std::map<std::uint32_t, Answer> fAnswers;
    std::vector<CObjID> fAsked;
    std::vector<CObjID> fCommands;
    std::vector<CMenuItem*> fCommandItems;
    std::vector<std::pair<CMenu*, MenuUpdateCause>> fNotified;
    std::function<void()> fOnCommand;
};

const CObjID kSave = RegisterCommandId("test/menu/save");
const CObjID kOpen = RegisterCommandId("test/menu/open");
const CObjID kFirst = RegisterCommandId("test/menu/first");
const CObjID kSecond = RegisterCommandId("test/menu/second");
const CObjID kThird = RegisterCommandId("test/menu/third");
const CObjID kGroup = RegisterCommandId("test/menu/group");
const CObjID kFileMenu = RegisterMenuId("test/menu/file");

class MenuItems : public PaneTest {
protected:
    // fMenu has to be declared before fNative, because members are initialised in the order of
    // their declaration and fNative reads its handle from fMenu.
    CMenu fMenu{kFileMenu, {}};
    HMENU fNative = fMenu.GetNativeMenu();
    Target fTarget;
};

TEST_F(MenuItems, AppendsTheNativeEntryWithItsIdTextShortcutAndState) {
    // Of a text with a $$$ key, the part after the equals sign reaches the native entry, here
    // "&Open". The ampersand stays, since this item does not ask for mnemonics to be stripped.
    fMenu.Add<CCommandItem>("$$$/Test/Open=&Open", kOpen, kItem_Enabled);
    fMenu.Add<CSeparatorItem>();
    // Without kItem_Enabled the entry starts disabled, though it is checked. Stripping changes the
    // native text alone: that reads "Save", a tab and "Ctrl+S", while the item itself still
    // answers "&Save".
    fMenu.Add<CCommandItem>("&Save", KeyShortcut{KeyCode::S, kModifier_Command}, kSave,
                            kItem_Checked | kItem_StripMnemonics);

    EXPECT_EQ(NativeIds(fNative), (std::vector<UINT>{kOpen.GetNumber(), 0, kSave.GetNumber()}));
    EXPECT_EQ(NativeText(fNative, 0), "&Open");
    EXPECT_TRUE(NativeEnabled(fNative, 0));
    EXPECT_EQ(NativeText(fNative, 2), "Save\tCtrl+S");
    EXPECT_FALSE(NativeEnabled(fNative, 2));
    EXPECT_TRUE(NativeChecked(fNative, 2));
    EXPECT_TRUE(::GetMenuState(fNative, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_FALSE(fMenu.GetChild(1).IsEnabled());
    EXPECT_EQ(fMenu.FindItem(kSave)->GetText(), CStr{"&Save"});
}

// A group has no native entry of its own; its items stand in the native menu where the group
// stands among the children, and a nested group unfolds the same way. Put in at index 1, between
// Open and Save, it gives Open 0, First 1, Second 2, Third 3 and Save 4.
TEST_F(MenuItems, AGroupTakesItsPlaceAmongTheNativeEntriesAndLeavesIt) {
    fMenu.Add<CCommandItem>("Open", kOpen, kItem_Enabled);
    fMenu.Add<CCommandItem>("Save", kSave, kItem_Enabled);
    auto group = std::make_unique<CGroupItem>(kGroup);
    group->Add<CCommandItem>("First", kFirst, kItem_Enabled);
    CGroupItem& inner = group->Add<CGroupItem>(CObjID{});
    inner.Add<CCommandItem>("Second", kSecond, kItem_Enabled);
    inner.Add<CCommandItem>("Third", kThird, kItem_Enabled);
    // The reference is taken before the move, after which group is null while the object lives on
    // in the menu.
    CGroupItem& inserted = *group;
    fMenu.InsertItem(1, std::move(group));

    const UINT open = kOpen.GetNumber(), save = kSave.GetNumber();
    EXPECT_EQ(NativeIds(fNative),
              (std::vector<UINT>{open, kFirst.GetNumber(), kSecond.GetNumber(), kThird.GetNumber(), save}));
    // These are native positions, which count the items inside groups but not the groups: Third
    // stands at 3 although the menu itself has just three children.
    EXPECT_EQ(fMenu.FindItem(kThird)->GetNativePosition(), 3U);
    EXPECT_EQ(fMenu.FindItem(kSave)->GetNativePosition(), 4U);
    EXPECT_EQ(fMenu.FindByPosition(2), fMenu.FindItem(kSecond));
    EXPECT_EQ(fMenu.FindItem(kGroup), &inserted);

    // An item added to a group inside the menu appears at once, in its place.
    inner.PrependItem(std::make_unique<CSeparatorItem>());
    EXPECT_EQ(NativeIds(fNative),
              (std::vector<UINT>{open, kFirst.GetNumber(), 0, kSecond.GetNumber(), kThird.GetNumber(), save}));

    // RemoveItem hands back the ownership, and the entries of everything inside the group go with
    // it, the late separator included, so six entries become two.
    const std::unique_ptr removed = fMenu.RemoveItem(inserted);
    ASSERT_EQ(removed.get(), &inserted);
    EXPECT_EQ(NativeIds(fNative), (std::vector<UINT>{open, save}));
    EXPECT_EQ(removed->GetParent(), nullptr);
    // Open and Save are left at 0 and 1, so index 2 is one past the end, which gives null.
    EXPECT_EQ(fMenu.RemoveAt(2), nullptr);

    // Deleting an item takes its entry with it, whoever deletes it.
    fMenu.Add<CCommandItem>("Third", kThird, kItem_Enabled);
    // The children are now Open, Save and Third. Taking index 0 leaves Save and Third, and the
    // DeleteItem below leaves Third alone.
    delete fMenu.RemoveAt(0).release();
    EXPECT_EQ(NativeIds(fNative), (std::vector<UINT>{save, kThird.GetNumber()}));
    fMenu.DeleteItem(*fMenu.FindItem(kSave));
    EXPECT_EQ(NativeIds(fNative), (std::vector<UINT>{kThird.GetNumber()}));
}

// Four items with different options go through the same update. What the target leaves unanswered
// returns to the item's defaults, unless kItem_NoDefaults keeps it; an item with kItem_NoMessages
// is not asked at all.
TEST_F(MenuItems, TakeWhatTheTargetAnswersAndTheirDefaultsForTheRest) {
    CTextItem& answered = fMenu.Add<CCommandItem>("Open", kOpen, kItem_DefaultEnabled);
    // The present state is the reverse of the defaults, enabled but unchecked against disabled but
    // checked, so that a return to the defaults shows in both.
    CTextItem& silent = fMenu.Add<CCommandItem>("Save", kSave, kItem_DefaultChecked | kItem_Enabled);
    CTextItem& keeps = fMenu.Add<CCommandItem>("First", kFirst, kItem_NoDefaults | kItem_Enabled);
    CTextItem& mute = fMenu.Add<CCommandItem>("Second", kSecond, kItem_NoMessages | kItem_Checked);
    fMenu.SetTarget(&fTarget);

    fTarget.fAnswers[kOpen.GetNumber()] = {.enabled = false, .checked = true, .text = "Open Recent"};
    fTarget.fAnswers[kFirst.GetNumber()] = {.text = "Renamed"};
    fMenu.Update(MenuUpdateCause::Display, MenuUpdateDepth::Items);

    // The menu asks about itself first and then about its items in order. Second is missing
    // because it takes no messages.
    EXPECT_EQ(fTarget.fAsked, (std::vector<CObjID>{kFileMenu, kOpen, kSave, kFirst}));
    ASSERT_EQ(fTarget.fNotified.size(), 1U);
    EXPECT_EQ(fTarget.fNotified[0].first, &fMenu);
    EXPECT_FALSE(answered.IsEnabled());
    EXPECT_TRUE(answered.IsChecked());
    EXPECT_EQ(NativeText(fNative, 0), "Open Recent");
    EXPECT_FALSE(NativeEnabled(fNative, 0));
    EXPECT_TRUE(NativeChecked(fNative, 0));
    // Unanswered: back to the defaults.
    EXPECT_FALSE(silent.IsEnabled());
    EXPECT_TRUE(silent.IsChecked());
    EXPECT_FALSE(NativeEnabled(fNative, 1));
    EXPECT_TRUE(NativeChecked(fNative, 1));
    // Without defaults the unanswered state stays.
    EXPECT_TRUE(keeps.IsEnabled());
    EXPECT_EQ(NativeText(fNative, 2), "Renamed");
    // Without messages the item keeps all it has.
    EXPECT_TRUE(mute.IsChecked());
    EXPECT_TRUE(NativeChecked(fNative, 3));

    // Once the target stops answering, the defaults come back, the default text too.
    fTarget.fAnswers.clear();
    fMenu.Update(MenuUpdateCause::Display, MenuUpdateDepth::Items);
    EXPECT_TRUE(answered.IsEnabled());
    EXPECT_FALSE(answered.IsChecked());
    EXPECT_EQ(NativeText(fNative, 0), "Open");
    EXPECT_TRUE(NativeEnabled(fNative, 0));
    // kItem_NoDefaults holds for the text as well, so the last answer outlives the target's
    // silence, whereas Open gets back the text it was made with.
    EXPECT_EQ(NativeText(fNative, 2), "Renamed");
}

TEST_F(MenuItems, AKeyboardUpdateAsksOnlyItemsWithAShortcut) {
    fMenu.Add<CCommandItem>("Open", kOpen, kItem_Enabled);
    // Starts disabled, as it has no options. The target's answer to the update is what enables it,
    // and without that HandleKey would refuse the key.
    fMenu.Add<CCommandItem>("Save", KeyShortcut{KeyCode::S, kModifier_Command}, kSave, MenuItemOptions{});
    fMenu.SetTarget(&fTarget);
    fTarget.fAnswers[kSave.GetNumber()] = {.enabled = true};

    fMenu.Update(MenuUpdateCause::Keyboard, MenuUpdateDepth::Items);
    EXPECT_EQ(fTarget.fAsked, (std::vector<CObjID>{kFileMenu, kSave}));
    EXPECT_TRUE(fMenu.FindItem(kSave)->IsEnabled());

    // The message carries both kModifier_Ctrl and kModifier_Command while the shortcut names only
    // the latter, and the two still match. A repeated key counts as well.
    const CKeyboardMessage key{kMessage_KeyDown, {'S', U's'}, kModifier_Ctrl | kModifier_Command, KeyRepeat::Yes};
    EXPECT_TRUE(fMenu.HandleKey(key));
    EXPECT_EQ(fTarget.fCommands, (std::vector<CObjID>{kSave}));
    EXPECT_EQ(fTarget.fCommandItems, (std::vector<CMenuItem*>{fMenu.FindItem(kSave)}));

    // No menu is passed, and the position 0 is not the item's own, yet the native entry that
    // changes is the right one, at 1.
    fMenu.FindItem(kSave)->SetEnabled(false, nullptr, 0);
    EXPECT_FALSE(NativeEnabled(fNative, 1));
    EXPECT_FALSE(fMenu.HandleKey(key));
    EXPECT_EQ(fTarget.fCommands.size(), 1U);
}

// fMenu has no target here, so the command goes to the window that has been made active.
// Activating it must therefore come before Choose.
TEST_F(MenuItems, ChoosingSendsTheCommandToTheKeyboardTargetWithoutAnother) {
    class Window : public TestWindow {
    public:
        bool DoCommand(const CCommandMessage& message) override {
            fCommands.push_back(message.GetId());
            return true;
        }
        std::vector<CObjID> fCommands;
    } window;
    ActivateAndWait(window);
    CMenuItem& open = fMenu.Add<CCommandItem>("Open", kOpen, kItem_Enabled);
    CMenuItem& separator = fMenu.Add<CSeparatorItem>();

    // Choose answers whether a command went out. The separator has none to send, so it answers
    // false and adds nothing to the window's list.
    EXPECT_TRUE(open.Choose({&open, {}, 0, false, false}));
    EXPECT_FALSE(separator.Choose({&separator, {}, 0, false, false}));
    EXPECT_EQ(window.fCommands, (std::vector<CObjID>{kOpen}));

    // A detached item has no target.
    const std::unique_ptr detached = fMenu.RemoveItem(open);
    EXPECT_FALSE(detached->Choose({detached.get(), {}, 0, false, false}));
}

}  // namespace
}  // namespace Orvix
