#pragma once

#include "core/base/flags.h"
#include "core/input/input_state.h"

namespace Orvix {

/// The modifier keys that were held at an event: a set of the kModifier_ bits.
class CModifierKeys : public Flags<CModifierKeys> {
public:
    using Flags::Flags;
    constexpr CModifierKeys(Flags flags) : Flags(flags) {}

    static CModifierKeys Read(KeyReading reading);

    /// True when both agree in the keys that make a shortcut: Alt, command and Shift.
    bool Matches(CModifierKeys other) const;
};

inline constexpr CModifierKeys kModifier_Ctrl{0x1};
inline constexpr CModifierKeys kModifier_Alt{0x2};
/// The platform's key for shortcuts: Ctrl sets this bit as well as its own.
inline constexpr CModifierKeys kModifier_Command{0x4};
inline constexpr CModifierKeys kModifier_Shift{0x8};
/// Held or toggled on.
inline constexpr CModifierKeys kModifier_CapsLock{0x10};
inline constexpr CModifierKeys kModifier_Space{0x20};
/// No key: never set by a reading.
inline constexpr CModifierKeys kModifier_DragFlag{0x40};

}  // namespace Orvix
