/*
 * Drives the heap through tiles whose bytes reveal their number, so a lost or swapped page shows
 * up. The fixture adds tiles, reads them back and gives a string of which are in memory, from
 * which the tests tell the order of paging. Failures are provoked from two sides: an allocator
 * that can refuse or call back into the heap, and a file port that is swapped for an empty one. A
 * test that swaps the port has to put it back before tiles are read again.
 */
#include "imaging/virtual_heap/virtual_heap.h"

#include "core/errors/system_error.h"
#include "tests/support/scoped_virtual_heap.h"

#include <gtest/gtest.h>
#include <functional>

namespace Orvix {
namespace {

// Class n stands for 256 << n bytes, so class 8 is 65536 bytes and must agree with kTileBytes.
constexpr SizeClass k64KB{8};
constexpr std::uint64_t kTileBytes = 64 << 10;

/// Stands in for the host's buffers.
class CountingAllocator final : public CVirtualAllocator {
public:
    // Kept apart from the allocator, which the heap owns and deletes, so that a test can still
    // read the numbers afterwards.
    struct Books {
        int liveCount = 0;
        int mostAllowed = INT_MAX;
        bool isDeleted = false;
        std::function<void()> onCall = [] {};
    };

    explicit CountingAllocator(Books& books) : fBooks(books) {}
    ~CountingAllocator() override { fBooks.isDeleted = true; }

    void* Allocate(std::uint32_t byteCount) override {
        // Called before the count changes, since the callback may enter the heap and come back
        // here through Free().
        fBooks.onCall();
        if (fBooks.liveCount >= fBooks.mostAllowed) return nullptr;
        ++fBooks.liveCount;
        return std::malloc(byteCount);
    }
    void Free(void* memory) override {
        fBooks.onCall();
        --fBooks.liveCount;
        std::free(memory);
    }

private:
    Books& fBooks;
};

class VirtualHeap : public testing::Test {
protected:
    void UseCountingAllocator() {
        GetVirtualHeapLink()->SetChunkAllocator(std::make_unique<CountingAllocator>(fBooks));
    }

    /// Each tile is filled with the low byte of its number.
    void AddFilledTiles(int count) {
        for (int i = 0; i < count; ++i) {
            auto tile = fHeap->AcquireVirtualTile(k64KB);
            // The number is the index that the tile is about to get, and it runs on over several
            // calls. Tile 300 holds 300 - 256 = 44.
            std::fill_n(tile->Lock({}), kTileBytes, static_cast<std::byte>(fTiles.size()));
            tile->Unlock(kTile_Modified);
            fTiles.push_back(std::move(tile));
        }
    }

    void ExpectTilesIntact() {
        for (std::size_t i = 0; i < fTiles.size(); ++i) {
            // Locking loads a tile that was paged out, so under a low limit this also exercises
            // paging.
            const std::span bytes{fTiles[i]->Lock(kTile_Touch), kTileBytes};
            EXPECT_EQ(std::ranges::count(bytes, static_cast<std::byte>(i)), std::ssize(bytes)) << "tile " << i;
            fTiles[i]->Unlock({});
        }
    }

    /// An 'x' for each tile that is in memory.
    std::string GetLoaded() const {
        std::string loaded;
        for (const auto& tile : fTiles) {
            loaded += tile->IsLoaded() ? 'x' : '-';
        }
        return loaded;
    }

    // Gives a reference, so that a test can exchange the port inside the heap.
    CFilePort& GetFirstFile() { return fHeap->GetTileLocation({0, 0}).port; }

