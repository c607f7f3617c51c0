// Operations on a rectangle of any kind of pixmap, which is first clipped to the pixmap's bounds.
// They change only samples of 8, 16 or 32 bits, and throw the virtual heap's errors.
#pragma once

#include "imaging/pixmaps/pixmap.h"
#include "imaging/pixmaps/plane_range.h"

#include <cstdint>
#include <span>

namespace Orvix {

/// Copies as many planes as the shorter range has; nothing when the clipped sizes or the depths differ.
void CopyPixmapRect(CPixmap& destination, const CPixmap& source, const IntRect& destinationRect,
                    const IntRect& sourceRect, PlaneRange destinationPlanes = kAllPlanes,
                    PlaneRange sourcePlanes = kAllPlanes);

/// One value for each plane of the range. A sample takes the value's low bits, so a float goes through std::bit_cast.
void FillPixmapRect(CPixmap& pixmap, const IntRect& rect, std::span<const std::uint32_t> values,
                    PlaneRange planes = kAllPlanes);
/// The same value for every plane.
void FillPixmapRectUniform(CPixmap& pixmap, const IntRect& rect, std::uint32_t value, PlaneRange planes = kAllPlanes);

void InvertPixmapRect(CPixmap& pixmap, const IntRect& rect, PlaneRange planes = kAllPlanes);

}  // namespace Orvix
