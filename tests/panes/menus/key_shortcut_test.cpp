/*
 * Checks how a key shortcut is written out as text and how it is compared with a keyboard message.
 * The text tests run shortcuts through FormatKeyShortcut and look at both its result and the
 * string it fills. The matching test builds its messages by hand and passes them straight to
 * Matches, so no window or real key press takes part.
 */
#include "panes/menus/key_shortcut.h"
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/text/str.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(KeyShortcutText, NamesTheKeyAfterItsModifiers) {
    const CModifierKeys ctrlTyped = kModifier_Ctrl | kModifier_Command;
    // The text lists the modifiers as Ctrl, Shift, Alt, whatever their order in the expression. It
    // can't be turned back into a key, since Digit3 and Pad3 both give "3".
    const struct {
        KeyShortcut shortcut;
        const char* expected;
    } cases[] = {
        {{KeyCode::S, kModifier_Command | kModifier_Shift}, "Ctrl+Shift+S"},
        {{KeyCode::S, kModifier_Ctrl}, "S"},  // only the command bit makes "Ctrl"
        {{KeyCode::S, ctrlTyped}, "Ctrl+S"},
        {{KeyCode::Backspace, {}}, "Delete"},
        {{KeyCode::Delete, {}}, "Del"},
        {{KeyCode::Digit3, {}}, "3"},
        {{KeyCode::Pad3, {}}, "3"},
        {{KeyCode::Digit0, {}}, "0"},
        {{KeyCode::Pad0, {}}, "0"},
        {{KeyCode::Circumflex, kModifier_Alt}, "Alt+^"},
        {{KeyCode::Slash, kModifier_Command | kModifier_Alt}, "Ctrl+Alt+/"},
        {{KeyCode::Question, kModifier_Shift}, "Shift+?"},
        {{KeyCode::PadEquals, {}}, "="},
        {{KeyCode::Left, kModifier_Alt | kModifier_Shift}, "Shift+Alt+Left Arrow"},
        {{KeyCode::F12, kModifier_Command | kModifier_Alt | kModifier_Shift}, "Ctrl+Shift+Alt+F12"},
        {{KeyCode::PadEnter, {}}, "Num Enter"},
        {{KeyCode::Escape, {}}, "Esc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        CStr text;
        EXPECT_TRUE(FormatKeyShortcut(c.shortcut, text));
        EXPECT_EQ(text, CStr{c.expected});
    }
}

TEST(KeyShortcutText, IsEmptyForKeysWithoutAName) {
    for (const KeyCode key : {KeyCode::None, KeyCode{36}, KeyCode{71}, KeyCode{168}}) {
        // Starts out filled, so that returning false without clearing the text is caught. The
        // command bit must not leave a lone "Ctrl+" either.
        CStr text = "left over";
        EXPECT_FALSE(FormatKeyShortcut({key, kModifier_Command}, text));
        EXPECT_TRUE(text.IsEmpty());
    }
}

TEST(KeyShortcutMatch, ComparesAltCommandAndShiftButNotCtrl) {
    const KeyShortcut save{KeyCode::S, kModifier_Command};
    const auto down = [](CKeyInfo key, CModifierKeys modifiers, KeyRepeat repeat = KeyRepeat::No) {
        return CKeyboardMessage{kMessage_KeyDown, key, modifiers, repeat};
    };
    const CKeyInfo s{'S', U's'};
    EXPECT_TRUE(save.Matches(down(s, kModifier_Ctrl | kModifier_Command), false));
    EXPECT_TRUE(save.Matches(down(s, kModifier_Command), false));
    EXPECT_FALSE(save.Matches(down(s, kModifier_Command | kModifier_Shift), false));
    EXPECT_FALSE(save.Matches(down(s, kModifier_Ctrl), false));
    EXPECT_FALSE(save.Matches(down({'D', U'd'}, kModifier_Command), false));
    EXPECT_FALSE(save.Matches(CKeyboardMessage{kMessage_KeyUp, s, kModifier_Command}, false));

    const CKeyboardMessage held = down(s, kModifier_Command, KeyRepeat::Yes);
    // The held key differs from the press above only in its repeat flag, so the second argument
    // alone decides.
    EXPECT_FALSE(save.Matches(held, false));
    EXPECT_TRUE(save.Matches(held, true));

    // Key 0 without modifiers is the message most like an empty shortcut, and repeats are allowed
    // here, so only the missing key can refuse it.
    EXPECT_FALSE(KeyShortcut{}.Matches(down({0, 0}, {}), true));
}

}  // namespace
}  // namespace Orvix
