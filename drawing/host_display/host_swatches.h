// Squares that show how the host displays RGB samples of 0; all zero with a host that has no display procedure.
// Each is made at the side first asked for, and kept until the framework shuts down.
#pragma once

#include "core/host_link/host_services.h"
#include "imaging/pixmaps/pixmap.h"

namespace Orvix {

/// One plane of 32-bit pixels: blue, green, red and a spare byte.
const CPixmap& GetHostSwatchA(const CHostServices& host, int side);
/// One plane of 8-bit inverted grey.
const CPixmap& GetHostSwatchB(const CHostServices& host, int side);

}  // namespace Orvix
