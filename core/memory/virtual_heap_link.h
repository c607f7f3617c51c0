#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Orvix {

/// A source of memory for the virtual heap's loaded tiles.
class CVirtualAllocator {
public:
    virtual ~CVirtualAllocator() = default;

    /// Null when there is no memory.
    virtual void* Allocate(std::uint32_t byteCount) = 0;
    virtual void Free(void* memory) = 0;
};

/// What the core asks of the virtual heap, which lives a layer above it.
class IVirtualHeapLink {
public:
    /// Pages tiles out, so that a failed allocation may be tried again. False when no heap exists; none is made.
    virtual bool MakeRoom(std::size_t byteCount) = 0;
    /// Null goes back to the process heap. Makes no heap.
    virtual void SetChunkAllocator(std::unique_ptr<CVirtualAllocator> allocator) = 0;

    // These three make the heap when it does not exist.
    virtual void SetMemoryLimit(std::uint64_t byteCount) = 0;
    virtual bool HasScratchFiles() = 0;
    /// The low byte of each volume is a drive number, 1 for A:.
    virtual void SetUpScratchFiles(std::span<const std::uint32_t> volumes) = 0;

protected:
    ~IVirtualHeapLink() = default;
};

/// The link is borrowed. Without one the core does without a virtual heap.
void SetVirtualHeapLink(IVirtualHeapLink* link);
IVirtualHeapLink* GetVirtualHeapLink();

}  // namespace Orvix
