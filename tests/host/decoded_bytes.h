#pragma once

#include <cstdint>
#include <string_view>

namespace StandIn {

/// What the system's decoder holds the file's first picture in: its bytes, in rows of whole 32-bit words. Pixels of
/// fewer than 8 bits, and a palette's, are taken from it as 32-bit colours. A failure of the test where it cannot
/// open the file.
std::uint64_t CountDecodedBytes(std::string_view file);

}  // namespace StandIn
