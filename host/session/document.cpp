#include "host/session/document.h"

namespace StandIn {
namespace {

bool BeginsCodePoint(char byte) {
    constexpr int kKindMask = 0xC0;
    constexpr int kContinuation = 0x80;
    return (byte & kKindMask) != kContinuation;
}

std::string MakeLayerName(std::string_view path) {
    std::string name;
    std::size_t length = 0;
    for (const char byte : path.substr(path.rfind('\\') + 1)) {
        if (BeginsCodePoint(byte) && ++length > Lumetra::LayerRecord::kMaxNameLength) break;
        name += byte;
    }
    return name;
}

}  // namespace

Document::Document(std::span<const Exposure> exposures, ChannelPorts& ports) {
    fRecord.version = Lumetra::DocumentRecord::kVersionWithExtraChannel;
    if (exposures.empty()) return;

    for (const Exposure& exposure : exposures) {
        AddLayer(exposure, ports);
    }
    fFormat = exposures.front().image->GetFormat();
    fRecord.layers = &fLayers.front().record;
    fRecord.mergedChannels = fRecord.targetChannels = fRecord.layers->channels;
}

Lumetra::ImageMode Document::GetMode() const {
    using enum Lumetra::ImageMode;
    if (fFormat.colors == Colors::Gray) return fFormat.depth == Depth::Bits8 ? Gray8 : Gray16;
    return fFormat.depth == Depth::Bits8 ? Rgb8 : Rgb16;
}

void Document::AddLayer(const Exposure& exposure, ChannelPorts& ports) {
    const ImageFormat& format = exposure.image->GetFormat();
    Layer* const previous = fLayers.empty() ? nullptr : &fLayers.back();
    Layer& layer = fLayers.emplace_back();
    if (previous) previous->record.next = &layer.record;

    layer.name = MakeLayerName(exposure.name);
    layer.channels.resize(format.GetChannelCount());
    for (int index = 0; index < format.GetChannelCount(); ++index) {
        Lumetra::ChannelRecord& channel = layer.channels[index];
        channel.port = ports.Add({exposure.image, index});
        channel.bounds = {0, 0, format.height, format.width};
        channel.isTarget = !previous;
        if (index > 0) layer.channels[index - 1].next = &channel;
    }
    layer.record.name = layer.name.c_str();
    layer.record.channels = layer.channels.data();
}

}  // namespace StandIn
