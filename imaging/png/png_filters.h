#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Orvix {

/// Turns a filtered row back into samples, in place. `above` holds the samples of the pass's previous row, and is empty
/// for its first. An unknown filter type counts as none.
void UndoRowFilter(std::uint8_t filterType, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
                   std::size_t bytesPerPixel);

}  // namespace Orvix
