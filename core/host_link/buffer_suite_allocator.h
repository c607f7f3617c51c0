#pragma once

#include "core/host_interface/memory_suites.h"
#include "core/host_link/suite_cache.h"
#include "core/memory/virtual_heap_link.h"

namespace Orvix {

/// Feeds the virtual heap from the host's buffer space. It outlives the plug-in object, and so holds the suite itself.
class CBufferSuiteAllocator : public CVirtualAllocator {
public:
    explicit CBufferSuiteAllocator(const Lumetra::BasicSuite* basicSuite)
        : fSuite(fSuites.Get<Lumetra::BufferSuite>(basicSuite)) {}

    bool HasSuite() const { return fSuite != nullptr; }

    void* Allocate(std::uint32_t byteCount) override {
        return CallHost(fSuite, &Lumetra::BufferSuite::allocate, &byteCount, byteCount);
    }
    void Free(void* memory) override { CallHost(fSuite, &Lumetra::BufferSuite::free, &memory); }

private:
    CSuiteCache<Lumetra::BufferSuite> fSuites;
    const Lumetra::BufferSuite* fSuite;
};

}  // namespace Orvix
