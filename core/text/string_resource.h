#pragma once

#include "core/streams/container.h"
#include "core/text/string_table.h"

namespace Orvix {

/// Reads UTF-16 lines of the form "$$$/Key/Path=Text" into the table; the quotes and dollars may be left out.
/// The text is big-endian unless a byte-order mark says otherwise.
void ParseStringResource(CStringTable& table, CContainer& source, IfPresent ifPresent);

}  // namespace Orvix