    // The members go in reverse order: tiles first, then the heap, then the books that its
    // allocator still writes to.
    CountingAllocator::Books fBooks;
    ScopedVirtualHeap fHeap;
    std::vector<std::unique_ptr<VirtualTile>> fTiles;
};

TEST_F(VirtualHeap, PagesOutTheLeastRecentlyUsedTilesThatAreNotLocked) {
    fHeap->SetMemoryLimit(4 * kTileBytes);
    AddFilledTiles(4);
    fTiles[0]->Lock({});
    fTiles[0]->Lock({});
    // Tile 0 was locked twice, so one lock remains. With tile 1 touched, the order of eviction is
    // 2, 3, 1.
    fTiles[0]->Unlock({});
    fTiles[1]->Touch();

    AddFilledTiles(1);
    EXPECT_EQ(GetLoaded(), "xx-xx");
    fHeap->SetMemoryLimit(2 * kTileBytes);
    EXPECT_EQ(GetLoaded(), "x---x");
    EXPECT_EQ(fHeap->GetHeldBytes(), 2 * kTileBytes);

    fTiles[4]->Lock({});
    AddFilledTiles(1);
    EXPECT_EQ(fHeap->GetHeldBytes(), 3 * kTileBytes) << "locked tiles outweigh the limit";
    ExpectTilesIntact();
}

TEST_F(VirtualHeap, TradesBuffersOfOneSizeForAnotherWithinTheLimit) {
    fHeap->SetMemoryLimit(4 * kTileBytes);
    AddFilledTiles(4);
    // Class 9 takes 128 KB, so the two oldest tiles of 64 KB make way and the total stays at the
    // limit.
    const auto twiceAsLarge = fHeap->AcquireVirtualTile(SizeClass{9});
    twiceAsLarge->Lock({});
    EXPECT_EQ(GetLoaded(), "--xx");
    EXPECT_EQ(fHeap->GetHeldBytes(), 4 * kTileBytes);
}

TEST_F(VirtualHeap, GrowsItsFileInBatchesAndReusesReleasedSlots) {
    constexpr SizeClass k4KB{4};
    for (int round = 0; round < 2; ++round) {
        fTiles.clear();
        for (int i = 0; i < 17; ++i) {
            fTiles.push_back(fHeap->AcquireVirtualTile(k4KB));
        }
        // Slots come 16 at a time, so 17 tiles need two batches. In the second round the 32 slots
        // are free again and the file must not grow.
        EXPECT_EQ(GetFirstFile().GetSize(), 2 * 16 * 4096);
    }
}

TEST_F(VirtualHeap, MakesRoomWithAMarginAndOnlyWhenItExists) {
    AddFilledTiles(5);
    EXPECT_TRUE(GetVirtualHeapLink()->MakeRoom(kTileBytes));
    // One tile was asked for and two went: the second is the margin.
    EXPECT_EQ(GetLoaded(), "--xxx");
    EXPECT_TRUE(GetVirtualHeapLink()->MakeRoom(SIZE_MAX));
    EXPECT_EQ(fHeap->GetHeldBytes(), 0u);
    ExpectTilesIntact();

    fTiles.clear();
    DestroyAllServices();
    EXPECT_FALSE(GetVirtualHeapLink()->MakeRoom(1));
}

TEST_F(VirtualHeap, KeepsATileThatCannotBeWrittenAndDoesNotWriteAnUnchangedOne) {
    AddFilledTiles(2);
    // An empty port makes writing fail. The tiles must then stay in memory, which has the sole
    // copy of their bytes.
    CFilePort working = std::exchange(GetFirstFile(), {});
    EXPECT_THROW(fHeap->SetMemoryLimit(0), CSystemError);
    EXPECT_EQ(GetLoaded(), "xx");

    std::swap(working, GetFirstFile());
    fHeap->SetMemoryLimit(0);
    EXPECT_EQ(GetLoaded(), "--");
    ExpectTilesIntact();

    // The tiles were just read back and unlocked without a change, so dropping them needs no write
    // and the empty port does no harm.
    std::swap(working, GetFirstFile());
    EXPECT_NO_THROW(fHeap->SetMemoryLimit(0));
}

TEST_F(VirtualHeap, NeverHandsOutATileThatCouldNotBeReadBack) {
    AddFilledTiles(2);
    fHeap->SetMemoryLimit(0);

    CFilePort working = std::exchange(GetFirstFile(), {});
    EXPECT_THROW(fTiles[0]->Lock({}), CSystemError);
    // Repeated because a failed read must not leave the tile looking loaded.
    EXPECT_THROW(fTiles[0]->Lock({}), CSystemError);
    GetFirstFile() = std::move(working);
    ExpectTilesIntact();

    fHeap->SetMemoryLimit(0);
    // Cuts off the last byte of the second slot, so that tile can be read in part but not in full.
    GetFirstFile().SetSize(2 * kTileBytes - 1);
    EXPECT_THROW(fTiles[1]->Lock({}), CSystemError);
    EXPECT_EQ(GetLoaded(), "--");
}

TEST_F(VirtualHeap, BacksOffWhenTheAllocatorRunsDryAndFailsOnlyWhenNothingCanBePagedOut) {
    UseCountingAllocator();
    // A further buffer is refused after 321. The heap must page out and lower its own limit, to
    // 320 - 320 / 20 = 304, instead of failing.
    fBooks.mostAllowed = 321;
    AddFilledTiles(330);
    EXPECT_EQ(fHeap->GetMemoryLimit(), 304 * kTileBytes);  // 320 were left, less a twentieth.
    ExpectTilesIntact();

    fHeap->SetMemoryLimit(0);
    fBooks.mostAllowed = 1;
    // The one buffer allowed is now locked, so there is nothing to page out for tile 1.
    fTiles[0]->Lock({});
    try {
        fTiles[1]->Lock({});
        ADD_FAILURE() << "found memory";
    } catch (const CSystemError& error) {
        EXPECT_EQ(error.GetCode(), DWORD{ERROR_OUTOFMEMORY});
    }
    fTiles[0]->Unlock({});
    ExpectTilesIntact();
}

TEST_F(VirtualHeap, ReturnsEveryBufferToWhereItCameFrom) {
    AddFilledTiles(1);
    UseCountingAllocator();
    AddFilledTiles(2);
    SetChunkAllocator(nullptr);
    AddFilledTiles(1);
    EXPECT_EQ(fBooks.liveCount, 2);
    // Two buffers still belong to the replaced allocator, so it has to live on until they are
    // returned.
    EXPECT_FALSE(fBooks.isDeleted);

    fTiles.clear();
    DestroyAllServices();
    EXPECT_EQ(fBooks.liveCount, 0);
    EXPECT_TRUE(fBooks.isDeleted);
}

TEST_F(VirtualHeap, MayBeAskedForRoomFromInsideItsOwnWork) {
    UseCountingAllocator();
    int callCount = 0;
    fBooks.onCall = [&callCount] {
        if (++callCount % 4 == 0) GetVirtualHeapLink()->MakeRoom(kTileBytes);
    };
    AddFilledTiles(40);
    ExpectTilesIntact();
    EXPECT_EQ(fHeap->GetHeldBytes(), fBooks.liveCount * kTileBytes);

    // Shut down inside the test, because a later Free() would call onCall after callCount is gone.
    fTiles.clear();
    DestroyAllServices();
    EXPECT_EQ(fBooks.liveCount, 0);
}

}  // namespace
}  // namespace Orvix
