// The framework's allocation. Whatever fails here asks the virtual heap for room, tries once more, and then
// throws CSystemError 14 and leaves the old memory as it was. A count of 0 may give null.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvix {

enum class MemoryFill { Uninitialized, Zero };

void* AllocateMemory(std::size_t byteCount, MemoryFill fill = MemoryFill::Uninitialized);
/// Keeps the bytes. Null allocates.
void* ReallocateMemory(void* memory, std::size_t byteCount);
void FreeMemory(void* memory);

// The same on the process heap. The two families must not free each other's memory.
void* HeapAllocate(std::size_t byteCount, MemoryFill fill = MemoryFill::Uninitialized);
/// Keeps the bytes. Null allocates. Only growing is tried a second time.
void* HeapResize(void* memory, std::size_t byteCount);
void HeapRelease(void* memory);

/// In bytes.
std::uint64_t TotalPhysicalMemory();

/// The ranges may overlap, and may be null when the count is 0.
void MoveBytes(const void* source, void* destination, std::size_t byteCount);

}  // namespace Orvix
