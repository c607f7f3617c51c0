#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

using Lumetra::Handle;

Handle Make(std::int32_t size) {
    return ServeValue("handle.make", [&](SuiteState& state) {
        if (size < 0) throw Refusal{};
        return state.handles.Add({.bytes = std::vector<std::byte>(size)});
    });
}

void Dispose(Handle handle) {
    ServeRelease("handle.dispose", [&](SuiteState& state) {
        if (state.handles.Get(handle).isHosts) throw Misuse{};
        state.handles.Remove(handle);
    });
}

std::int32_t GetSize(Handle handle) {
    return ServeValue("handle.getSize", [&](SuiteState& state) {
        return static_cast<std::int32_t>(state.handles.Get(handle).bytes.size());
    });
}

Lumetra::Result SetSize(Handle handle, std::int32_t size) {
    return Serve("handle.setSize", [&](SuiteState& state) {
        HandleBlock& block = state.handles.Get(handle);
        if (size < 0 || block.lockCount > 0) throw Refusal{};
        block.bytes.resize(size);
    });
}

void* Lock(Handle handle) {
    return ServeValue("handle.lock", [&](SuiteState& state) {
        HandleBlock& block = state.handles.Get(handle);
        ++block.lockCount;
        return block.bytes.data();
    });
}

void Unlock(Handle handle) {
    ServeRelease("handle.unlock", [&](SuiteState& state) {
        HandleBlock& block = state.handles.Get(handle);
        if (block.lockCount > 0) --block.lockCount;
    });
}

}  // namespace

constinit const Lumetra::HandleSuite kHandleSuite{
    .make = Make, .dispose = Dispose, .getSize = GetSize, .lock = Lock, .unlock = Unlock};

constinit const Lumetra::HandleProcs kHandleProcs{
    .header = {.version = 1, .count = 6},
    .make = Make,
    .dispose = Dispose,
    .getSize = GetSize,
    .setSize = SetSize,
    .lock = [](Handle handle, Lumetra::MoveHigh) { return Lock(handle); },
    .unlock = Unlock,
};

}  // namespace StandIn
