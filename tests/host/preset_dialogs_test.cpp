#include "host/suites/preset_dialogs.h"

#include "core/platform/win32.h"

#include <gtest/gtest.h>

#include <string>

namespace StandIn {
namespace {

/// What the user types into the dialog once it is there, by real keystrokes.
std::wstring gTyped;
bool gHasTyped = false;

void Press(WORD virtualKey, wchar_t character) {
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.wScan = character;
        input.ki.dwFlags = character ? KEYEVENTF_UNICODE : 0;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

void CALLBACK TypeWhenShown(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND dialog = ::FindWindowW(L"#32770", L"Save Preset");
    if (gHasTyped || !dialog || ::GetForegroundWindow() != dialog) return;
    gHasTyped = true;
    ::KillTimer(nullptr, timer);
    for (const wchar_t character : gTyped)
        Press(0, character);
    Press(VK_RETURN, 0);
}

TEST(PresetDialogs, TakesTheNameThatTheUserTypes) {
    for (const auto& [typed, expected] :
         {std::pair<std::wstring, std::optional<std::string>>{L"Sky \u00E9", "Sky é"}, {L"", std::nullopt}}) {
        gTyped = typed;
        gHasTyped = false;
        ::SetTimer(nullptr, 0, 20, TypeWhenShown);
        // The suggestion is selected, so typing replaces it; an empty name is no name.
        EXPECT_EQ(AskPresetName(typed.empty() ? "" : "My Preset"), expected);
        EXPECT_TRUE(gHasTyped);
    }
}

}  // namespace
}  // namespace StandIn
