#include "core/input/key_info.h"

#include "core/locale/system_locale.h"

namespace Orvix {
namespace {

constexpr char32_t kEnterChar = 0x03;
constexpr char32_t kReturnChar = U'\r';
constexpr char32_t kEscapeChar = 0x1B;
constexpr char32_t kDeleteChar = 0x7F;

constexpr UINT kLeftBracketKey = VK_OEM_4;

}  // namespace

CKeyInfo CKeyInfo::FromNative(UINT message, WPARAM key, LPARAM keyData) {
    const auto parameter = static_cast<UINT>(key);
    const UINT scanCode = LOBYTE(HIWORD(keyData));
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: return {parameter, ::MapVirtualKeyW(parameter, MAPVK_VK_TO_CHAR)};
        case WM_CHAR:
        case WM_DEADCHAR:
        case WM_SYSCHAR:
        case WM_SYSDEADCHAR: return {::MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK), parameter};
        default: return {};
    }
}

bool CKeyInfo::IsFunctionKey() const {
    return fVirtualKey >= VK_F1 && fVirtualKey <= VK_F12;
}

bool CKeyInfo::IsLeftOrRight() const {
    return fVirtualKey == VK_LEFT || fVirtualKey == VK_RIGHT;
}

bool CKeyInfo::IsUpOrDown() const {
    return fVirtualKey == VK_UP || fVirtualKey == VK_DOWN;
}

bool CKeyInfo::IsControlChar() const {
    return fCharacter < U' ' || fCharacter == kDeleteChar;
}

bool CKeyInfo::IsDigit() const {
    return fCharacter >= U'0' && fCharacter <= U'9';
}

bool CKeyInfo::IsDecimalPoint() const {
    return fCharacter == U'.' || fCharacter == GetDecimalSeparator();
}

bool CKeyInfo::IsEnter() const {
    return (fCharacter == kReturnChar && fVirtualKey != 'M') || (fCharacter == kEnterChar && fVirtualKey != 'C');
}

bool CKeyInfo::IsEscape() const {
    return fCharacter == kEscapeChar && fVirtualKey != kLeftBracketKey;
}

}  // namespace Orvix
