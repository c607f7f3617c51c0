#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace StandIn {

/// The value below which `share` (from 0 to 1) of the values lie, taken from them as they are: the median for 0.5,
/// the lower of the middle two when their count is even. 0 for none.
template <class Value>
Value GetQuantile(std::vector<Value> values, double share) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

}  // namespace StandIn
