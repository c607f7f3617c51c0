#pragma once

#include "host/images/image.h"

#include <cstdint>
#include <functional>
#include <span>
#include <variant>

namespace StandIn {

/// The samples of consecutive rows of a picture, each pixel's side by side, top row first: std::uint8_t at 8 bits,
/// std::uint16_t at 16 bits, where white is 32768.
using RowSamples = std::variant<std::span<std::uint8_t>, std::span<std::uint16_t>>;

/// Where a writer takes a picture's rows from, a few at a time, so that no whole picture need exist for it: a picture
/// in memory, or one that is toned as it is written. `fill` puts rows `first` up to `last` into samples of the format's
/// depth that hold exactly those rows. It is called from several threads at once, each with samples of its own, and
/// what it throws ends the writing. What it uses stays the caller's.
struct PictureRows {
    ImageFormat format;
    std::function<void(int first, int last, RowSamples samples)> fill;
};

}  // namespace StandIn
