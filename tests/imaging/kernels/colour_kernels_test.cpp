/*
 * Checks the arithmetic of the pixel kernels against values worked out by hand: the table of
 * products, the converters that interleave planes and premultiply by alpha, and the conversion
 * from HSV. The converters write into a destination with known old contents, which shows what they
 * leave alone.
 */
#include "imaging/kernels/blend_table.h"
#include "imaging/kernels/drawing_converters.h"
#include "imaging/kernels/hsv.h"
#include "imaging/kernels/row_kernels.h"
#include "tests/imaging/samples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<std::uint32_t>;

TEST(BlendTable, HoldsEveryProductRoundedToNearest) {
    const CBlendTable& table = *TheBlendTable();
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // As 255 is odd, no quotient lies halfway between two levels, so the nearest one is
            // never in doubt.
            ASSERT_EQ(table[a][b], std::lround(a * b / 255.0)) << a << " * " << b;
        }
    }

    const CMemoryPixmap pixmap = MakePixmap<std::uint8_t>({1, 2}, {{255, 100}, {255, 100}});
    // Only the second plane is handed over. A factor of 51 is 51 / 255, a fifth: 255 becomes 51
    // and 100 becomes 20.
    MultiplyRows8(pixmap.GetRectBuffer(pixmap.GetBounds(), {1, 1}), table, 51);
    EXPECT_EQ(ReadPlane<std::uint8_t>(pixmap, 0), (Bytes{255, 100}));
    EXPECT_EQ(ReadPlane<std::uint8_t>(pixmap, 1), (Bytes{51, 20}));
}

TEST(DrawingConverters, InterleaveAndPremultiplyARectangle) {
    // Only the right column is converted. 51 is a fifth.
    const Bytes red{0, 0x50, 0, 0x10};
    const Bytes green{0, 0xA0, 0, 0x20};
    const Bytes blue{0, 0xF0, 0, 0x30};
    const Bytes alpha{0, 51, 0, 255};
    const auto planes = [](std::initializer_list<Bytes> list) { return MakePixmap<std::uint8_t>({2, 2}, list); };
    // At alpha 51 the levels 0x50, 0xA0 and 0xF0 shrink to 0x10, 0x20 and 0x30; at 255 they stay.
    // The first converter keeps the old top byte 0x77, and the last one premultiplies the colour
    // already in the destination.
    const struct {
        decltype(&PlanarRGBToBGRX) convert;
        CMemoryPixmap source;
        std::uint32_t top, bottom;
    } cases[] = {
        {PlanarRGBToBGRX, planes({red, green, blue}), 0x7750A0F0, 0x77102030},
        {GrayAlphaToPremultipliedBGRA, planes({red, alpha}), 0x33101010, 0xFF101010},
        {RGBAToPremultipliedBGRA, planes({red, green, blue, alpha}), 0x33102030, 0xFF102030},
        {PremultiplyBGRAByAlphaPlane, planes({alpha}), 0x33010203, 0xFF050A0F},
    };
    constexpr std::uint32_t kOld = 0x77050A0F;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.GetPlaneCount());
        CMemoryPixmap destination = MakePixmap<std::uint32_t>({2, 3}, {Pixels(6, kOld)});
        // An origin other than zero shows that the destination rectangle is taken in the pixmap's
        // own coordinates.
        destination.SetOrigin({10, 20});
        // The source rectangle reaches beyond its pixmap, and the destination's does not.
        c.convert(c.source, destination, {1, 0, 3, 3}, destination.GetBounds());
        EXPECT_EQ(ReadPlane<std::uint32_t>(destination), (Pixels{c.top, kOld, c.bottom, kOld, kOld, kOld}));
    }

    CMemoryPixmap gray = planes({{1, 2, 3, 4}});
    // Inverting is 255 minus the level: 0x50 becomes 0xAF and 0x10 becomes 0xEF. The right column
    // of the gray pixmap stays.
    CopyInvertedPlane(planes({red}), gray, {1, 0, 2, 2}, {0, 0, 1, 2});
    EXPECT_EQ(ReadPlane<std::uint8_t>(gray), (Bytes{0xAF, 2, 0xEF, 4}));
}

TEST(HSVToRGB, GoesAroundTheSixSectors) {
    // Hues 85 and 86 lie on either side of pure green: red is still 4 at the first, blue already 1
    // at the second. Without saturation the hue has no effect and all three levels equal the
    // value.
    const struct {
        std::uint8_t hue, saturation, value;
        RGBLevels expected;
    } cases[] = {
        {0, 255, 255, {255, 1, 0}},     {85, 255, 255, {4, 255, 0}},  {86, 255, 255, {0, 255, 1}},
        {129, 255, 255, {0, 254, 255}}, {172, 255, 255, {1, 0, 255}}, {255, 255, 255, {255, 0, 16}},
        {20, 128, 200, {200, 147, 99}}, {99, 0, 77, {77, 77, 77}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HSVToRGB(c.hue, c.saturation, c.value), c.expected) << int{c.hue};
    }
}

}  // namespace
}  // namespace Orvix
