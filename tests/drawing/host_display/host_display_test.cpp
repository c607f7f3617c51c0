/*
 * Checks how pixmaps reach the screen through a host's display procedure, and how the swatches
 * made that way are kept. The fixture installs Display as that procedure, and the code under test
 * calls it with blocks of pixels. Display notes each area in gShownAreas and paints it with kLift
 * added, so a test can tell both how the work was divided and that the pixels passed through the
 * host.
 */
#include "core/host_link/lumetra_filter.h"
#include "drawing/host_display/host_swatches.h"
#include "drawing/host_display/pixel_display.h"
#include "imaging/pixmaps/memory_pixmap.h"
#include "imaging/tiling/rect_operations.h"
#include "tests/support/canvas.h"
#include "tests/support/fake_host.h"
#include "tests/support/scoped_virtual_heap.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using namespace Lumetra;

/// The host's colour management, by which a test sees that pixels went through it.
constexpr int kLift = 0x10;
constexpr CColor kTransparencyColor{255, 0, 255};

// Global because the host calls Display as a plain function that has no access to the fixture. The
// fixture's constructor empties it, so areas do not carry over between tests.
std::vector<IntRect> gShownAreas;

Result Display(const PixelRecord* pixels, const Rect32* area, Point32 at, HDC dc) {
    gShownAreas.push_back({area->left, area->top, area->right, area->bottom});
    const int channelCount = GetImageFormat(pixels->mode).channelCount;
    for (int y = area->top; y < area->bottom; ++y) {
        for (int x = area->left; x < area->right; ++x) {
            // Steps one byte per pixel within a row, so it holds for planes of 8-bit samples
            // stored separately. The same offset serves the colour planes and the mask.
            const int offset = (y - pixels->bounds.top) * pixels->rowBytes + x - pixels->bounds.left;
            const auto sample = [&](const void* plane) { return static_cast<const BYTE*>(plane)[offset]; };
            // The remainder lets one grey plane serve as red, green and blue: channels 0, 1 and 2
            // all give 0 when the count is 1.
            const auto level = [&](int channel) { return sample(pixels->planes[channel % channelCount]) + kLift; };
            const bool isClear = pixels->mask && sample(pixels->mask) == 0;
            ::SetPixelV(dc, at.horizontal + x - area->left, at.vertical + y - area->top,
                        isClear ? kTransparencyColor.ToNative() : RGB(level(0), level(1), level(2)));
        }
    }
    return kResult_NoError;
}

class HostDisplay : public testing::Test {
protected:
    HostDisplay() {
        gShownAreas.clear();
        host.block.displayProc = Display;
        // Hands over the block's address, so a test can still change the block afterwards.
        filter.CallParameters(&host.block);
    }

    // Declared first, so it exists before the host and the filter and outlives them both.
    ScopedVirtualHeap heap;
    FakeHost host;
    CLumetraFilter filter;
};

TEST_F(HostDisplay, ShowsWhatThePixmapHasOfAnAreaInColumnsOfTiles) {
    CMemoryPixmap pixmap{IntRect{100, 200, 620, 715}, 8, 3};
    pixmap.Erase();
    FillPixmapRectUniform(pixmap, {619, 714, 620, 715}, 0x40);

    Canvas canvas{{540, 540}};
    DisplayPixelsTiled(filter, pixmap, {97, 201, 900, 900}, canvas, {10, 20});
    // The request is cut to the pixmap, giving (100, 201, 620, 715), then split at 512 pixels: 100
    // + 512 = 612 and 201 + 512 = 713. The order is down the first column, then down the second.
    EXPECT_EQ(
        gShownAreas,
        (std::vector<IntRect>{{100, 201, 612, 713}, {100, 713, 612, 715}, {612, 201, 620, 713}, {612, 713, 620, 715}}));
    // The request began 3 pixels left of the pixmap, and that gap is kept: 10 + 100 - 97 = 13. The
    // right edge is 13 + 520 = 533.
    EXPECT_EQ(canvas.GetInkBounds(), (IntRect{13, 20, 533, 534}));
    // The pixmap's last pixel: 0x40 plus the lift of 0x10.
    EXPECT_EQ(canvas.At({532, 533}), 0x505050u);
    EXPECT_EQ(canvas.Count(CColor{0x101010}), 520 * 514 - 1);
}

