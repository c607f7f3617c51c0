/*
 * Takes a tile buffer's memory from the current allocator or the process heap, and returns it to
 * the same place. Each buffer shares ownership of its allocator, so a replacement serves new
 * buffers only and the old one outlives its last buffer.
 */
#include "imaging/virtual_heap/chunk_buffer.h"

#include "core/errors/system_error.h"
#include "core/platform/module.h"

namespace Orvix {
namespace {

constinit std::shared_ptr<CVirtualAllocator> gChunkAllocator;

}  // namespace

void SetChunkAllocator(std::unique_ptr<CVirtualAllocator> allocator) {
    gChunkAllocator = std::move(allocator);
}

ChunkBuffer::ChunkBuffer(SizeClass sizeClass) : fAllocator(gChunkAllocator) {
    const std::uint32_t size = BytesOf(sizeClass);
    void* memory = fAllocator ? fAllocator->Allocate(size) : ::HeapAlloc(GetProcessHeapHandle(), 0, size);
    ThrowIfOutOfMemory(memory);
    fBytes = {static_cast<std::byte*>(memory), size};
}

ChunkBuffer::~ChunkBuffer() {
    if (fAllocator) {
        fAllocator->Free(fBytes.data());
    } else {
        ::HeapFree(GetProcessHeapHandle(), 0, fBytes.data());
    }
}

}  // namespace Orvix
