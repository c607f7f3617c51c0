#pragma once

#include <string_view>

namespace StandIn {

/// The signature at the start of every PNG file.
inline constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n", 8};

/// Throws Failure where the compressed image data of a PNG file whose header has been read does not hold all of its
/// rows: cut short, ended early or damaged before their end. The system's decoder refuses such a file as well, but
/// only once it has taken a place for each row, which it then never gives back. What follows the rows, and the
/// chunks' checksums, are left to that decoder, which reads a file whose checksums are wrong.
/// Throws std::bad_alloc where memory ran out.
void CheckPngImageData(std::string_view file);

}  // namespace StandIn
