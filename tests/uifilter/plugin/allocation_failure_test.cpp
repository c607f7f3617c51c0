// A silent run whose memory runs short. The library's allocations are counted where they leave it, at its imports of
// the C heap and of the process heap, and from one of them on they are refused.
#include "tests/uifilter/loaded_module.h"
#include "tests/uifilter/plugin/starved_run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace Project {
namespace {

std::uintptr_t AddressOf(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory);
}

/// What the library has allocated, and which allocation to refuse. The library allocates on the host's thread alone.
struct AllocationLedger {
    std::uint64_t count = 0;
    /// The allocations to refuse, counting from 1; 0 refuses none.
    std::uint64_t firstRefused = 0;
    std::uint64_t lastRefused = 0;
    /// By their addresses, what the library holds of what it took while the hooks were in.
    std::unordered_set<std::uintptr_t> held;

    bool Refuses() {
        ++count;
        return firstRefused != 0 && count >= firstRefused && count <= lastRefused;
    }
    void Took(void* memory) {
        if (memory) held.insert(AddressOf(memory));
    }
    void Gave(std::uintptr_t address) { held.erase(address); }
};

AllocationLedger gLedger;

/// `allocate` is the call itself.
template <class Allocate>
auto AllocateCounted(Allocate allocate) -> decltype(allocate()) {
    if (gLedger.Refuses()) {
        errno = ENOMEM;
        return nullptr;
    }
    auto* const memory = allocate();
    gLedger.Took(memory);
    return memory;
}

/// `reallocate` is the call itself, which leaves the memory where it was when it fails.
template <class Reallocate>
void* ReallocateCounted(const void* memory, Reallocate reallocate) {
    if (gLedger.Refuses()) {
        errno = ENOMEM;
        return nullptr;
    }
    const std::uintptr_t address = AddressOf(memory);
    void* const moved = reallocate();
    if (moved) {
        gLedger.Gave(address);
        gLedger.Took(moved);
    }
    return moved;
}

void* __cdecl CountedMalloc(std::size_t size) {
    return AllocateCounted([=] { return std::malloc(size); });
}

void* __cdecl CountedCalloc(std::size_t count, std::size_t size) {
    return AllocateCounted([=] { return std::calloc(count, size); });
}

char* __cdecl CountedStrdup(const char* text) {
    return AllocateCounted([=] { return ::_strdup(text); });
}

void* __cdecl CountedRealloc(void* memory, std::size_t size) {
    if (memory && size == 0) {
        gLedger.Gave(AddressOf(memory));
        return std::realloc(memory, 0);
    }
    return ReallocateCounted(memory, [=] { return std::realloc(memory, size); });
}

void __cdecl CountedFree(void* memory) {
    gLedger.Gave(AddressOf(memory));
    std::free(memory);
}

void* WINAPI CountedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    return AllocateCounted([=] { return ::HeapAlloc(heap, flags, size); });
}

void* WINAPI CountedHeapReAlloc(HANDLE heap, DWORD flags, void* memory, SIZE_T size) {
    return ReallocateCounted(memory, [=] { return ::HeapReAlloc(heap, flags, memory, size); });
}

BOOL WINAPI CountedHeapFree(HANDLE heap, DWORD flags, void* memory) {
    gLedger.Gave(AddressOf(memory));
    return ::HeapFree(heap, flags, memory);
}

/// The points to refuse are dealt out to this many parts, each a test of its own, which run side by side.
constexpr int kParts = 6;

class FailingAllocation : public StarvedRuns, public testing::WithParamInterface<int> {
protected:
    /// Counts the allocations of a whole run, and the blocks that the library keeps from one run to the next: its
    /// registries of builders, which each start of the framework fills anew.
    void SetUp() override {
        StarvedRuns::SetUp();
        // The runtime's exception support makes what it keeps for a thread, and the lock of its emergency store, when
        // it first needs them; without memory it then cannot. A run whose first two allocations fail makes both.
        gLedger = {};
        gLedger.firstRefused = 1;
        gLedger.lastRefused = 2;
        EXPECT_NE((WatchedSession{fLibrary.GetEntryPoint(), fCommand}.Run()), 0);

        gLedger = {};
        RunUndenied();
        fRunAllocationCount = gLedger.count;
        fKeptBlockCount = gLedger.held.size();
    }

    /// Refuses the allocation at `point`, or that and every one after it, and holds the library to what it kept.
    void RunRefusing(std::uint64_t point, bool isExhausted) {
        RunStarved(
            [=] {
                gLedger.count = 0;
                gLedger.firstRefused = point;
                gLedger.lastRefused = isExhausted ? UINT64_MAX : point;
            },
            [] { gLedger.firstRefused = 0; });
        EXPECT_EQ(gLedger.held.size(), fKeptBlockCount) << "blocks that the library lost";
    }

    /// This test's part of `points`.
    std::vector<std::uint64_t> TakePart(const std::vector<std::uint64_t>& points) const {
        std::vector<std::uint64_t> part;
        for (std::size_t i = GetParam(); i < points.size(); i += kParts)
            part.push_back(points[i]);
        return part;
    }

    std::uint64_t fRunAllocationCount = 0;

private:
    std::size_t fKeptBlockCount = 0;
    const HMODULE fModule = fLibrary.GetModule();
    const ReplacedImport fMalloc{fModule, "malloc", CountedMalloc};
    const ReplacedImport fCalloc{fModule, "calloc", CountedCalloc};
    const ReplacedImport fRealloc{fModule, "realloc", CountedRealloc};
    const ReplacedImport fStrdup{fModule, "_strdup", CountedStrdup};
    const ReplacedImport fFree{fModule, "free", CountedFree};
    const ReplacedImport fHeapAlloc{fModule, "HeapAlloc", CountedHeapAlloc};
    const ReplacedImport fHeapReAlloc{fModule, "HeapReAlloc", CountedHeapReAlloc};
    const ReplacedImport fHeapFree{fModule, "HeapFree", CountedHeapFree};
};

TEST_P(FailingAllocation, EndsWithAFailureOrTheRightResultWhicheverAllocationFails) {
    ASSERT_GT(fRunAllocationCount, 100u) << "the library allocates past the counting";
    for (const std::uint64_t point : TakePart(ChooseFailurePoints(fRunAllocationCount, 40, 1))) {
        SCOPED_TRACE(testing::Message{} << "allocation " << point << " of " << fRunAllocationCount);
        RunRefusing(point, false);
        if (HasFailure()) break;
    }
}

TEST_P(FailingAllocation, EndsWithAFailureOrTheRightResultWhenMemoryRunsOutForGood) {
    for (const std::uint64_t point : TakePart(ChooseFailurePoints(fRunAllocationCount, 40, 2))) {
        SCOPED_TRACE(testing::Message{} << "allocation " << point << " of " << fRunAllocationCount << " and after");
        RunRefusing(point, true);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Slice, FailingAllocation, testing::Range(0, kParts));

}  // namespace
}  // namespace Project
