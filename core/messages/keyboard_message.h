#pragma once

#include "core/input/key_code.h"
#include "core/input/key_info.h"
#include "core/messages/message.h"
#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// Whether the maker of a message knows that the key is being held, whatever the repeat count says.
enum class KeyRepeat { No, Yes };

/// Whether the repeats of a held key match.
enum class Repeats { Refuse, Accept };

/// A key going down or up, or a character. The id (kMessage_KeyDown to kMessage_SysKeyDeadChar) says which.
class CKeyboardMessage : public CMessage {
public:
    explicit CKeyboardMessage(const MSG& message, KeyRepeat repeat = KeyRepeat::No);
    // These two have the present time.
    CKeyboardMessage(UINT message, WPARAM key, LPARAM keyData, KeyRepeat repeat = KeyRepeat::No);
    CKeyboardMessage(CObjID id, CKeyInfo key, CModifierKeys modifiers = {}, KeyRepeat repeat = KeyRepeat::No);

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CKeyboardMessage>(*this); }

    const CKeyInfo& GetKey() const { return fKey; }
    std::uint16_t GetRepeatCount() const { return fRepeatCount; }
    bool IsRepeat() const { return fRepeat; }

    /// Typed without Alt.
    bool IsCharacter(char32_t character) const;
    /// With or without Alt.
    bool IsKeyDown(KeyCode code) const;
    /// True for both the key-down and the character that follows it.
    bool IsEnterKey() const;
    /// True for the character alone.
    bool IsEscapeKey() const;

    bool MatchesShortcut(KeyCode code, CModifierKeys modifiers, Repeats repeats = Repeats::Refuse) const;

    // A mnemonic matches in either case.
    /// By a key-down or a character.
    bool MatchesMnemonic(char32_t mnemonic, CModifierKeys modifiers, Repeats repeats = Repeats::Refuse) const;
    /// By a character only.
    bool IsCharMnemonic(char32_t mnemonic, CModifierKeys modifiers, Repeats repeats = Repeats::Refuse) const;
    /// By a character typed with or without Alt and Shift, but without Ctrl.
    bool IsAltMnemonic(char32_t mnemonic) const;

private:
    CKeyboardMessage(UINT message, WPARAM key, LPARAM keyData, KeyRepeat repeat, double time);

    bool IsAnyKeyDown() const;
    bool IsAnyCharacter() const;
    bool MatchesState(CModifierKeys modifiers, Repeats repeats) const;
    bool HasMnemonic(char32_t mnemonic) const;

    CKeyInfo fKey;
    std::uint16_t fRepeatCount = 1;
    bool fRepeat;
};

}  // namespace Orvix