TEST_F(HostDisplay, TakesChannelsAndMaskFromThePlanesThatThereAre) {
    const struct {
        std::vector<std::uint32_t> samples;
        DisplayMask mask;
        CColor expected;
    } cases[] = {
        {{1, 2, 3}, DisplayMask::Use, CColor{0x111213}},      {{1, 2, 3, 0}, DisplayMask::Ignore, CColor{0x111213}},
        {{1, 2, 3, 0}, DisplayMask::Use, kTransparencyColor}, {{7}, DisplayMask::Use, CColor{0x171717}},
        {{7, 0}, DisplayMask::Use, kTransparencyColor},
    };
    for (const auto& c : cases) {
        CMemoryPixmap pixmap{8, {1, 1}, static_cast<int>(c.samples.size())};
        FillPixmapRect(pixmap, pixmap.GetBounds(), c.samples);
        Canvas canvas{{1, 1}};
        // Rgb8 is asked for in each case, yet one or two planes must still show as grey, the
        // second being the mask.
        DisplayPixelsTiled(filter, pixmap, pixmap.GetBounds(), canvas, {}, ImageMode::Rgb8, c.mask);
        EXPECT_EQ(canvas.At({}), Canvas::ToRgb(c.expected)) << c.samples.size();
    }
}

TEST_F(HostDisplay, DrawsNothingWithoutADisplayProcedure) {
    // The filter already has the block, so the missing procedure must be noticed when displaying.
    host.block.displayProc = nullptr;
    Canvas canvas{{2, 1}};
    DisplayPixelsTiled(filter, CMemoryPixmap{8, {2, 1}, 3}, canvas.GetBounds(), canvas, {});
    EXPECT_EQ(canvas.Sketch(), "..");
}

template <class Sample>
Sample GetLastSample(const CPixmap& pixmap) {
    CMemoryPixmap copy{pixmap.GetBitsPerSample(), {1, 1}, 1};
    // Offsets a 1 by 1 rectangle at (0, 0) by the size less one, so it expects a pixmap that
    // starts at the origin. For 129 by 129 it reads (128, 128).
    CopyPixmapRect(copy, pixmap, copy.GetBounds(), copy.GetBounds().OffsetBy(pixmap.GetSize() - IntPoint{1, 1}));
    return copy.GetRow<Sample>(0, 0)[0];
}

TEST_F(HostDisplay, RendersEachSwatchOnce) {
    const CPixmap& color = GetHostSwatchA(filter, 129);
    EXPECT_EQ(color.GetSize(), (IntPoint{129, 129}));
    EXPECT_EQ(color.GetTileWidth(), 256);
    EXPECT_EQ(Canvas::ToRgb(CColor{GetLastSample<std::uint32_t>(color)}), 0x101010u);

    const CPixmap& gray = GetHostSwatchB(filter, 16);
    EXPECT_EQ(gray.GetTileWidth(), 128);
    // The grey sample is 255 - 16 = 239, give or take 4, where the colour one holds the lift
    // itself.
    EXPECT_NEAR(GetLastSample<std::uint8_t>(gray), 255 - kLift, 4);

    EXPECT_EQ(&GetHostSwatchA(filter, 129), &color);
    EXPECT_EQ(&GetHostSwatchB(filter, 16), &gray);
    // Four requests but two display calls: the repeated ones returned the same pixmaps without
    // rendering again.
    EXPECT_EQ(gShownAreas.size(), 2u);
}

}  // namespace
}  // namespace Orvix
