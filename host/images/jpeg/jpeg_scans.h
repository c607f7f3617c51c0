#pragma once

#include <string_view>

namespace StandIn {

/// Whether the bytes begin a JPEG file whose picture comes in several scans: a progressive one, or a sequential one
/// whose first scan holds fewer components than its frame. A decoder must hold all the coefficients of such a file
/// before it can give a row. False for anything else, damaged files among them; only the headers up to the first scan
/// are read.
bool HasSeveralScans(std::string_view file);

}  // namespace StandIn
