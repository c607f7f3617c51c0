#pragma once

#include "core/messages/keyboard_message.h"
#include "windows/window/native_message.h"

#include <optional>

namespace Orvix {

/// What the key messages so far say about the next: whether its key is being held, and whether it is the character of
/// a key-down that has been acted on already.
class CKeyHistory {
public:
    /// For every key message, in order.
    KeyRepeat Record(const NativeMessage& message);

    /// Means something for a key-down only.
    void SetTaken(const NativeMessage& message, bool taken);
    bool IsCharacterOfTakenKey(const NativeMessage& message) const;

private:
    std::optional<WPARAM> fHeldKey;
    KeyRepeat fRepeat = KeyRepeat::No;
    /// The scan code, since that is all that a key-down and its character have in common.
    std::optional<BYTE> fTakenKey;
};

}  // namespace Orvix
