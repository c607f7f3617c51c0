#include "core/memory/allocation.h"

#include "core/errors/system_error.h"
#include "core/memory/virtual_heap_link.h"
#include "core/platform/module.h"

#include <cstdlib>
#include <cstring>

namespace Orvix {
namespace {

/// `attempt` gives null when there is no memory.
template <class Attempt>
void* AllocateWithRoom(std::size_t byteCount, Attempt attempt) {
    void* memory = attempt();
    if (memory || byteCount == 0) return memory;

    IVirtualHeapLink* const virtualHeap = GetVirtualHeapLink();
    if (virtualHeap && virtualHeap->MakeRoom(byteCount)) memory = attempt();
    ThrowIfOutOfMemory(memory);
    return memory;
}

void* HeapReallocate(void* memory, std::size_t byteCount) {
    ::SetLastError(ERROR_SUCCESS);
    void* const moved = ::HeapReAlloc(GetProcessHeapHandle(), 0, memory, byteCount);
    ThrowLastErrorIfNull(moved);
    return moved;
}

std::size_t GetHeapSize(const void* memory) {
    constexpr auto kFailed = static_cast<SIZE_T>(-1);
    const SIZE_T size = ::HeapSize(GetProcessHeapHandle(), 0, memory);
    return size == kFailed ? 0 : size;
}

}  // namespace

void* AllocateMemory(std::size_t byteCount, MemoryFill fill) {
    return AllocateWithRoom(
        byteCount, [=] { return fill == MemoryFill::Zero ? std::calloc(byteCount, 1) : std::malloc(byteCount); });
}

void* ReallocateMemory(void* memory, std::size_t byteCount) {
    return AllocateWithRoom(byteCount, [=] { return std::realloc(memory, byteCount); });
}

void FreeMemory(void* memory) {
    std::free(memory);
}

void* HeapAllocate(std::size_t byteCount, MemoryFill fill) {
    const DWORD flags = fill == MemoryFill::Zero ? HEAP_ZERO_MEMORY : 0;
    return AllocateWithRoom(byteCount, [=] { return ::HeapAlloc(GetProcessHeapHandle(), flags, byteCount); });
}

void* HeapResize(void* memory, std::size_t byteCount) {
    if (!memory) return HeapAllocate(byteCount);

    const std::size_t oldCount = GetHeapSize(memory);
    if (byteCount == oldCount) return memory;
    if (byteCount < oldCount) return HeapReallocate(memory, byteCount);
    return AllocateWithRoom(byteCount, [=] { return ::HeapReAlloc(GetProcessHeapHandle(), 0, memory, byteCount); });
}

void HeapRelease(void* memory) {
    if (memory) ::HeapFree(GetProcessHeapHandle(), 0, memory);
}

std::uint64_t TotalPhysicalMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ThrowLastErrorIfFalse(::GlobalMemoryStatusEx(&status));
    return status.ullTotalPhys;
}

void MoveBytes(const void* source, void* destination, std::size_t byteCount) {
    if (byteCount != 0) std::memmove(destination, source, byteCount);
}

}  // namespace Orvix
