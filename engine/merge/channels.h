#pragma once

#include "engine/merge/float4.h"

#include <array>
#include <utility>

namespace Project {

/// A quantity for each colour channel of four pixels.
template <std::size_t kCount>
using Channels = std::array<Float4, kCount>;

/// Calls `step(channel)` for each channel. Unlike a loop it is sure to be unrolled, which keeps Channels in registers.
template <std::size_t kCount, class Step>
void ForEachChannel(Step step) {
    [&]<std::size_t... kChannel>(std::index_sequence<kChannel...>) {
        (step(kChannel), ...);
    }
    (std::make_index_sequence<kCount>{});
}

template <std::size_t kCount>
Float4 GetSmallest(const Channels<kCount>& values) {
    Float4 smallest = values[0];
    ForEachChannel<kCount - 1>([&](std::size_t c) { smallest = Min(smallest, values[c + 1]); });
    return smallest;
}

template <std::size_t kCount>
Float4 GetLargest(const Channels<kCount>& values) {
    Float4 largest = values[0];
    ForEachChannel<kCount - 1>([&](std::size_t c) { largest = Max(largest, values[c + 1]); });
    return largest;
}

template <std::size_t kCount>
void Scale(Channels<kCount>& values, Float4 factor) {
    ForEachChannel<kCount>([&](std::size_t c) { values[c] *= factor; });
}

}  // namespace Project
