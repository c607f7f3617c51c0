// Pixels on their way from and to the host's layers.
#include "uifilter/plugin/plugin.h"

#include "engine/scripting/host_suites.h"

namespace Project {

using namespace Orvix;
using Lumetra::ChannelPortsSuite;
using Lumetra::ChannelRecord;
using Lumetra::PixelMemory;
using Lumetra::Rect32;

namespace {

/// One for each colour plane; of the target, only those that are targeted. Never empty.
std::vector<const ChannelRecord*> FindColorChannels(const CLumetraFilter& filter, int layerIndex) {
    // Other layers give their first GetChannelCount() records whatever their flags, and records
    // further down the list are left out: with three colour channels and a fourth record, the loop
    // stops after three.
    const bool isTarget = layerIndex == kLayer_Target;
    std::vector<const ChannelRecord*> channels;
    const ChannelRecord* channel = filter.FindChannelDescriptors(layerIndex).channels;
    for (; channel && std::ssize(channels) < filter.GetChannelCount(); channel = channel->next) {
        if (!isTarget || channel->isTarget) channels.push_back(channel);
    }
    // For an ordinary layer a short list would leave planes without a channel; of the target, one
    // channel is enough. A null list ends here as well, and so TransferPlanes may call front().
    if (std::ssize(channels) < (isTarget ? 1 : filter.GetChannelCount())) {
        throw CLumetraError{Lumetra::kResult_BadParameter};
    }
    return channels;
}

// Sample size and spacing are the same number because a plane holds the samples of one channel
// side by side. The record points into the buffer and owns nothing.
PixelMemory DescribePlane(const CPixelBuffer& buffer, int plane) {
    return {.data = buffer.GetPlane(plane),
            .rowBits = static_cast<std::int32_t>(buffer.GetRowBits()),
            .sampleBits = buffer.GetBitsPerSample(),
            .depth = buffer.GetBitsPerSample()};
}

/// Where the pixmap's bounds lie in the channel's coordinates.
Rect32 PlaceInLayer(const CBasicPixmap& pixmap, const Rect32& layerBounds) {
    // A pixmap with bounds from (0, 0) to (100, 50), in a layer whose top left is (10, 20), covers
    // (10, 20) to (110, 70).
    const IntRect area = pixmap.GetBounds().OffsetBy({layerBounds.left, layerBounds.top});
    return {.top = area.top, .left = area.left, .bottom = area.bottom, .right = area.right};
}

/// Calls `transfer` with the port of each channel, the layer's bounds and the channel's plane.
void TransferPlanes(const CLumetraFilter& filter, CBasicPixmap& pixmap, int layerIndex, auto transfer) {
    if (layerIndex == kLayer_None) return pixmap.Erase();

    const std::vector channels = FindColorChannels(filter, layerIndex);
    const CPixelBuffer buffer = pixmap.GetBuffer();
    // Planes go by the place in the found list, not in the host's: if only the second channel of
    // the target is targeted, it is paired with plane 0. The first channel's bounds serve for all.
    for (int plane = 0; plane < std::ssize(channels); ++plane) {
        transfer(channels[plane]->port, channels.front()->bounds, DescribePlane(buffer, plane));
    }
}

enum class Reading { Scaled, PixelForPixel };

void ReadSourcePixels(const CLumetraFilter& filter, CBasicPixmap& pixmap, std::optional<int> layerIndex,
                      Reading reading) {
    const auto read = [&](Lumetra::ChannelPort port, const Rect32& layerBounds, const PixelMemory& memory) {
        const bool isScaled = reading == Reading::Scaled;
        const Rect32 area = isScaled ? Rect32{.bottom = pixmap.GetHeight(), .right = pixmap.GetWidth()}
                                     : PlaceInLayer(pixmap, layerBounds);
        // Scaled maps the whole layer onto a rectangle of the pixmap's size at the origin.
        // Otherwise both ends are the layer's bounds, so nothing changes size and the area alone
        // picks the band.
        const Lumetra::Scaling scaling{.source = layerBounds, .destination = isScaled ? area : layerBounds};
        CallSuite(&ChannelPortsSuite::read, port, &scaling, &area, &memory);
    };
    // No index means the merged image, which is not the same as kLayer_None.
    TransferPlanes(filter, pixmap, layerIndex.value_or(kLayer_Merged), read);
}

}  // namespace

std::vector<CStr> PPlugin::GetLayerNames() const {
    std::vector<CStr> names;
    for (const Lumetra::LayerRecord* layer = GetLayer(0); layer; layer = layer->next) {
        // A layer without a name still gets an entry, so that positions here match those in the
        // host's list.
        names.push_back(CStr::CStrFromUTF8(layer->name ? layer->name : ""));
    }
    return names;
}

void PPlugin::FillScaledCopy(CBasicPixmap& pixmap, std::optional<int> layerIndex) {
    ReadSourcePixels(*this, pixmap, layerIndex, Reading::Scaled);
}

void PPlugin::FillBand(CBasicPixmap& pixmap, std::optional<int> layerIndex) {
    ReadSourcePixels(*this, pixmap, layerIndex, Reading::PixelForPixel);
}

void PPlugin::WriteSourcePixels(CBasicPixmap& pixmap, int layerIndex) {
    const auto write = [&](Lumetra::ChannelPort port, const Rect32& layerBounds, const PixelMemory& memory) {
        const Rect32 area = PlaceInLayer(pixmap, layerBounds);
        CallSuite(&ChannelPortsSuite::write, port, &area, &memory);
    };
    TransferPlanes(*this, pixmap, layerIndex, write);
}

}  // namespace Project
