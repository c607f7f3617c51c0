/*
 * Checks an image that holds one pixmap for normal and one for double scale, either of which may
 * be absent. Copies share their pixmaps until one of them is faded, and a failed load leaves the
 * image empty.
 */
#include "imaging/images/resource_image.h"

#include "tests/imaging/samples.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using Samples = std::vector<std::uint8_t>;

std::unique_ptr<CMemoryPixmap> MakeOwned(IntPoint size, std::initializer_list<Samples> planes) {
    return std::make_unique<CMemoryPixmap>(MakePixmap<std::uint8_t>(size, planes));
}

Samples GetPlane(const CResourceImage& image, ImageScale scale, int plane) {
    return ReadPlane<std::uint8_t>(*image.GetPixmapForScale(scale), plane);
}

TEST(ResourceImage, FadesTheAlphaOfBothPixmapsAndLeavesItsCopiesAlone) {
    const Samples ramp{255, 128, 1};
    const CResourceImage original{MakeOwned({3, 1}, {ramp, ramp}), MakeOwned({3, 1}, {ramp, ramp, ramp, ramp})};
    CResourceImage faded = original;
    // The same pointer, so copying the image has not copied any pixels.
    EXPECT_EQ(faded.GetPixmapForScale(ImageScale::Normal), original.GetPixmapForScale(ImageScale::Normal));

    // 255, 128 and 1 times 0.4 give 102, 51 and 0. The factor of 1.5 then changes nothing, so
    // fading cannot make an image more opaque.
    faded.FadeAlpha(0.4);
    faded.FadeAlpha(1.5);
    EXPECT_EQ(GetPlane(faded, ImageScale::Normal, 0), ramp);
    EXPECT_EQ(GetPlane(faded, ImageScale::Normal, 1), (Samples{102, 51, 0}));
    EXPECT_EQ(GetPlane(faded, ImageScale::Double, 3), (Samples{102, 51, 0}));
    EXPECT_EQ(GetPlane(original, ImageScale::Normal, 1), ramp);
    EXPECT_EQ(GetPlane(original, ImageScale::Double, 3), ramp);

    // Three planes are colour without alpha, so there is nothing to fade.
    CResourceImage opaque{MakeOwned({3, 1}, {ramp, ramp, ramp})};
    opaque.FadeAlpha(0.4);
    EXPECT_EQ(GetPlane(opaque, ImageScale::Normal, 2), ramp);
}

TEST(ResourceImage, MakesDoWithOnePixmapOrNone) {
    const CResourceImage onlyDouble{nullptr, std::make_unique<CMemoryPixmap>(8, IntPoint{41, 30}, 1)};
    // Half of 41 by 30, rounded down. The size is derived from the double pixmap, but that pixmap
    // is not offered at normal scale.
    EXPECT_EQ(onlyDouble.GetSize(), (IntPoint{20, 15}));
    EXPECT_EQ(onlyDouble.GetPixmapForScale(ImageScale::Normal), nullptr);

    CResourceImage image = CResourceImage::LoadFromResource("rgb");
    EXPECT_EQ(image.GetPixmapForScale(ImageScale::Double)->GetSize(), (IntPoint{13, 11}));
    // The image held a picture before this load, and the failure has to clear it.
    EXPECT_FALSE(image.LoadByName("PNGf", "missing"));
    EXPECT_EQ(image.GetSize(), IntPoint{});
    EXPECT_TRUE(CResourceImage::LoadFromResource(nullptr).IsEmpty());
}

}  // namespace
}  // namespace Orvix
