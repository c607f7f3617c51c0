#pragma once

#include "drawing/fonts/font.h"
#include "drawing/fonts/font_id.h"

namespace Orvix {

/// Makes the font for the current process and its language, and shows it to that process.
/// A translation may give each family another face or size.
CFont MakeLookFont(FontId id);

}  // namespace Orvix
