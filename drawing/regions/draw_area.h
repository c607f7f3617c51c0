#pragma once

#include "drawing/regions/region.h"

namespace Orvix {

class CSystemPort;

/// Where one drawing goes: a borrowed port, and the part of it that is to be drawn.
class CDrawArea {
public:
    CDrawArea(CSystemPort& port, const CRegion& region) : fPort(&port), fRegion(region) {}

    CSystemPort& GetPort() const { return *fPort; }
    const CRegion& GetRegion() const { return fRegion; }
    CRegion& GetRegion() { return fRegion; }
    IntRect GetBounds() const { return fRegion.GetBounds(); }

private:
    CSystemPort* fPort;
    CRegion fRegion;
};

}  // namespace Orvix
