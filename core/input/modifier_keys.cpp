#include "core/input/modifier_keys.h"

#include "core/platform/win32.h"

#include <array>

namespace Orvix {
namespace {

constexpr BYTE kDown = 0x80;
constexpr BYTE kToggledOn = 0x1;

/// The state as of the message being handled, of every key at once: one request of the system instead of one a key.
CModifierKeys ReadSynchronously() {
    std::array<BYTE, 256> state{};
    if (!::GetKeyboardState(state.data())) return {};
    const auto isDown = [&](int key) { return (state[key] & kDown) != 0; };

    CModifierKeys keys;
    keys.Set(kModifier_Ctrl | kModifier_Command, isDown(VK_CONTROL));
    keys.Set(kModifier_Alt, isDown(VK_MENU));
    keys.Set(kModifier_Shift, isDown(VK_SHIFT));
    keys.Set(kModifier_CapsLock, isDown(VK_CAPITAL) || (state[VK_CAPITAL] & kToggledOn) != 0);
    keys.Set(kModifier_Space, isDown(VK_SPACE));
    return keys;
}

}  // namespace

CModifierKeys CModifierKeys::Read(KeyReading reading) {
    if (reading == KeyReading::Synchronous) return ReadSynchronously();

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
