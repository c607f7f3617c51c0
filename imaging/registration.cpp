/*
 * Gives the core an adapter through which its requests for room, limits and scratch files are
 * passed on to the virtual heap.
 */
#include "imaging/registration.h"

#include "core/memory/virtual_heap_link.h"
#include "imaging/virtual_heap/virtual_heap.h"

namespace Orvix {
namespace {

class CVirtualHeapLink final : public IVirtualHeapLink {
public:
    bool MakeRoom(std::size_t byteCount) override {
        // Asking for room must not bring a heap into being: without one the answer is false,
        // whereas the calls through GetHeap create it.
        CVirtualHeap* heap = TheVirtualHeap(IfMissing::GiveNull);
        if (heap) heap->MakeRoom(byteCount);
        return heap != nullptr;
    }

    void SetChunkAllocator(std::unique_ptr<CVirtualAllocator> allocator) override {
        // The qualifier is needed: the bare name would find this method and recurse.
        Orvix::SetChunkAllocator(std::move(allocator));
    }

    void SetMemoryLimit(std::uint64_t byteCount) override { GetHeap().SetMemoryLimit(byteCount); }
    bool HasScratchFiles() override { return GetHeap().IsSetUp(); }
    void SetUpScratchFiles(std::span<const std::uint32_t> volumes) override {
        GetHeap().SetUpVirtualHeapFiles(volumes);
    }

private:
    static CVirtualHeap& GetHeap() { return *TheVirtualHeap(IfMissing::Create); }
};

}  // namespace

void RegisterImaging() {
    // Static, because the core keeps a pointer to it after this function returns.
    static CVirtualHeapLink link;
    SetVirtualHeapLink(&link);
}

}  // namespace Orvix
