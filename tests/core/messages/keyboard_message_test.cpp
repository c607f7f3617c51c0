#include "core/messages/keyboard_message.h"

#include "core/ids/standard_ids.h"
#include "tests/support/held_input.h"
#include "tests/support/plain_window.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

LPARAM KeyData(UINT virtualKey, WORD repeatCount = 1) {
    return MAKELPARAM(repeatCount, ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
}

TEST(KeyboardMessage, EnterAndEscapeAreTheKeysAndNotTheirControlCharacters) {
    const struct {
        const char* why;
        UINT message;
        WPARAM parameter;
        UINT virtualKey;
        bool enter;
        bool escape;
    } cases[] = {
        {"Return goes down", WM_KEYDOWN, VK_RETURN, VK_RETURN, true, false},
        {"Return's character", WM_CHAR, 13, VK_RETURN, true, false},
        {"Return goes up", WM_KEYUP, VK_RETURN, VK_RETURN, false, false},
        {"Alt+Return", WM_SYSKEYDOWN, VK_RETURN, VK_RETURN, false, false},
        {"Ctrl+M", WM_CHAR, 13, 'M', false, false},
        {"Ctrl+C", WM_CHAR, 3, 'C', false, false},
        {"Escape's character", WM_CHAR, 27, VK_ESCAPE, false, true},
        {"Escape goes down", WM_KEYDOWN, VK_ESCAPE, VK_ESCAPE, false, false},
        {"Ctrl+[", WM_CHAR, 27, VK_OEM_4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CKeyboardMessage message{c.message, c.parameter, KeyData(c.virtualKey)};
        EXPECT_EQ(message.GetKey().fVirtualKey, c.virtualKey);
        EXPECT_EQ(message.IsEnterKey(), c.enter);
        EXPECT_EQ(message.IsEscapeKey(), c.escape);
    }
}

TEST(KeyboardMessage, ARealCtrlKeyMatchesACommandShortcut) {
    PlainWindow window;
    window.TakeInput();
    std::optional<CKeyboardMessage> message;
    window.Observe([&](UINT native, WPARAM key) {
        if (native == WM_KEYDOWN && key == 'S') message.emplace(native, key, KeyData('S'));
    });
    {
        const auto ctrl = HoldKey(VK_CONTROL);
        const auto letter = HoldKey('S');
    }
    // The keys are up again by now: the message must carry what was held when it was made.
    DispatchWaitingMessages();

    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetModifiers(), kModifier_Ctrl | kModifier_Command);
    EXPECT_TRUE(message->MatchesShortcut(KeyCode::S, kModifier_Command | kModifier_CapsLock));
    EXPECT_FALSE(message->MatchesShortcut(KeyCode::S, kModifier_Command | kModifier_Shift));
    EXPECT_FALSE(message->MatchesShortcut(KeyCode::S, {}));
    EXPECT_FALSE(message->MatchesShortcut(KeyCode::T, kModifier_Command));
}

TEST(KeyboardMessage, AHeldKeyMatchesOnlyWhereRepeatsAreAccepted) {
    for (const CKeyboardMessage& held : {CKeyboardMessage{WM_KEYDOWN, VK_F4, KeyData(VK_F4, 2)},
                                         CKeyboardMessage{WM_KEYDOWN, VK_F4, KeyData(VK_F4), KeyRepeat::Yes}}) {
        EXPECT_FALSE(held.MatchesShortcut(KeyCode::F4, {}));
        EXPECT_TRUE(held.MatchesShortcut(KeyCode::F4, {}, Repeats::Accept));
    }
    EXPECT_FALSE((CKeyboardMessage{WM_KEYUP, VK_F4, KeyData(VK_F4, 2)}.IsRepeat()));
}

TEST(KeyboardMessage, AnUnassignedKeyIsNoShortcut) {
    EXPECT_FALSE((CKeyboardMessage{kMessage_KeyDown, {kNoVirtualKey, 0}}.IsKeyDown(KeyCode::None)));
}

TEST(KeyboardMessage, MnemonicsMatchInEitherCase) {
    const struct {
        const char* why;
        CKeyboardMessage message;
        bool withAlt;
        bool characterWithAlt;
        bool altMnemonic;
    } cases[] = {
        {"with Alt", {kMessage_SysKeyChar, {'E', U'é'}, kModifier_Alt}, true, true, true},
        {"without Alt", {kMessage_KeyChar, {'E', U'É'}}, false, false, true},
        {"key-down", {kMessage_SysKeyDown, {'E', U'É'}, kModifier_Alt}, true, false, false},
        {"with Ctrl", {kMessage_KeyChar, {'E', U'é'}, kModifier_Alt | kModifier_Command}, false, false, false},
        {"held", {kMessage_SysKeyChar, {'E', U'é'}, kModifier_Alt, KeyRepeat::Yes}, false, false, false},
        {"no accent", {kMessage_SysKeyChar, {'E', U'e'}, kModifier_Alt}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.message.MatchesMnemonic(U'É', kModifier_Alt), c.withAlt);
        EXPECT_EQ(c.message.IsCharMnemonic(U'É', kModifier_Alt), c.characterWithAlt);
        EXPECT_EQ(c.message.IsAltMnemonic(U'É'), c.altMnemonic);
    }
}

}  // namespace
}  // namespace Orvix
