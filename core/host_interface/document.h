#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

/// The pixels of one channel, for the channel-ports suite.
using ChannelPort = struct OpaqueChannelPort*;

/// One of a list of channels; colour channels come in the order of the image mode (red, green, blue).
struct ChannelRecord {
    std::byte reserved00[0x08]{};
    const ChannelRecord* next{};
    ChannelPort port{};
    /// In the document's coordinates.
    Rect32 bounds{};
    std::byte reserved28[0x14]{};
    Boolean isTarget{};
};
static_assert(offsetof(ChannelRecord, next) == 0x08);
static_assert(offsetof(ChannelRecord, port) == 0x10);
static_assert(offsetof(ChannelRecord, bounds) == 0x18);
static_assert(offsetof(ChannelRecord, isTarget) == 0x3C);

struct LayerRecord {
    /// In Unicode code points; the host cuts longer names.
    static constexpr std::size_t kMaxNameLength = 63;

    std::byte reserved00[0x08]{};
    const LayerRecord* next{};
    const ChannelRecord* channels{};
    const ChannelRecord* transparency{};
    /// UTF-8, zero-terminated.
    const char* name{};
};
static_assert(offsetof(LayerRecord, next) == 0x08);
static_assert(offsetof(LayerRecord, channels) == 0x10);
static_assert(offsetof(LayerRecord, transparency) == 0x18);
static_assert(offsetof(LayerRecord, name) == 0x20);

/// The document that is being filtered. Any of its pointers may be null.
struct DocumentRecord {
    static constexpr std::int32_t kVersionWithLayers = 2;
    static constexpr std::int32_t kVersionWithExtraChannel = 4;

    std::byte reserved000[0x004]{};
    std::int32_t version{};
    std::byte reserved008[0x320]{};
    const ChannelRecord* targetChannels{};
    const ChannelRecord* targetTransparency{};
    const ChannelRecord* targetLayerMask{};
    const ChannelRecord* mergedChannels{};
    const ChannelRecord* mergedTransparency{};
    const ChannelRecord* otherChannels{};
    std::byte reserved358[0x010]{};
    const LayerRecord* layers{};
    std::byte reserved370[0x028]{};
    const ChannelRecord* extraChannel{};
};
static_assert(offsetof(DocumentRecord, version) == 0x004);
static_assert(offsetof(DocumentRecord, targetChannels) == 0x328);
static_assert(offsetof(DocumentRecord, targetTransparency) == 0x330);
static_assert(offsetof(DocumentRecord, targetLayerMask) == 0x338);
static_assert(offsetof(DocumentRecord, mergedChannels) == 0x340);
static_assert(offsetof(DocumentRecord, mergedTransparency) == 0x348);
static_assert(offsetof(DocumentRecord, otherChannels) == 0x350);
static_assert(offsetof(DocumentRecord, layers) == 0x368);
static_assert(offsetof(DocumentRecord, extraChannel) == 0x398);

}  // namespace Lumetra
