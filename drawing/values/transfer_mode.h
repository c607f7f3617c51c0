#pragma once

#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// How paint mixes with what is there. The names speak of ink, where black is set and white is clear:
/// Xor with black inverts the destination.
enum class TransferMode : std::uint32_t { Copy, Or, Xor, Clear, NotCopy, NotOr, NotXor, NotClear };

/// The mix mode for ::SetROP2. Two pairs of modes share theirs.
constexpr int ToMixMode(TransferMode mode) {
    switch (mode) {
        case TransferMode::Or:
        case TransferMode::NotClear: return R2_MERGEPEN;
        case TransferMode::Xor: return R2_NOTXORPEN;
        case TransferMode::Clear:
        case TransferMode::NotOr: return R2_MERGENOTPEN;
        case TransferMode::NotCopy: return R2_NOTCOPYPEN;
        case TransferMode::NotXor: return R2_XORPEN;
        default: return R2_COPYPEN;
    }
}

}  // namespace Orvix
