/*
 * Checks the pure arithmetic that turns a frame, the tab metrics and the title widths into a
 * drawing rectangle and a hit rectangle for each tab. No window is needed, so the expected pixels
 * are exact.
 */
#include "panes/frames/tab_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvix {
namespace {

std::vector<IntRect> Rects(const std::vector<TabPlace>& places) {
    std::vector<IntRect> rects;
    for (const TabPlace& place : places)
        rects.push_back(place.rect);
    return rects;
}

TEST(TabLayout, ShortTitlesGetTheMinimumWidthAndOverlapWithoutTheirSlantsInTheHitRegion) {
    // A text tab is its title plus 37 pixels, but at least 43: titles of 0 and 5 give 37 and 42,
    // so both become 43. The hit region drops 5 pixels at the left and 14 at the right.
    const std::vector<TabPlace> tabs = LayOutTabs({1, 1, 301, 101}, TabMetrics::ForTextTabs(), std::vector{0, 5});
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0], (TabPlace{{1, 2, 44, 17}, {6, 2, 30, 17}}));
    EXPECT_EQ(tabs[1], (TabPlace{{20, 2, 63, 17}, {25, 2, 49, 17}})) << "24 pixels over the first";
}

TEST(TabLayout, WidthsFollowTheTitlesUpToTheStrip) {
    const TabMetrics text = TabMetrics::ForTextTabs();
    EXPECT_EQ(Rects(LayOutTabs({0, 0, 300, 50}, text, std::vector{20})), (std::vector<IntRect>{{0, 1, 57, 16}}));
    EXPECT_EQ(Rects(LayOutTabs({0, 0, 100, 50}, text, std::vector{500})), (std::vector<IntRect>{{0, 1, 98, 16}}))
        << "no wider than the strip";
    EXPECT_TRUE(LayOutTabs({0, 0, 100, 50}, text, std::vector<std::int32_t>{}).empty());
}

TEST(TabLayout, SqueezesManyLongTitlesToEndAtTheStripsEndKeepingTheirLeftEdgesApart) {
    // 76 pixels each (the room less three spacings), so they would reach 232.
    const std::vector<TabPlace> tabs =
        LayOutTabs({0, 0, 102, 60}, TabMetrics::ForTextTabs(), std::vector{100, 100, 100, 100});
    // The last tab must end at 100, so the 24 pixels left beside its 76 are shared by three steps
    // of 8.
    EXPECT_EQ(Rects(tabs), (std::vector<IntRect>{{0, 1, 76, 16}, {8, 1, 84, 16}, {16, 1, 92, 16}, {24, 1, 100, 16}}));
}

TEST(TabLayout, SqueezesOneTabIntoANarrowFrameWithoutScalingIt) {
    const std::vector<TabPlace> tabs = LayOutTabs({0, 0, 30, 50}, TabMetrics::ForTextTabs(), std::vector{0});
    // The minimum of 43 wins over the room of 28, so the left edge is 28 - 43 = -15.
    EXPECT_EQ(Rects(tabs), (std::vector<IntRect>{{-15, 1, 28, 16}})) << "its right edge at the strip's end";
    EXPECT_EQ(tabs[0].hit, (IntRect{0, 1, 14, 16})) << "within the strip";
}

TEST(TabLayout, IconTabsHaveOneWidthAGapAndWiderHitRegions) {
    const TabMetrics icons = TabMetrics::ForIconTabs(13);
    EXPECT_EQ(icons.stripHeight, 43);
    const std::vector<TabPlace> tabs = LayOutTabs({1, 1, 201, 101}, icons, std::vector{300, 0});
    ASSERT_EQ(tabs.size(), 2u);
    // Title widths of 300 and 0 make no difference. Each hit region reaches 2 pixels past its tab
    // on both sides.
    EXPECT_EQ(tabs[0], (TabPlace{{3, 2, 25, 26}, {1, 2, 27, 26}}));
    EXPECT_EQ(tabs[1], (TabPlace{{27, 2, 49, 26}, {25, 2, 51, 26}}));
}

}  // namespace
}  // namespace Orvix
