/*
 * Checks the values that describe paint, namely colours, fills, pens and bitmaps, against a bare
 * device context without a port in between. Fills and pens are selected into the context and a
 * native call then draws with them, so the pixels show what GDI was really given. The later tests
 * cover ownership: copies of fills and pens share native objects until one is changed, whereas
 * each copied bitmap gets a handle of its own.
 */
#include "drawing/values/fill.h"
#include "drawing/values/pen.h"
#include "tests/drawing/bare_canvas.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr CColor kOrange{0xFF8010};
constexpr CColor kBlue{0x0000FF};

/// Two pixels side by side: red, green.
CBitmap MakeTile() {
    const std::uint32_t pixels[] = {0xFF0000, 0x00FF00};
    return {UniqueBitmap{::CreateBitmap(2, 1, 1, 32, pixels)}, {2, 1}};
}

void Cover(const BareCanvas& canvas, const CFill& fill) {
    // Rectangle paints the interior with the brush and obeys the context's raster operation, so it
    // shows the fill's transfer mode as well as its colour.
    fill.SelectInto(canvas.GetDC());
    ::Rectangle(canvas.GetDC(), 0, 0, BareCanvas::kSize, BareCanvas::kSize);
}

TEST(Color, SwapsRedAndBlueForTheSystemAndDropsTheAlpha) {
    EXPECT_EQ(CColor::FromNative(0x00332211).GetARGB(), 0xFF112233);
    // Native colours hold blue above red. The high byte 0x02 is the flag that PALETTERGB sets, not
    // a remnant of the alpha 0x80.
    EXPECT_EQ(CColor{0x80112233}.ToNative(), 0x02332211u);
}

TEST(Fill, MixesWithTheDestinationByItsTransferMode) {
    // Paint 0xCC over 0xAA meets every pair of bits.
    const std::pair<TransferMode, std::uint32_t> cases[] = {
        {TransferMode::Copy, 0xCC},   {TransferMode::Or, 0xEE},       {TransferMode::Xor, 0x99},
        {TransferMode::Clear, 0xBB},  {TransferMode::NotCopy, 0x33},  {TransferMode::NotOr, 0xBB},
        {TransferMode::NotXor, 0x66}, {TransferMode::NotClear, 0xEE}, {TransferMode{8}, 0xCC}};
    for (const auto& [mode, expected] : cases) {
        const BareCanvas canvas{0xAAAAAA};
        Cover(canvas, CFill{CColor{0xCCCCCC}, mode});
        // The multiplication repeats the byte in all three channels.
        EXPECT_EQ(canvas.At({5, 5}), expected * 0x010101) << static_cast<int>(mode);
    }
}

TEST(Fill, PaintsAPatternsSetBitsInItsColourFromTheTopLeft) {
    // The highest bit of a row is its leftmost pixel: 0x80 in row 0 sets {0, 0}, and 0x02 in row 5
    // sets {6, 5}. Clear bits paint white, even over the black ground.
    CFill fill{Pattern{{0x80, 0, 0, 0, 0, 0x02, 0, 0}}};
    fill.SetColor(kOrange);
    const BareCanvas canvas{0};
    Cover(canvas, fill);

    // The first rows and columns hold the outline, which must not stand out.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const IntPoint inPattern{x % 8, y % 8};
            const bool isSet = inPattern == IntPoint{0, 0} || inPattern == IntPoint{6, 5};
            ASSERT_EQ(canvas.At({x, y}), isSet ? 0xFF8010u : 0xFFFFFFu) << x << ", " << y;
        }
    }
}

TEST(Fill, KeepsItsBitmapBeyondTheOriginalAndThroughAChange) {
    std::optional<CFill> original{MakeTile()};
    CFill copy = *original;
    // Giving a bitmap fill a colour must not turn it into a solid one. The two-pixel tile still
    // repeats from x = 0, so column 4 is red and column 5 green.
    copy.SetColor(kBlue);
    original.reset();

    const BareCanvas canvas{0};
    Cover(canvas, copy);
    EXPECT_EQ(canvas.At({4, 4}), 0xFF0000u);
    EXPECT_EQ(canvas.At({5, 4}), 0x00FF00u);
}

