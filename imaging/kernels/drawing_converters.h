// From planes of 8-bit samples to the pixels that GDI draws. Each rectangle is clipped to its pixmap; should the two
// then differ in size, the top-left part that they have in common is converted.
#pragma once

#include "imaging/pixmaps/basic_pixmap.h"

namespace Orvix {

/// Plane 0, inverted, into a plane of 8 bits.
void CopyInvertedPlane(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                       const IntRect& destinationRect);

// The destination of the others is one plane of 32-bit pixels: blue, green, red, alpha.

/// Leaves the fourth byte as it is.
void PlanarRGBToBGRX(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                     const IntRect& destinationRect);

void GrayAlphaToPremultipliedBGRA(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                                  const IntRect& destinationRect);

void RGBAToPremultipliedBGRA(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                             const IntRect& destinationRect);

/// Makes the source's one plane the alpha of the colours that the destination already has.
void PremultiplyBGRAByAlphaPlane(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                                 const IntRect& destinationRect);

}  // namespace Orvix
