#pragma once

#include "core/host_interface/memory_suites.h"
#include "core/host_link/host_call.h"
#include "core/memory/virtual_heap_link.h"

namespace Orvix {

/// Feeds the virtual heap from the host's buffer space. It outlives the plug-in object and never releases the suite.
class CBufferSuiteAllocator : public CVirtualAllocator {
public:
    explicit CBufferSuiteAllocator(const Lumetra::BufferSuite& suite) : fSuite(suite) {}

    void* Allocate(std::uint32_t byteCount) override {
        return CallHost(&fSuite, &Lumetra::BufferSuite::allocate, &byteCount, byteCount);
    }
    void Free(void* memory) override { CallHost(&fSuite, &Lumetra::BufferSuite::free, &memory); }

private:
    const Lumetra::BufferSuite& fSuite;
};

}  // namespace Orvix
