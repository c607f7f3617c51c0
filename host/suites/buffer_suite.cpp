#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

using Lumetra::Buffer;
using Lumetra::Result;

void* AddBuffer(SuiteState& state, std::size_t size) {
    auto bytes = std::make_unique_for_overwrite<std::byte[]>(size);
    void* const address = bytes.get();
    state.buffers.emplace(address, std::move(bytes));
    return address;
}

void* CheckBuffer(const SuiteState& state, void* address) {
    if (!state.buffers.contains(address)) throw Misuse{};
    return address;
}

void* AllocateMemory(std::uint32_t* size, std::uint32_t /*minimum*/) {
    return ServeValue("buffer.allocate", [&](SuiteState& state) { return AddBuffer(state, Require(size)); });
}

void FreeMemory(void** memory) {
    ServeRelease("buffer.free", [&](SuiteState& state) {
        if (void* address = std::exchange(Require(memory), nullptr)) state.buffers.erase(CheckBuffer(state, address));
    });
}

Result Allocate(std::int32_t size, Buffer* buffer) {
    return Serve("bufferProcs.allocate", [&](SuiteState& state) {
        if (size < 0 || !buffer) throw Refusal{};
        *buffer = static_cast<Buffer>(AddBuffer(state, size));
    });
}

void* Lock(Buffer buffer, Lumetra::MoveHigh) {
    return ServeValue("bufferProcs.lock", [&](SuiteState& state) { return CheckBuffer(state, buffer); });
}

void Unlock(Buffer buffer) {
    ServeRelease("bufferProcs.unlock", [&](SuiteState& state) { CheckBuffer(state, buffer); });
}

void Free(Buffer buffer) {
    ServeRelease("bufferProcs.free", [&](SuiteState& state) { state.buffers.erase(CheckBuffer(state, buffer)); });
}

// Buffers come from the process's heap, so the space on offer does not shrink.

std::int32_t GetSpace() {
    return ServeValue("bufferProcs.getSpace", [](SuiteState&) { return kBufferSpace; });
}

Result Reserve(std::int32_t size) {
    return Serve("bufferProcs.reserve", [&](SuiteState&) {
        if (size > kBufferSpace) throw Refusal{Lumetra::kResult_OutOfMemory};
    });
}

}  // namespace

constinit const Lumetra::BufferSuite kBufferSuite{.allocate = AllocateMemory, .free = FreeMemory};

constinit const Lumetra::BufferProcs kBufferProcs{
    .header = {.version = 1, .count = 6},
    .allocate = Allocate,
    .lock = Lock,
    .unlock = Unlock,
    .free = Free,
    .getSpace = GetSpace,
    .reserve = Reserve,
};

}  // namespace StandIn
