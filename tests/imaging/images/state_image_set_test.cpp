/*
 * Checks how a set of images, one for each state, fills the gaps when some are missing, picks an
 * image for a combination of conditions, and shares its contents between handles. The tests tell
 * images apart by pixmap pointer, by size and plane count, or by alpha.
 */
#include "imaging/images/state_image_set.h"

#include "core/errors/exception.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// Returns the address and not a copy, since equal addresses are what show that two states share
// one pixmap.
const CMemoryPixmap* PixmapOf(const CStateImageSetRef& set, ImageState state) {
    return set.GetImageByIndex(state).GetPixmapForScale(ImageScale::Normal);
}

/// For each state, the number of the first state that has the same pixels.
std::string GetSharing(const CStateImageSetRef& set) {
    std::string sharing;
    for (int state = 0; state < 6; ++state) {
        int first = 0;
        // Ends at the state itself at the latest. In 000333 the first three states share the image
        // of state 0 and the last three that of state 3.
        while (PixmapOf(set, ImageState{first}) != PixmapOf(set, ImageState{state})) {
            ++first;
        }
        sharing += std::to_string(first);
    }
    return sharing;
}

// Takes the last plane for alpha, so it suits only images that have one.
int GetFirstAlpha(const CStateImageSetRef& set, ImageState state) {
    const CMemoryPixmap& pixmap = *PixmapOf(set, state);
    return pixmap.GetRow<std::uint8_t>(pixmap.GetPlaneCount() - 1, 0).front();
}

TEST(StateImageSet, MissingStatesFallBackAndOnlyABorrowedInactiveImageIsFaded) {
    const auto onlyNormal = CStateImageSetRef::FromResourceName("OnlyNormal");
    EXPECT_EQ(GetSharing(onlyNormal), "000333");
    EXPECT_EQ(GetFirstAlpha(onlyNormal, ImageState::Normal), 255);
    // 255 * 0.4 is 102: the inactive image is borrowed from the normal one and faded.
    EXPECT_EQ(GetFirstAlpha(onlyNormal, ImageState::Inactive), 102);

    const auto ownInactive = CStateImageSetRef::FromResourceName("OwnInactive");
    EXPECT_EQ(GetSharing(ownInactive), "000333");
    // Borrowed from an inactive image that the set has of its own, so it keeps its full alpha.
    EXPECT_EQ(GetFirstAlpha(ownInactive, ImageState::Disabled), 255);

    EXPECT_EQ(GetSharing(CStateImageSetRef::FromResourceName("OwnDisabled")), "000044");
    EXPECT_TRUE(CStateImageSetRef::FromResourceName("Missing").GetDisabledImage().IsEmpty());
}

TEST(StateImageSet, PicksTheFamilyOfTheWeightiestCondition) {
    CStateImageSetRef set;
    set.LoadById(700);
    // No two families agree in both width and plane count, so the pair identifies the image
    // picked. Being disabled outweighs being inactive, then come pressed and rollover; disabled
    // and inactive together have a family of their own.
    const struct {
        const char* family;
        ImageConditions conditions;
        int width;
        int planeCount;
    } cases[] = {
        {"PICn", {}, 13, 1},
        {"PICr", {.rollover = true}, 13, 3},
        {"PICp", {.pressed = true, .rollover = true}, 13, 2},
        {"PICi", {.active = false, .pressed = true}, 13, 4},
        {"PICd", {.enabled = false, .pressed = true}, 3, 3},
        {"PICx", {.enabled = false, .active = false}, 1, 1},
    };
    for (const auto& c : cases) {
        const CResourceImage image = set.GetImageForState(c.conditions);
        // Stops the test if no image was found, before the pixmap pointer below is followed.
        ASSERT_EQ(image.GetWidth(), c.width) << c.family;
        EXPECT_EQ(image.GetPixmapForScale(ImageScale::Normal)->GetPlaneCount(), c.planeCount) << c.family;
    }
    // An index outside the range falls back to the normal image.
    EXPECT_EQ(PixmapOf(set, ImageState{-1}), PixmapOf(set, ImageState::Normal));
}

TEST(StateImageSet, AFailedLoadEmptiesOnlyItsOwnHandle) {
    const auto shared = CStateImageSetRef::FromResourceName("OnlyNormal");
    CStateImageSetRef copy = shared;
    // Both handles refer to the same set until this load. The failure must detach the copy, not
    // empty what they share.
    EXPECT_THROW(copy.LoadByName("Damaged"), CError);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(shared.GetSize(), (IntPoint{13, 11}));
}

}  // namespace
}  // namespace Orvix
