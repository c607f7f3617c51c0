#include "core/errors/exception.h"
#include "core/host_link/buffer_suite_allocator.h"
#include "core/host_link/lumetra_filter.h"

#include <algorithm>
#include <limits>

namespace Orvix {
namespace {

using MemoryShares = CLumetraPlugin::MemoryShares;

constexpr std::uint32_t kSmallestShare = 512 * 1024;

/// Gives each share its minimum, and both together no more than the budget.
MemoryShares FitShares(MemoryShares wanted, std::uint32_t budget) {
    const std::uint32_t smallest = std::min(budget / 2, kSmallestShare);
    const std::uint32_t heap = std::clamp(wanted.heap, smallest, budget - smallest);
    return {heap, std::clamp(wanted.other, smallest, budget - heap)};
}

std::unique_ptr<CVirtualAllocator> MakeHostAllocator(const Lumetra::BasicSuite* basicSuite) {
    auto allocator = std::make_unique<CBufferSuiteAllocator>(basicSuite);
    return allocator->HasSuite() ? std::move(allocator) : nullptr;
}

}  // namespace

void CLumetraFilter::NegotiateHostMemory() {
    Lumetra::FilterBlock* block = GetParamBlock();
    if (!block) return;

    const std::optional<MemoryShares> wanted = SplitHostMemory(GetFreeSpace());
    if (!wanted) {
        throw CError{
            "$$$/Orvix/LumetraPlugin/Error/NotEnoughMemory=This plugin requires more memory than the host can currently supply."};
    }
    const MemoryShares shares = FitShares(*wanted, GetFreeSpace());
    block->maxSpace = shares.heap + shares.other;
    block->bufferSpace = std::min<std::uint32_t>(shares.heap, std::numeric_limits<std::int32_t>::max());
    InstallVirtualHeap();

    // The heap asks the buffer suite for its share as it needs it, so the host has only the rest to set aside.
    block->maxSpace = shares.other;
    block->bufferSpace = 0;
}

void CLumetraFilter::InstallVirtualHeap() {
    if (fIsHeapInstalled) return;
    if (IVirtualHeapLink* heap = GetVirtualHeapLink()) {
        heap->SetChunkAllocator(MakeHostAllocator(GetBasicSuite()));
        SetUpVirtualHeap(*heap, GetBufferSpace());
    }
    fIsHeapInstalled = true;
}

}  // namespace Orvix
