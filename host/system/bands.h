#pragma once

#include <cstddef>
#include <functional>

namespace StandIn {

/// The items from `first` up to, not including, `last`.
using BandWork = std::function<void(std::size_t first, std::size_t last)>;

/// Cuts the items 0 to `count` into bands of consecutive items and has `work` do each band, on as many threads as the
/// machine has cores. A band holds at least `leastPerBand` items, so that small jobs stay on the calling thread.
/// Returns when every band is done, and then throws again the first exception that a band threw.
void ForEachBand(std::size_t count, std::size_t leastPerBand, const BandWork& work);

}  // namespace StandIn
