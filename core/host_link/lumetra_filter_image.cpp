#include "core/host_link/lumetra_filter.h"

namespace Orvix {

using Lumetra::ChannelRecord;
using Lumetra::DocumentRecord;
using Lumetra::LayerRecord;

namespace {

using ChannelDescriptors = CLumetraFilter::ChannelDescriptors;

double FixedToDouble(Lumetra::Fixed value) {
    return static_cast<double>(value) / Lumetra::kFixedOne;
}

/// `coordinates` is the parameter block or its large-document record.
IntPoint GetFloatOriginIn(const auto& coordinates, bool isFloating) {
    const IntPoint position{coordinates.floatPosition.horizontal, coordinates.floatPosition.vertical};
    return isFloating ? position : position - IntPoint{coordinates.filterRect.left, coordinates.filterRect.top};
}

bool IsTargeted(const ChannelRecord* channel) {
    return channel && channel->isTarget;
}

const ChannelRecord* FindTargeted(const ChannelRecord* channel) {
    while (channel && !channel->isTarget) {
        channel = channel->next;
    }
    return channel;
}

ChannelDescriptors FindTargetChannels(const DocumentRecord& document) {
    if (const ChannelRecord* first = FindTargeted(document.targetChannels)) return {first, document.targetTransparency};
    if (IsTargeted(document.targetLayerMask)) return {document.targetLayerMask};
    if (document.version >= DocumentRecord::kVersionWithExtraChannel && IsTargeted(document.extraChannel)) {
        return {document.extraChannel};
    }
    return {FindTargeted(document.otherChannels)};
}

ChannelDescriptors FindMergedChannels(const DocumentRecord& document) {
    if (document.mergedChannels) return {document.mergedChannels, document.mergedTransparency};
    return {FindTargeted(document.otherChannels)};
}

}  // namespace

double CLumetraFilter::GetHostFixedA() const {
    return FixedToDouble(GetFields().horizontalResolution);
}

double CLumetraFilter::GetHostFixedB() const {
    return FixedToDouble(GetFields().verticalResolution);
}

IntPoint CLumetraFilter::GetFloatOrigin() const {
    const Lumetra::FilterBlock& block = GetFields();
    return IsLargeDocument() ? GetFloatOriginIn(*block.largeDocument, block.isFloating)
                             : GetFloatOriginIn(block, block.isFloating);
}

const LayerRecord* CLumetraFilter::GetFirstLayer() const {
    const DocumentRecord* document = GetDocumentInfo();
    return document && document->version >= DocumentRecord::kVersionWithLayers ? document->layers : nullptr;
}

int CLumetraFilter::GetLayerCount() const {
    int count = 0;
    for (const LayerRecord* layer = GetFirstLayer(); layer; layer = layer->next) {
        ++count;
    }
    return count;
}

const LayerRecord* CLumetraFilter::GetLayer(int index) const {
    const LayerRecord* layer = index >= 0 ? GetFirstLayer() : nullptr;
    for (; layer && index > 0; --index) {
        layer = layer->next;
    }
    return layer;
}

ChannelDescriptors CLumetraFilter::FindChannelDescriptors(int layerIndex) const {
    if (layerIndex == kLayer_None || !HasDocumentAccess()) return {};
    if (layerIndex == kLayer_Target) return FindTargetChannels(*GetDocumentInfo());
    if (layerIndex == kLayer_Merged) return FindMergedChannels(*GetDocumentInfo());
    const LayerRecord* layer = GetLayer(layerIndex);
    return layer ? ChannelDescriptors{layer->channels, layer->transparency} : ChannelDescriptors{};
}

}  // namespace Orvix
