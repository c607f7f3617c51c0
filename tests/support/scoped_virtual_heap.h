#pragma once

#include "imaging/registration.h"
#include "imaging/virtual_heap/virtual_heap.h"

namespace Orvix {

/// A virtual heap whose scratch files lie on C: alone; left to itself it would take every fixed drive, and under Wine
/// one of those is the machine's root folder. Shuts the framework's services down in the end.
class ScopedVirtualHeap {
public:
    static constexpr std::uint32_t kDriveC = 3;

    ScopedVirtualHeap() {
        RegisterImaging();
        const std::uint32_t volumes[] = {kDriveC};
        GetVirtualHeapLink()->SetUpScratchFiles(volumes);
    }
    explicit ScopedVirtualHeap(std::uint64_t memoryLimit) : ScopedVirtualHeap() {
        GetVirtualHeapLink()->SetMemoryLimit(memoryLimit);
    }
    ScopedVirtualHeap(const ScopedVirtualHeap&) = delete;
    ScopedVirtualHeap& operator=(const ScopedVirtualHeap&) = delete;
    ~ScopedVirtualHeap() {
        DestroyAllServices();
        SetChunkAllocator(nullptr);
    }

    CVirtualHeap* operator->() const { return TheVirtualHeap(IfMissing::GiveNull); }
};

}  // namespace Orvix
