#include "core/messages/keyboard_message.h"

#include "core/ids/standard_ids.h"
#include "core/text/str.h"
#include "core/time/clock.h"

namespace Orvix {
namespace {

CObjID IdOfNativeMessage(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return kMessage_KeyDown;
        case WM_KEYUP: return kMessage_KeyUp;
        case WM_CHAR: return kMessage_KeyChar;
        case WM_DEADCHAR: return kMessage_KeyDeadChar;
        case WM_SYSKEYDOWN: return kMessage_SysKeyDown;
        case WM_SYSKEYUP: return kMessage_SysKeyUp;
        case WM_SYSCHAR: return kMessage_SysKeyChar;
        case WM_SYSDEADCHAR: return kMessage_SysKeyDeadChar;
        default: return {};
    }
}

std::uint16_t RepeatCountOf(UINT message, LPARAM keyData) {
    return message == WM_KEYUP || message == WM_SYSKEYUP ? 1 : LOWORD(keyData);
}

}  // namespace

CKeyboardMessage::CKeyboardMessage(const MSG& message, KeyRepeat repeat)
    : CKeyboardMessage(message.message, message.wParam, message.lParam, repeat, MillisecondsToSeconds(message.time)) {}

CKeyboardMessage::CKeyboardMessage(UINT message, WPARAM key, LPARAM keyData, KeyRepeat repeat)
    : CKeyboardMessage(message, key, keyData, repeat, GetTickTime()) {}

CKeyboardMessage::CKeyboardMessage(UINT message, WPARAM key, LPARAM keyData, KeyRepeat repeat, double time)
    : CMessage(CModifierKeys::Read(KeyReading::Synchronous), time, IdOfNativeMessage(message)),
      fKey(CKeyInfo::FromNative(message, key, keyData)),
      fRepeatCount(RepeatCountOf(message, keyData)),
      fRepeat(repeat == KeyRepeat::Yes || fRepeatCount > 1) {}

CKeyboardMessage::CKeyboardMessage(CObjID id, CKeyInfo key, CModifierKeys modifiers, KeyRepeat repeat)
    : CMessage(modifiers, GetTickTime(), id), fKey(key), fRepeat(repeat == KeyRepeat::Yes) {}

bool CKeyboardMessage::IsCharacter(char32_t character) const {
    return GetId() == kMessage_KeyChar && fKey.fCharacter == character;
}

bool CKeyboardMessage::IsKeyDown(KeyCode code) const {
    // Keyboards report their unassigned keys with the number that means no key.
    const std::uint32_t virtualKey = KeyCodeToVirtualKey(code);
    return IsAnyKeyDown() && virtualKey != kNoVirtualKey && fKey.fVirtualKey == virtualKey;
}

bool CKeyboardMessage::IsEnterKey() const {
    return (GetId() == kMessage_KeyChar || GetId() == kMessage_KeyDown) && fKey.IsEnter();
}

bool CKeyboardMessage::IsEscapeKey() const {
    return GetId() == kMessage_KeyChar && fKey.IsEscape();
}

bool CKeyboardMessage::MatchesShortcut(KeyCode code, CModifierKeys modifiers, Repeats repeats) const {
    return IsKeyDown(code) && MatchesState(modifiers, repeats);
}

bool CKeyboardMessage::MatchesMnemonic(char32_t mnemonic, CModifierKeys modifiers, Repeats repeats) const {
    return (IsAnyKeyDown() || IsAnyCharacter()) && MatchesState(modifiers, repeats) && HasMnemonic(mnemonic);
}

bool CKeyboardMessage::IsCharMnemonic(char32_t mnemonic, CModifierKeys modifiers, Repeats repeats) const {
    return IsAnyCharacter() && MatchesMnemonic(mnemonic, modifiers, repeats);
}

bool CKeyboardMessage::IsAltMnemonic(char32_t mnemonic) const {
    return IsAnyCharacter() && !GetModifiers().HasAny(kModifier_Ctrl | kModifier_Command) && !fRepeat &&
           HasMnemonic(mnemonic);
}

bool CKeyboardMessage::IsAnyKeyDown() const {
    return GetId() == kMessage_KeyDown || GetId() == kMessage_SysKeyDown;
}

bool CKeyboardMessage::IsAnyCharacter() const {
    return GetId() == kMessage_KeyChar || GetId() == kMessage_SysKeyChar;
}

bool CKeyboardMessage::MatchesState(CModifierKeys modifiers, Repeats repeats) const {
    return (!fRepeat || repeats == Repeats::Accept) && GetModifiers().Matches(modifiers);
}

bool CKeyboardMessage::HasMnemonic(char32_t mnemonic) const {
    return CStr::CStrFromChar(fKey.fCharacter).Compare(CStr::CStrFromChar(mnemonic), LetterCase::Ignore) == 0;
}

}  // namespace Orvix
