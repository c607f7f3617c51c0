#include "host/images/pixel_transfer.h"
#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

using Lumetra::ChannelPort;
using Lumetra::PixelMemory;
using Lumetra::Rect32;
using Lumetra::Result;

Result Read(ChannelPort port, const Lumetra::Scaling* scaling, const Rect32* area, const PixelMemory* memory) {
    return Serve("channelPorts.read", [&](SuiteState& state) {
        const auto& [image, index] = state.ports.Get(port);
        if (!ReadPixels(*image, index, Require(scaling), Require(area), Require(memory))) throw Refusal{};
    });
}

Result Write(ChannelPort port, const Rect32* area, const PixelMemory* memory) {
    return Serve("channelPorts.write", [&](SuiteState& state) {
        const auto& [image, index] = state.ports.Get(port);
        if (!WritePixels(*image, index, Require(area), Require(memory))) throw Refusal{};
    });
}

}  // namespace

constinit const Lumetra::ChannelPortsSuite kChannelPortsSuite{.read = Read, .write = Write};

}  // namespace StandIn
