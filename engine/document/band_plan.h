#pragma once

#include "core/geometry/rect.h"
#include "core/host_interface/image_mode.h"

namespace Project {

/// Cuts an image into bands of whole rows, so that one band of every source and one of radiance stay near 20 MB.
class PBandPlan {
public:
    PBandPlan(Orvix::IntPoint size, Lumetra::ImageFormat format, int sourceCount);

    int GetCount() const { return fCount; }
    /// From the top. The first bands are a row higher than the others, and so share the rows that are left over.
    Orvix::IntRect GetBand(int index) const;

private:
    int GetTop(int index) const;

    Orvix::IntPoint fSize;
    int fCount;
};

}  // namespace Project
