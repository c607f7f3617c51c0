/*
 * Checks how ports draw pixmaps, masks, icons and bitmaps, how they copy and scroll, and that
 * drawing leaks no GDI objects. Small helpers build sources of known pixels, and the tests draw
 * them on a Canvas and compare colours, sketches or ink bounds. Many canvases have a moved origin
 * or a coloured background, so that mixed-up coordinates or a wrong blend show up in the result.
 */
#include "drawing/ports/icon.h"
#include "imaging/images/resource_image.h"
#include "imaging/tiling/rect_operations.h"
#include "tests/support/canvas.h"
#include "tests/support/gdi_object_count.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr CColor kRed{255, 0, 0};
constexpr CColor kBlue{0, 0, 255};

using Samples = std::vector<std::uint32_t>;

/// One row of pixels, each with a sample for every plane.
std::unique_ptr<CMemoryPixmap> MakeRow(const std::vector<Samples>& pixels, IntPoint origin = {}) {
    const IntRect bounds = IntRect::At(origin, {static_cast<int>(pixels.size()), 1});
    // The first pixel decides the number of planes, so the list must not be empty and its pixels
    // need equally many samples.
    auto pixmap = std::make_unique<CMemoryPixmap>(bounds, 8, static_cast<int>(pixels[0].size()));
    for (int x = 0; x < bounds.GetWidth(); ++x) {
        FillPixmapRect(*pixmap, IntRect::At(origin + IntPoint{x, 0}, {1, 1}), pixels[x]);
    }
    return pixmap;
}

CBitmap MakeRedBitmap(IntPoint size) {
    // A 32-bit pixel fills its four bytes, so rows need no padding and one flat array will do.
    const std::vector<std::uint32_t> pixels(size.x * size.y, Canvas::ToRgb(kRed));
    return {UniqueBitmap{::CreateBitmap(size.x, size.y, 1, 32, pixels.data())}, size};
}

/// Monochrome, and black all over.
UniqueHandle<HICON, ::DestroyIcon> MakeBlackIcon() {
    // 256 bits make 32 bytes, used for both masks. A 0 in the AND mask makes a pixel opaque, and a
    // 0 in the XOR mask makes it black.
    static constexpr BYTE kZeros[16 * 16 / CHAR_BIT]{};
    return UniqueHandle<HICON, ::DestroyIcon>{::CreateIcon(nullptr, 16, 16, 1, 1, kZeros, kZeros)};
}

TEST(PortPictures, APixmapsPlanesSayWhatItsPixelsMean) {
    const std::pair<Samples, Canvas::Rgb> cases[] = {
        {{0x10, 0x20, 0x30, 255}, 0x102030}, {{255, 255, 255, 0}, 0x0000FF}, {{255, 0, 0, 0x33}, 0x3300CC},
        {{0x40, 0x50, 0x60}, 0x405060},      {{255, 0x33}, 0x3333FF},        {{0x21}, 0x212121},
        {{1, 2, 3, 4, 5}, 0x0000FF},
    };
    // With two or four planes the last one is coverage. 0x33 is 51 of 255, one fifth, so red over
    // blue gives 51 red and 204 blue, 0x3300CC. Five planes have no meaning here and draw nothing.
    for (const auto& [samples, expected] : cases) {
        Canvas canvas{{3, 3}, kBlue};
        const auto pixmap = MakeRow({samples}, {7, -4});
        // One pixel at (7, -4) is stretched over 2 by 2, so (2, 2) is its far corner and (0, 0)
        // must stay untouched.
        canvas.DrawPixmap(*pixmap, pixmap->GetBounds(), {1, 1, 3, 3});
        EXPECT_EQ(canvas.At({2, 2}), expected) << samples.size();
        EXPECT_EQ(canvas.At({0, 0}), Canvas::ToRgb(kBlue));
    }
}

