#pragma once

#include "core/memory/virtual_heap_link.h"
#include "imaging/virtual_heap/size_class.h"

#include <cstddef>
#include <list>
#include <memory>
#include <span>

namespace Orvix {

class VirtualTile;

/// Chooses where new chunk buffers get their memory; null means the process heap. The allocator that it replaces is
/// deleted as soon as it has all its memory back.
void SetChunkAllocator(std::unique_ptr<CVirtualAllocator> allocator);

/// The memory that holds one loaded tile. The virtual heap owns it and hands it from tile to tile.
class ChunkBuffer {
public:
    /// Throws the out-of-memory error. An allocator that refuses is not backed up by the process heap.
    explicit ChunkBuffer(SizeClass sizeClass);
    ChunkBuffer(const ChunkBuffer&) = delete;
    ChunkBuffer& operator=(const ChunkBuffer&) = delete;
    ~ChunkBuffer();

    std::span<std::byte> GetBytes() const { return fBytes; }

    /// Null while the buffer is pooled.
    VirtualTile* GetOwner() const { return fOwner; }
    void SetOwner(VirtualTile* tile) { fOwner = tile; }

private:
    std::shared_ptr<CVirtualAllocator> fAllocator;
    std::span<std::byte> fBytes;
    VirtualTile* fOwner = nullptr;
};

/// A buffer moves between lists by splicing, which cannot fail and keeps its iterator valid.
using ChunkList = std::list<ChunkBuffer>;

}  // namespace Orvix
