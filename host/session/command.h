#pragma once

#include "core/host_interface/command_keys.h"
#include "core/host_interface/filter_block.h"
#include "host/images/exposure.h"
#include "host/scripting/descriptor.h"

#include <span>

namespace StandIn {

/// What the plug-in is asked to do. The layers and the parameters may be changed apart from each other.
struct Command {
    /// A silent merge to 32 bits, with a layer and a source record for each exposure.
    explicit Command(std::vector<Exposure> exposures);

    std::vector<Exposure> layers;
    Descriptor parameters;
    Lumetra::PlayMode playMode = Lumetra::PlayMode::Silent;
};

/// The text of kKey_Sources: a line for each exposure, in their order.
std::string DescribeSources(std::span<const Exposure> exposures);

}  // namespace StandIn
