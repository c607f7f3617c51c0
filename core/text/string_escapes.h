#pragma once

#include "core/text/str.h"

namespace Orvix {

/// Decodes the ^ and \ escapes with which a 7-bit literal spells other characters. Unknown ones stay as they are,
/// and so do the placeholders ^0 to ^9.
[[nodiscard]] CStr DecodeStringEscapes(const CStr& text);

}  // namespace Orvix
