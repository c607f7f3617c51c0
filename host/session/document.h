#pragma once

#include "core/host_interface/document.h"
#include "core/host_interface/image_mode.h"
#include "host/images/exposure.h"
#include "host/suites/suite_state.h"

#include <deque>
#include <span>

namespace StandIn {

/// The records through which the plug-in sees a layer for each exposure. The first layer gives the document its size
/// and mode, and is its composite and its target.
class Document {
public:
    /// Opens a port in `ports` for every channel.
    Document(std::span<const Exposure> exposures, ChannelPorts& ports);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Lumetra::DocumentRecord& GetRecord() const { return fRecord; }
    Lumetra::ImageMode GetMode() const;
    Lumetra::Rect32 GetBounds() const { return {0, 0, fFormat.height, fFormat.width}; }

private:
    struct Layer {
        std::string name;
        std::vector<Lumetra::ChannelRecord> channels;
        Lumetra::LayerRecord record;
    };

    void AddLayer(const Exposure& exposure, ChannelPorts& ports);

    ImageFormat fFormat;
    std::deque<Layer> fLayers;
    Lumetra::DocumentRecord fRecord;
};

}  // namespace StandIn
