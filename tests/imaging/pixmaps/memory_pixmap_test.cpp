/*
 * Pins down how a pixmap in one block of memory lays out, cuts, grows and copies its pixels.
 * Expected sizes and byte offsets are worked out by hand from the width, depth, alignment and
 * plane count. The later tests change the size, ask for sizes that cannot be had, or erase the
 * original of a copy, and then look at what is left.
 */
#include "imaging/pixmaps/memory_pixmap.h"

#include "core/errors/system_error.h"
#include "tests/imaging/samples.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MemoryPixmap, LaysAlignedRowsAndPlanesOneAfterAnother) {
    // In the first case, 10 samples of 8 bits take 10 bytes, padded to 12; three rows make 36 and
    // three planes 108. In the second, 10 bits round up to 2 bytes, and a pixmap with a single
    // plane reports 0 as its plane bytes.
    const struct {
        int bits, planes, alignment;
        std::size_t rowBytes, planeBytes, storage;
    } cases[] = {
        {8, 3, 4, 12, 36, 108},
        {1, 1, 1, 2, 0, 6},
        {16, 2, 1, 20, 60, 120},
        {32, 4, 4, 40, 120, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        const CMemoryPixmap pixmap{c.bits, {10, 3}, c.planes, c.alignment};
        EXPECT_EQ(pixmap.GetRowBytes(), c.rowBytes);
        EXPECT_EQ(pixmap.GetPlaneBytes(), c.planeBytes);
        EXPECT_EQ(pixmap.GetStorageSize(), c.storage);
        // The last plane begins three rows before the end of the block, which for a single plane
        // is the base address itself.
        EXPECT_EQ(pixmap.GetBuffer().GetPlane(c.planes - 1), pixmap.GetBaseAddress() + c.storage - 3 * c.rowBytes);
    }
}

TEST(MemoryPixmap, ClampsABufferToItsBoundsAndPlanes) {
    // Ten samples of 2 bytes make rows of 20 bytes, and four rows make planes of 80. The offsets
    // in the table follow from that: the clipped buffer starts at plane 1, column 3, or 80 + 6,
    // and the next one at plane 2, row 1, or 160 + 20. A negative plane count, like a size of zero
    // in GetLocalBuffer, takes all that remains.
    const CMemoryPixmap pixmap{IntRect{100, 200, 110, 204}, 16, 3};
    const struct {
        const char* why;
        CPixelBuffer buffer;
        IntRect bounds;
        PlaneRange planes;
        std::ptrdiff_t byteOffset;
    } cases[] = {
        {"clipped", pixmap.GetRectBuffer({103, 190, 120, 202}, {1, -1}), {103, 200, 110, 202}, {1, 2}, 80 + 6},
        {"first plane too high", pixmap.GetRectBuffer({100, 201, 101, 202}, {7, 2}), {100, 201, 101, 202}, {2, 1}, 180},
        {"all that remains", pixmap.GetLocalBuffer({2, 1}, {0, 0}, {-1, 9}), {102, 201, 110, 204}, {0, 3}, 20 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.buffer.GetBounds(), c.bounds);
        EXPECT_EQ((PlaneRange{c.buffer.GetFirstPlane(), c.buffer.GetPlaneCount()}), c.planes);
        // Plane 0 here is the buffer's own first plane, so the offset includes the planes of the
        // pixmap that come before it.
        EXPECT_EQ(c.buffer.GetPlane(0) - pixmap.GetBaseAddress(), c.byteOffset);
    }
    // The right edge of this rectangle only touches the left edge of the pixmap at 100, so nothing
    // is shared. An empty rectangle leaves no planes, and in the next line an empty plane range
    // leaves no rectangle.
    EXPECT_EQ(pixmap.GetRectBuffer({0, 0, 100, 300}).GetPlaneCount(), 0);
    EXPECT_EQ(pixmap.GetRectBuffer(pixmap.GetBounds(), {1, 0}).GetBounds(), IntRect{});

    const CMemoryPixmap nibbles{4, {8, 1}, 1};
    // Three samples of 4 bits are 12 bits: one whole byte, which moves the address, and 4 bits
    // left over.
    EXPECT_EQ(nibbles.GetLocalBuffer({3, 0}, {}).GetBitOffset(), 4);
    EXPECT_EQ(nibbles.GetLocalBuffer({3, 0}, {}).GetPlane(0), nibbles.GetBaseAddress() + 1);
}

TEST(MemoryPixmap, OnlyGrowsItsBlockWhenItHasAGranularity) {
    // With a granularity of 64 the 100 bytes needed round up to 128, and the 130 reserved below to
    // 192. Only MakeEmpty gives the block back.
    CMemoryPixmap pixmap{8, {10, 10}, 1, 1, 64};
    EXPECT_EQ(pixmap.GetStorageSize(), 128u);
    pixmap.SetSize({2, 2});
    EXPECT_EQ(pixmap.GetStorageSize(), 128u);
    pixmap.Reserve(130);
    EXPECT_EQ(pixmap.GetStorageSize(), 192u);
    pixmap.MakeEmpty();
    EXPECT_EQ(pixmap.GetStorageSize(), 0u);

    CMemoryPixmap exact{8, {10, 10}, 1};
    exact.SetSize({2, 2});
    // Without a granularity the block follows the size down as well, from 100 bytes to 4, but
    // reserving less than it has does not shrink it.
    EXPECT_EQ(exact.GetStorageSize(), 4u);
    exact.Reserve(1);
    EXPECT_EQ(exact.GetStorageSize(), 4u);
}

TEST(MemoryPixmap, KeepsItsSizeAndPixelsWhenANewSizeDoesNotFit) {
    CMemoryPixmap pixmap = MakePixmap<float>({2, 1}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    // The bytes of these sizes come to 0 in 32 and in 64 bits.
    for (const int side : {1 << 24, 1 << 30}) {
        // With 4 planes of 4 bytes, the sides of 2^24 and 2^30 need 2^52 and 2^64 bytes. A size
        // computed without an overflow check would wrap to 0 and seem to fit.
        try {
            pixmap.SetSize({side, side});
            ADD_FAILURE() << side;
        } catch (const CSystemError& error) {
            EXPECT_EQ(error.GetCode(), DWORD{ERROR_OUTOFMEMORY});
        }
        // A wrong size ends the test here, because the next line reads as many pixels as the size
        // says.
        ASSERT_EQ(pixmap.GetSize(), (IntPoint{2, 1}));
        EXPECT_EQ(ReadPlane<float>(pixmap, 3), (std::vector<float>{7, 8}));
        EXPECT_THROW((CMemoryPixmap{32, {side, side}, 4}), CSystemError);
    }
}

TEST(MemoryPixmap, ACopyHasPixelsOfItsOwn) {
    CMemoryPixmap original = MakePixmap<std::uint8_t>({2, 1}, {{1, 2}, {3, 4}});
    original.SetOrigin({-5, 9});
    const CMemoryPixmap copy{original};
    original.Erase();

    EXPECT_EQ(ReadPlane<std::uint8_t>(original, 1), (Bytes{0, 0}));
    EXPECT_EQ(ReadPlane<std::uint8_t>(copy, 1), (Bytes{3, 4}));
    // The origin is copied along with the pixels: two columns from -5 and one row from 9.
    EXPECT_EQ(copy.GetBounds(), (IntRect{-5, 9, -3, 10}));
}

}  // namespace
}  // namespace Orvix
