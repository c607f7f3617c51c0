#pragma once

#include "host/images/float_map.h"

namespace StandIn {

/// Prints how long local adaptation takes on `scene` at a small, a middle and the largest radius, and each time as
/// a multiple of the first: the filter is recursive, so the multiples stay near 1. Then the same with edge smoothness,
/// as the host's defaults have it, which smooths the picture a second time.
void PrintToningTimings(const FloatMap& scene);

}  // namespace StandIn
