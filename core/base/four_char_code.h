#pragma once

#include <cstdint>

namespace Orvix {

/// Four characters in 32 bits, the first in the most significant byte, as the literal 'Orvx' gives them.
using FourCharCode = std::uint32_t;

static_assert('ABCD' == 0x41424344);

}  // namespace Orvix
