#pragma once

#include <emmintrin.h>

#include <cstddef>

namespace StandIn {

// The last pass of the toning works on four pixels at a time, an SSE2 register of each: these are the steps that its
// pieces share. Each piece also has a function for one pixel, for the last pixels of a row, with the same operations
// in the same order, so that a pixel comes out with the same bits wherever its row begins.

inline constexpr std::size_t kLanes = 4;

/// Each lane of `ifSet` where `mask` is set, else of `ifClear`.
inline __m128 Select(__m128 mask, __m128 ifSet, __m128 ifClear) {
    return _mm_or_ps(_mm_and_ps(mask, ifSet), _mm_andnot_ps(mask, ifClear));
}

/// As std::clamp(value, 0, 1), NaN included.
inline __m128 ClampToUnit(__m128 value) {
    return _mm_min_ps(_mm_set1_ps(1), _mm_max_ps(_mm_setzero_ps(), value));
}

/// Four pixels side by side: a register for each channel.
struct FourColours {
    __m128 channels[3];

    __m128& operator[](std::size_t c) { return channels[c]; }
    const __m128& operator[](std::size_t c) const { return channels[c]; }
};

}  // namespace StandIn
