#pragma once

#include "core/host_interface/image_mode.h"
#include "core/host_interface/types.h"
#include "core/platform/win32.h"

namespace Lumetra {

/// Planar pixels for the host to show. The memory stays the plug-in's.
struct PixelRecord {
    /// The version that every host takes; a host may refuse a later one.
    static constexpr std::int32_t kBaseVersion = 1;
    static constexpr std::size_t kMaxPlanes = 4;

    std::int32_t version = kBaseVersion;
    Rect32 bounds{};
    ImageMode mode{};
    std::int16_t bitsPerSample{};
    /// The step from one row to the next, in every plane and in the mask; with 0, all rows are the same.
    std::int32_t rowBytes{};
    /// The sample at the top left of `bounds`, for each channel of the mode.
    const void* planes[kMaxPlanes]{};
    /// Opacity, laid out like a plane; null for none. The host shows its transparency pattern through it.
    const void* mask{};
};

/// Draws `area`, which lies within the record's bounds, unscaled with its top left at `destination`.
using DisplayProc = Proc<Result(const PixelRecord* pixels, const Rect32* area, Point32 destination, HDC dc)>;

}  // namespace Lumetra
