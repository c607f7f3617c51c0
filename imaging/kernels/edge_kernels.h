// Two ways to fill the margin of a buffer around `inside`, a non-empty part of its bounds.
#pragma once

#include "imaging/pixmaps/pixel_buffer.h"

namespace Orvix {

/// With zeros.
void FillEdgesConstant(const CPixelBuffer& buffer, const IntRect& inside);

/// Each sample with the nearest one inside.
void FillEdgesReplicate(const CPixelBuffer& buffer, const IntRect& inside);

}  // namespace Orvix