// A device context has a single text colour, which both a patterned brush and a patterned pen draw
// with. The pen gets it when it alone is patterned; otherwise the fill's colour is set.
TEST(Fill, LeavesThePatternColoursToAPatternedPenUnlessItNeedsThem) {
    const auto colored = [](auto value, CColor color) {
        value.SetColor(color);
        return value;
    };
    const struct {
        Pattern fill, pen;
        CColor expected;
    } cases[] = {{kSolidPattern, kSolidPattern, kOrange},
                 {kSolidPattern, kCheckerPattern, kBlue},
                 {kCheckerPattern, kCheckerPattern, kOrange}};
    for (const auto& c : cases) {
        const CFill fill = colored(CFill{c.fill}, kOrange);
        const CPen pen = colored(CPen{c.pen, 1, 1, TransferMode::Xor}, kBlue);
        const BareCanvas canvas{0};
        fill.SelectInto(canvas.GetDC(), pen);
        EXPECT_EQ(::GetTextColor(canvas.GetDC()), c.expected.ToNative());
        // The raster operation is shared in the same way, and the fill's Copy wins over the pen's
        // Xor.
        EXPECT_EQ(::GetROP2(canvas.GetDC()), R2_COPYPEN);
    }
}

// A width of 1 counts as thin even with a height of 5. Pens that are not cosmetic paint the
// interior of a native rectangle as well, so framing with them needs another way than a plain
// Rectangle call.
TEST(Pen, IsCosmeticAndLeavesInteriorsAloneOnlyWhenSolidAndThin) {
    const std::pair<CPen, bool> cases[] = {{CPen{0}, true},
                                           {CPen{1, 5}, true},
                                           {CPen{kSolidPattern}, true},
                                           {CPen{2}, false},
                                           {CPen{kCheckerPattern}, false},
                                           {CPen{MakeTile()}, false}};
    for (const auto& [pen, isCosmetic] : cases) {
        const BareCanvas canvas{0x123456};
        pen.SelectInto(canvas.GetDC());
        ::Rectangle(canvas.GetDC(), 0, 0, 12, 12);
        EXPECT_EQ(pen.IsCosmetic(), isCosmetic);
        EXPECT_NE(canvas.At({0, 6}), 0x123456u);
        EXPECT_EQ(canvas.At({6, 6}) == 0x123456, isCosmetic);
    }
}

TEST(Paint, CopiesShareNativeObjectsUntilOneChangesAndLeakNone) {
    const BareCanvas canvas{0};
    // Taken after the canvas is made, so that its own objects do not count.
    const int before = CountGdiObjects();
    {
        const CFill fill{kOrange};
        const CPen pen{kCheckerPattern, 2, 4};
        const int withOriginals = CountGdiObjects();
        CFill otherFill = fill;
        CPen otherPen = pen;
        EXPECT_EQ(CountGdiObjects(), withOriginals);

        otherFill.SetColor(kBlue);
        // Changing a copy must give it new native objects instead of altering the shared ones: the
        // original pen keeps its {2, 4} and its black.
        otherPen.SetSize(3);
        otherPen.SetColor(kBlue);
        EXPECT_EQ(pen.GetSize(), (IntPoint{2, 4}));
        EXPECT_EQ(pen.GetColor(), kBlack);
        EXPECT_EQ(otherPen.GetSize(), (IntPoint{3, 3}));
        EXPECT_TRUE(otherPen.GetPaint().IsPatterned());
        // PATINVERT combines each brush with the pixel by exclusive or. Starting from 0, the
        // result holds both colours only if the two fills have different brushes.
        for (const CFill& each : {fill, otherFill}) {
            const SelectedObject brush{canvas.GetDC(), each.GetBrush()};
            ::PatBlt(canvas.GetDC(), 0, 0, 1, 1, PATINVERT);
        }
        EXPECT_EQ(canvas.At({0, 0}), 0xFF8010u ^ 0x0000FFu);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

TEST(Bitmap, EveryCopyOwnsABitmapAndAFailedCopyChangesNothing) {
    CBitmap copy;
    {
        const CBitmap original = MakeTile();
        copy = original;
        EXPECT_NE(copy.GetHandle(), original.GetHandle());
    }
    const CBitmap lost = MakeTile();
    ::DeleteObject(lost.GetHandle());
    // Assignment has to duplicate the source before it releases what the target holds. The checks
    // below find the earlier bitmap still alive and its size unchanged.
    EXPECT_TRUE(SystemErrorOf([&] { copy = lost; }));

    EXPECT_EQ(::GetObjectType(copy.GetHandle()), DWORD{OBJ_BITMAP});
    EXPECT_EQ(copy.GetSize(), (IntPoint{2, 1}));
}

}  // namespace
}  // namespace Orvix
