#pragma once

#include "core/input/key_code.h"
#include "core/input/modifier_keys.h"

namespace Orvix {

class CKeyboardMessage;
class CStr;

/// The keyboard shortcut of a menu item: a key of the framework's numbering and the modifier keys held with it.
/// KeyCode::None is no shortcut.
struct KeyShortcut {
    /// A key-down, plain or with Alt, of the key with the same Alt, command and Shift keys; Ctrl alone does not count.
    /// The repeats of a held key match only when forced.
    bool Matches(const CKeyboardMessage& message, bool forced) const;

    bool IsEmpty() const { return key == KeyCode::None; }

    friend bool operator==(const KeyShortcut& a, const KeyShortcut& b) {
        return a.key == b.key && a.modifiers.GetBits() == b.modifiers.GetBits();
    }

    KeyCode key = KeyCode::None;
    CModifierKeys modifiers;
};

/// How a menu shows the shortcut, such as "Ctrl+Shift+S", localised. False, with the text empty, for no shortcut or a
/// key that has no name.
bool FormatKeyShortcut(const KeyShortcut& shortcut, CStr& text);

}  // namespace Orvix
