#pragma once

#include "host/system/file.h"
#include "host/system/sinks.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace StandIn {

/// Linear red, green and blue.
using Radiance = std::array<float, 3>;

/// A picture of radiances, top row first.
struct FloatMap {
    int width = 0;
    int height = 0;
    std::vector<Radiance> pixels;

    Radiance& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Radiance& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const FloatMap&, const FloatMap&) = default;
};

/// The plug-in writes its portable float maps top-down; everyone else expects them bottom-up.
enum class RowOrder { TopDown, BottomUp };

// Both throw Failure unless the file is a little-endian colour map of exactly the size that its header promises.

FloatMap ReadFloatMap(const std::wstring& path, RowOrder order);

/// The samples of a float map, top row first, three to a pixel.
struct RadianceSamplesBuffer {
    int width = 0;
    int height = 0;
    std::unique_ptr<float[]> samples;
};
/// Reads the samples of a file with its rows in their order on all cores, into memory that each thread touches first
/// where it reads: for a whole picture that takes a fraction of the time of one thread's ReadFloatMap.
RadianceSamplesBuffer ReadRadianceSamples(const std::wstring& path);
/// Turns the file's rows upside down in place, on all cores. A damaged file is left as it is.
void FlipFloatMapRows(const std::wstring& path);

}  // namespace StandIn
