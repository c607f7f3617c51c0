/*
 * Sends pixmaps much larger than the heap's memory limit through paged storage and compares them
 * with ordinary pixmaps in memory. One test copies a picture through three paged pixmaps with
 * different tiles, the other makes the same edits to a paged pixmap and to one in memory. The
 * fixture sets up the heap with its limit before each test and tears it down afterwards, and the
 * scratch files are counted in the temporary folder.
 */
#include "imaging/scaling/pixmap_scaler.h"
#include "imaging/tiling/pix_region.h"
#include "imaging/tiling/rect_operations.h"
#include "imaging/virtual_heap/virtual_heap.h"
#include "imaging/virtual_heap/virtual_pixmap.h"
#include "tests/imaging/samples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

namespace Orvix {
namespace {

// The pictures below hold 777 * 701 * 2 samples of 4 bytes, or 4,357,416 bytes, so their tiles
// cannot all be held at once.
constexpr std::uint64_t kMemoryLimit = 256 * 1024;
/// In two planes of 32 bits, more than sixteen times the limit.
constexpr IntPoint kSize{777, 701};

/// A small heap whose one scratch file lies in the temporary folder.
class PagedPixmaps : public testing::Test {
protected:
    PagedPixmaps() {
        fHeap.SetUpVirtualHeapFiles(CVirtualHeap::VolumeList{});
        fHeap.SetMemoryLimit(kMemoryLimit);
    }
    // Takes the heap down with the other services, so the next test starts with a new one and
    // fHeap must not be used after this.
    ~PagedPixmaps() override { DestroyAllServices(); }

    CVirtualHeap& fHeap = *TheVirtualHeap(IfMissing::Create);
};

int CountScratchFiles() {
    // The process id keeps the files of other running processes out of the count.
    const std::wstring prefix = std::to_wstring(::GetCurrentProcessId()) + L"_";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator{std::filesystem::temp_directory_path()}) {
        const std::wstring name = entry.path().filename();
        if (name.starts_with(prefix) && name.find(L"_MVM_") != name.npos) ++count;
    }
    return count;
}

/// No two of its samples are alike.
CMemoryPixmap MakeNumberedPixmap() {
    CMemoryPixmap pixmap{32, kSize, 2};
    auto* samples = reinterpret_cast<std::uint32_t*>(pixmap.GetBaseAddress());
    // Treats the block as one run of samples, which works only while rows and planes have no
    // padding between them. The numbers start at 1, so an area left at zero never passes for a
    // copied one.
    std::iota(samples, samples + 2 * pixmap.GetPixelCount(), 1);
    return pixmap;
}

void ExpectSamePixels(const CPixmap& paged, const CMemoryPixmap& expected) {
    const CPixRegion region{paged, paged.GetBounds()};
    for (int plane = 0; plane < expected.GetPlaneCount(); ++plane) {
        // Compares whole planes as one condition, so a failure names the plane and does not list
        // samples.
        EXPECT_TRUE(ReadPlane<std::uint32_t>(region.GetBuffer(), plane) == ReadPlane<std::uint32_t>(expected, plane))
            << "plane " << plane;
    }
}

TEST_F(PagedPixmaps, ComeBackExactlyThroughAnotherTileGridAndLeaveNoFile) {
    {
        const CMemoryPixmap numbered = MakeNumberedPixmap();
        const IntRect all = numbered.GetBounds();
        CVirtualPixmap first{32, kSize, 2, TileSide::k64};
        CopyPixmapRect(first, numbered, all, all);

        // Tiles of 128 by 64, whose lines meet none of the first's.
        CVirtualPixmap second{32, kSize + IntPoint{40, 40}, 2, SizeClass{7}, kVirtual_Interleaved};
        // The pixmap now covers -13 to 804 across and -29 to 712 down, which leaves a margin on
        // every side of the picture. The same rectangle therefore starts in the middle of a tile
        // here, but at a tile corner in the first pixmap.
        second.SetOrigin({-13, -29});
        FillPixmapRectUniform(second, second.GetBounds(), 0);
        CopyPixmapRect(second, first, all, all);

        CVirtualPixmap third{32, kSize, 2, SizeClass{3}};
        CopyPixmapRect(third, second, all, all);

        ExpectSamePixels(third, numbered);
        EXPECT_LE(fHeap.GetHeldBytes(), kMemoryLimit);
        EXPECT_EQ(CountScratchFiles(), 1);
    }
    // The block above has ended, so no pixmap outlives the heap it pages to. The fixture's
    // destructor makes this call a second time.
    DestroyAllServices();
    EXPECT_EQ(CountScratchFiles(), 0);
}

TEST_F(PagedPixmaps, KeepEveryKindOfChangeAsAPixmapInMemoryDoes) {
    CMemoryPixmap inMemory = MakeNumberedPixmap();
    CVirtualPixmap paged{32, kSize, 2, TileSide::k64};
    CopyPixmapRect(paged, inMemory, inMemory.GetBounds(), inMemory.GetBounds());
    const CMemoryPixmap corners = MakePixmap<float>({2, 2}, {{1, 2, 3, 4}});

    for (CPixmap* pixmap : std::initializer_list<CPixmap*>{&inMemory, &paged}) {
        // Within one tile, across four, and partly outside.
        for (const IntRect& rect : {IntRect{5, 5, 20, 20}, IntRect{60, 120, 70, 130}, IntRect{770, -3, 790, 9}}) {
            CPixRegion region{*pixmap, rect, {1, 1}};
            // The region holds only plane 1 of the pixmap, which is plane 0 of its buffer. In the
            // second rectangle row 6 is y = 126 and runs from 60 to 70, across the tile line at
            // 64.
            std::ranges::fill(region.GetBuffer().GetRow<std::uint32_t>(0, 6), 0xABCDEF);
            region.MarkModified();
            region.Flush();
        }
        InvertPixmapRect(*pixmap, {100, 200, 700, 600});
        // The target reaches from inside the inverted area down past its lower edge at 600, so it
        // overwrites both inverted and untouched pixels.
        ScalePixmapRect(*pixmap, corners, {150, 350, 450, 690}, corners.GetBounds(), SampleKind::Float32);
    }
    ExpectSamePixels(paged, inMemory);
}

}  // namespace
}  // namespace Orvix
