#pragma once

#include "core/host_interface/document.h"

namespace Lumetra {

/// One plane in the plug-in's memory. Steps are in bits.
struct PixelMemory {
    /// The top left sample of the area that is read or written.
    void* data{};
    std::int32_t rowBits{};
    std::int32_t sampleBits{};
    /// Always 0 for samples of whole bytes.
    std::int32_t bitOffset{};
    /// 8 or 16 (0 to 32768); the host converts from and to the document's depth.
    std::int32_t depth{};
};

/// Maps `source`, in the channel's coordinates, onto `destination`. Equal rectangles copy pixel for pixel.
struct Scaling {
    Rect32 source{};
    Rect32 destination{};
};

/// Both procedures fail for a rectangle that reaches outside the channel, and then change nothing.
struct ChannelPortsSuite {
    static constexpr char kName[] = "Lumetra ChannelPorts Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 3;

    /// Fills the memory with `area`, a part of the scaling's destination. A reduced pixel is the mean of those it
    /// covers.
    Proc<Result(ChannelPort, const Scaling*, const Rect32* area, const PixelMemory*)> read{};
    /// `area` is in the channel's coordinates.
    Proc<Result(ChannelPort, const Rect32* area, const PixelMemory*)> write{};
};
static_assert(offsetof(ChannelPortsSuite, read) == ProcOffset(0));
static_assert(offsetof(ChannelPortsSuite, write) == ProcOffset(1));

}  // namespace Lumetra