TEST(PortPictures, EveryGreyKeepsItsLevelAlsoInABufferThatHasGrown) {
    // The small ramp comes first, so storage kept from it would have to grow for the 256 levels.
    for (const std::uint32_t levelCount : {2, 256}) {
        std::vector<Samples> ramp;
        for (std::uint32_t level = 0; level < levelCount; ++level) {
            ramp.push_back({level});
        }
        const auto pixmap = MakeRow(ramp);
        Canvas canvas{pixmap->GetSize()};
        canvas.DrawPixmap(*pixmap, pixmap->GetBounds(), pixmap->GetBounds());
        for (int level = 0; level < pixmap->GetWidth(); ++level) {
            ASSERT_EQ(canvas.At({level, 0}), level * 0x010101u);
        }
    }
}

TEST(PortPictures, ASourceBeyondThePixmapShowsNothingOfAnEarlierDrawing) {
    const auto red = MakeRow(std::vector<Samples>(3, {255, 0, 0}));
    // Leaves red pixels behind in case drawing reuses a buffer; they must not show up in the next
    // picture.
    Canvas{{3, 1}}.DrawPixmap(*red, red->GetBounds(), red->GetBounds());

    Canvas canvas{{6, 1}};
    // Three source columns spread over six pixels, two each. Only column 0 exists in the pixmap,
    // so just pixels 2 and 3 turn black.
    canvas.DrawPixmap(*MakeRow({{0, 0, 0}}), {-1, 0, 2, 1}, canvas.GetBounds());
    EXPECT_EQ(canvas.Sketch(), "..##..");
}

TEST(PortPictures, AMaskLetsTheFillThroughItsLastPlane) {
    const CResourceImage image{MakeRow({{9, 255}, {9, 0}, {9, 0x33}})};
    Canvas canvas{{3, 2}, kBlue};
    canvas.SetOrigin({-20, 30});
    canvas.DrawImageMaskAt(image, {-20, 30}, CFill{kRed});
    canvas.DrawImageMaskAt(image, {-20, 31}, CFill{kRed}, MaskSense::Inverted);
    // The first plane's 9 plays no part. Coverage 0x33 lets through one fifth of the red, sketched
    // as '1'; inverted it is 0xCC, four fifths, sketched as '4'. Dots are the blue background.
    EXPECT_EQ(canvas.Sketch({{'r', kRed}, {'1', CColor{0x3300CC}}, {'4', CColor{0xCC0033}}}), "r.1 .r4");
}

TEST(PortPictures, AreLaidOnAPointByTheirAnchor) {
    const auto getInk = [](auto draw) {
        Canvas canvas{{30, 30}};
        draw(canvas);
        return canvas.GetInkBounds();
    };
    const CResourceImage image{MakeRow({{0}, {0}, {0}})};
    const auto icon = MakeBlackIcon();
    const IntPoint at{10, 10};

    // Half of the 3 by 1 image is 1.5 by 0.5. The plain centre anchor drops the halves, giving 10
    // - 1 = 9 and 10 - 0 = 10, while the rounding one below subtracts 2 and 1.
    EXPECT_EQ(getInk([&](Canvas& port) { port.DrawImageAt(image, at, kAnchor_Center); }), (IntRect{9, 10, 12, 11}));
    EXPECT_EQ(getInk([&](Canvas& port) {
                  port.DrawImageAt(image, at, {0.5, 0.5, RoundHalfAwayFromZero});
              }),
              (IntRect{8, 9, 11, 10}));
    EXPECT_EQ(getInk([&](Canvas& port) { port.DrawIconAt(CIcon{icon.get()}, at, kAnchor_Center); }),
              (IntRect{2, 2, 18, 18}));
    EXPECT_EQ(getInk([&](Canvas& port) {
                  // The anchor (1, 1) puts the lower right corner on the point: 10 - 4 = 6 and 10
                  // - 2 = 8.
                  port.DrawBitmapAt(MakeRedBitmap({4, 2}), at, {1, 1});
              }),
              (IntRect{6, 8, 10, 10}));
    // An empty image, bitmap or icon is accepted and draws nothing.
    EXPECT_TRUE(getInk([&](Canvas& port) {
                    port.DrawImage({}, port.GetBounds());
                    port.DrawBitmap({}, port.GetBounds());
                    port.DrawIcon(CIcon{}, port.GetBounds());
                }).IsEmpty());
}

