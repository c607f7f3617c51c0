#pragma once

#include "core/host_interface/channel_ports_suite.h"
#include "host/images/image.h"

namespace StandIn {

// The arithmetic of the channel-ports suite. Both answer false, and change nothing, for a request that it refuses.

/// Each pixel is the exact mean of the area that it covers, partly covered pixels included, rounded once.
bool ReadPixels(const Image& image, int channel, const Lumetra::Scaling& scaling, const Lumetra::Rect32& area,
                const Lumetra::PixelMemory& memory);
bool WritePixels(Image& image, int channel, const Lumetra::Rect32& area, const Lumetra::PixelMemory& memory);

}  // namespace StandIn
