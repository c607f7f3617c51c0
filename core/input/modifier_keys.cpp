#include "core/input/modifier_keys.h"

#include "core/platform/win32.h"

namespace Orvix {

CModifierKeys CModifierKeys::Read(KeyReading reading) {
    constexpr SHORT kToggledOn = 0x1;
    const SHORT capsLock = ::GetKeyState(VK_CAPITAL);

    CModifierKeys keys;
    keys.Set(kModifier_Ctrl | kModifier_Command, IsKeyDown(VK_CONTROL, reading));
    keys.Set(kModifier_Alt, IsKeyDown(VK_MENU, reading));
    keys.Set(kModifier_Shift, IsKeyDown(VK_SHIFT, reading));
    keys.Set(kModifier_CapsLock, capsLock < 0 || (capsLock & kToggledOn) != 0);
    keys.Set(kModifier_Space, IsKeyDown(VK_SPACE, reading));
    return keys;
}

bool CModifierKeys::Matches(CModifierKeys other) const {
    constexpr CModifierKeys kCompared = kModifier_Alt | kModifier_Command | kModifier_Shift;
    return (*this & kCompared) == (other & kCompared);
}

}  // namespace Orvix