TEST(PortPictures, CopiesGoFromLocalToLocalCoordinates) {
    Canvas source{{4, 1}};
    source.SetOrigin({50, 50});
    source.FillRectWith({51, 50, 52, 51}, CFill{kRed});
    for (const auto copy : {&CSystemPort::CopyFrom, &CSystemPort::CopyFromBuffered}) {
        Canvas canvas{{6, 1}, kBlack};
        canvas.SetOrigin({-7, 3});
        (canvas.*copy)(source, {51, 50, 53, 51}, {-6, 3, -2, 4});
        // Two source pixels, red and white, are stretched to four. Local -6 is pixel 1 when the
        // origin is -7, and the dots are the black background.
        EXPECT_EQ(canvas.Sketch({{'r', kRed}, {'w', kWhite}}), ".rrww.");
    }
}

TEST(PortPictures, ScrollingStaysInItsRectangleAndTellsWhatItUncovered) {
    Canvas canvas{{6, 1}};
    canvas.SetOrigin({5, 5});
    canvas.FillRect({7, 5, 8, 6});
    canvas.FillRect({9, 5, 10, 6});
    // The pixel at 7 moves to 8. The one at 9 would move to 10, which is outside the rectangle, so
    // it is dropped rather than drawn there.
    const CRegion uncovered = canvas.ScrollRect({6, 5, 10, 6}, {1, 0});
    EXPECT_EQ(canvas.Sketch(), "...#..");
    EXPECT_EQ(uncovered.GetBounds(), (IntRect{6, 5, 7, 6}));
}

void DrawEverything() {
    Canvas canvas{{40, 40}};
    CImage gray{PaletteKind::InvertedGray, 8, {4, 4}};
    const IntRect rect{2, 2, 30, 30};
    gray.SetPixmapBounds(rect);
    // Runs the calls on a grey 8-bit port as well as the canvas, so that paths which depend on the
    // palette are counted too.
    for (CSystemPort* port : std::initializer_list<CSystemPort*>{&canvas, &gray}) {
        port->FillAndFrameOvalWith(rect, CFill{kCheckerPattern}, CPen{kRed, 3});
        port->FrameRectWith(rect, CPen{MakeRedBitmap({8, 8}), 2});
        port->EraseRoundRectWith(rect, CFill{kBlue}, {4, 4});
        port->FillFrame(rect, Insets::Uniform(2), CFill{kRed, TransferMode::Or});
        port->InvertRect(rect);
        port->DrawTextInRectWith("Text", rect, CFont{"Tahoma", 11}, kAlign_Left, kAlign_Top, kText_Disabled);
        port->DrawWrappedTextWith("Text", rect, CFont{"Tahoma", 12}, CFill{kRed}, kAlign_Left);
        // The temporary icon handle lives until the end of this statement, just long enough for
        // the call.
        port->DrawIconAt(CIcon{MakeBlackIcon().get()}, {});
        port->DrawBitmap(MakeRedBitmap({2, 2}), rect);
        port->DrawImage(CResourceImage{MakeRow({{1}})}, rect);
        port->DrawImageMask(CResourceImage{MakeRow({{1, 2}})}, rect, CFill{kRed});
        port->CopyFromBuffered(canvas, rect, rect);
        port->ScrollRect(rect, {1, 1});
        port->SetFont(CFont{"Tahoma", 13});
        // The font, fill and pen are still set when the ports are destroyed, so their destructors
        // must let go of them too.
        port->SetFillAndPen(CFill{kRed}, CPen{kBlue});
    }
}

TEST(PortPictures, NoDrawingLeavesAGdiObjectBehind) {
    // A first run before counting lets objects that are made once and then kept come into being,
    // so they are not taken for leaks.
    DrawEverything();
    const int before = CountGdiObjects();
    // Repeating makes a leak of one object per round show as a difference of 20.
    for (int round = 0; round < 20; ++round) {
        DrawEverything();
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace Orvix
