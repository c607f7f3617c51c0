#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace StandIn {

/// For a JPEG file whose picture comes in several scans, a progressive one or a sequential one whose first scan holds
/// fewer components than its frame, the offset just past the header of its first scan: a decoder must hold all the
/// coefficients of such a file before it can give a row, and knows how many there are once it has read up to there.
/// Nothing for anything else, damaged files among them. Only the headers up to the first scan are read.
std::optional<std::size_t> FindSeveralScans(std::string_view file);

}  // namespace StandIn
