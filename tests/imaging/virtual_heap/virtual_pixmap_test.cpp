/*
 * Checks pixmaps whose tiles live in the virtual heap: the shape of a tile, pixels that survive
 * paging, and the slots that a resize takes and returns. The round trip compares against a plain
 * memory pixmap that never enters the heap. The last test destroys the heap under living pixmaps,
 * which must then fail politely and not create a new one.
 */
#include "imaging/virtual_heap/virtual_pixmap.h"

#include "core/errors/system_error.h"
#include "imaging/tiling/rect_operations.h"
#include "tests/imaging/samples.h"
#include "tests/support/scoped_virtual_heap.h"

#include <gtest/gtest.h>
#include <numeric>

namespace Orvix {
namespace {

TEST(VirtualPixmap, TilesAreSquareOrTwiceAsWideAsHigh) {
    // Class 0 has 256 bytes, or 2048 bits: 64 by 32 pixels at 1 bit, 16 by 16 at 8 bits.
    EXPECT_EQ(TileSizeOf(SizeClass{0}, 1), (IntPoint{64, 32}));
    EXPECT_EQ(TileSizeOf(SizeClass{0}, 8), (IntPoint{16, 16}));
    EXPECT_EQ(TileSizeOf(SizeClass{15}, 1), (IntPoint{8192, 8192}));
    EXPECT_EQ(TileSizeOf(SizeClass{15}, 32), (IntPoint{2048, 1024}));
    EXPECT_EQ(SizeClassOfSquare(TileSide::k64, 1), SizeClass{1});
    EXPECT_EQ(SizeClassOfSquare(TileSide::k256, 32), SizeClass{10});
    EXPECT_EQ(SizeClassOfSquare(TileSide::k1024, 32), SizeClass{14});
}

TEST(VirtualPixmap, PixelsManyTimesTheLimitSurvivePagingAndACopyToAnotherGrid) {
    // The picture takes 1001 * 703 * 3 * 4 bytes, about 16 times this limit.
    constexpr std::uint64_t kLimit = 512 << 10;
    const ScopedVirtualHeap heap{kLimit};
    const IntRect bounds = IntRect::At({-70, 33}, {1001, 703});

    CMemoryPixmap original{bounds, 32, 3};
    const std::span samples{reinterpret_cast<std::uint32_t*>(original.GetBaseAddress()), 3 * original.GetPixelCount()};
    // No two samples are equal, so a misplaced pixel cannot go unnoticed.
    std::iota(samples.begin(), samples.end(), 1u);

    CVirtualPixmap first{32, bounds.GetSize(), 3, TileSide::k64, kVirtual_Interleaved | kVirtual_AcquireAll};
    first.SetOrigin(bounds.GetTopLeft());
    CopyPixmapRect(first, original, bounds, bounds);

    // Class 7 gives tiles of 128 by 64 pixels, and the shifted position keeps the edges of the two
    // grids from lining up.
    CVirtualPixmap second{32, {1100, 800}, 3, SizeClass{7}};
    const IntRect moved = IntRect::At({19, 45}, bounds.GetSize());
    CopyPixmapRect(second, first, moved, bounds);

    CMemoryPixmap readBack{bounds, 32, 3};
    CopyPixmapRect(readBack, second, bounds, moved);
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_TRUE(ReadPlane<std::uint32_t>(readBack, plane) == ReadPlane<std::uint32_t>(original, plane)) << plane;
    }
    EXPECT_LE(heap->GetHeldBytes(), kLimit);
}

TEST(VirtualPixmap, ResizingTakesAndGivesBackTilesAndRefusesASizeThatCannotBeCounted) {
    const ScopedVirtualHeap heap;
    const SizeClass sizeClass = SizeClassOfSquare(TileSide::k256, 8);
    // Asking for no further tiles just reports how many slots are free.
    const auto countFreeSlots = [&] { return heap->AddTiles(sizeClass, 0); };
    {
        CVirtualPixmap pixmap{8, {}, 2, sizeClass};
        // Takes 3 by 2 tiles in 2 planes, 12 in all. The next size keeps one per plane, which
        // frees 10.
        pixmap.SetSize({513, 257});
        pixmap.SetSize({256, 256});
        EXPECT_EQ(countFreeSlots(), 10u);

        EXPECT_THROW(pixmap.SetSize({INT_MAX, INT_MAX}), CSystemError);
        EXPECT_EQ(pixmap.GetSize(), (IntPoint{256, 256}));
    }
    EXPECT_EQ(countFreeSlots(), 12u);
}

TEST(VirtualPixmap, OutlivesTheHeapWithoutBringingItBack) {
    struct OlderService {
        std::optional<CVirtualPixmap> pixmap;
    };
    CServiceT<OlderService> service;
    OlderService& older = *service.Get(IfMissing::Create);
    const ScopedVirtualHeap heap;
    older.pixmap.emplace(8, IntPoint{100, 100}, 1, TileSide::k64);
    older.pixmap->Erase();
    {
        CVirtualPixmap survivor{8, {100, 100}, 1, TileSide::k64};
        // Stays locked through the shutdown, so the unlock below reaches a heap that no longer
        // exists.
        survivor.LockTile({});
        DestroyAllServices();

        survivor.UnlockTile({}, kTile_Modified);
        EXPECT_THROW(survivor.LockTile({}), CSystemError);
        EXPECT_THROW(survivor.SetSize({200, 200}), CSystemError);
    }
    // Asked after the survivor is destroyed, so its destructor must not have created a heap
    // either.
    EXPECT_EQ(TheVirtualHeap(IfMissing::GiveNull), nullptr);
}

}  // namespace
}  // namespace Orvix
