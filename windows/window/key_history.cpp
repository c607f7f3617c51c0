#include "windows/window/key_history.h"

namespace Orvix {
namespace {

bool IsKeyDownMessage(UINT id) {
    return id == WM_KEYDOWN || id == WM_SYSKEYDOWN;
}

bool IsCharacterMessage(UINT id) {
    return id == WM_CHAR || id == WM_DEADCHAR || id == WM_SYSCHAR || id == WM_SYSDEADCHAR;
}

BYTE GetScanCode(const NativeMessage& message) {
    return LOBYTE(HIWORD(message.fLParam));
}

}  // namespace

KeyRepeat CKeyHistory::Record(const NativeMessage& message) {
    if (IsKeyDownMessage(message.fId)) {
        fRepeat = fHeldKey == message.fWParam ? KeyRepeat::Yes : KeyRepeat::No;
        fHeldKey = message.fWParam;
    } else if (!IsCharacterMessage(message.fId)) {
        *this = {};
    }
    return fRepeat;
}

void CKeyHistory::SetTaken(const NativeMessage& message, bool taken) {
    if (IsKeyDownMessage(message.fId)) fTakenKey = taken ? std::optional{GetScanCode(message)} : std::nullopt;
}

bool CKeyHistory::IsCharacterOfTakenKey(const NativeMessage& message) const {
    return IsCharacterMessage(message.fId) && fTakenKey == GetScanCode(message);
}

}  // namespace Orvix
