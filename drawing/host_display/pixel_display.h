// Pixels are shown through the host, so that they get the colour management of its own windows.
// With a host that has no display procedure, nothing is drawn.
#pragma once

#include "core/geometry/rect.h"
#include "core/host_link/host_services.h"

namespace Orvix {

class CBasicPixmap;
class CSystemPort;

/// Whether the plane after a pixmap's channels, if there is one, is shown as its opacity.
enum class DisplayMask { Ignore, Use };

/// Shows `area` of the record with its top-left pixel at the port's local (0, 0).
void DisplayPixels(const CHostServices& host, const Lumetra::PixelRecord& pixels, const IntRect& area,
                   CSystemPort& port);

/// Shows the part of `area` that lies within the record, `area`'s top-left pixel at `position` in the port.
void DisplayPixelsTiled(const CHostServices& host, const Lumetra::PixelRecord& pixels, const IntRect& area,
                        CSystemPort& port, IntPoint position);

/// The same for a pixmap, in whose coordinates `area` is given. One that lacks some of the mode's channels is grey.
void DisplayPixelsTiled(const CHostServices& host, const CBasicPixmap& pixmap, const IntRect& area, CSystemPort& port,
                        IntPoint position, Lumetra::ImageMode mode = Lumetra::ImageMode::Rgb8,
                        DisplayMask mask = DisplayMask::Ignore);

}  // namespace Orvix
