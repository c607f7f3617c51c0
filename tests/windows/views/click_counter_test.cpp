/*
 * Checks how CClickCounter joins presses into multiple clicks, reported at the press or at the
 * release as its rules say. Times and points are made up by At, so the tests need neither a window
 * nor a real clock. An empty answer means that nothing is reported; otherwise it is the number of
 * the click.
 */
#include "windows/views/click_counter.h"

#include "core/ids/standard_ids.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr CClickCounter::Rules kOnPress{CClickCounter::CountOn::Press, 0.5};
constexpr CClickCounter::Rules kOnRelease{CClickCounter::CountOn::Release, 0.5};

CMouseEventInfo At(double time, RealPoint point = {}, CObjID button = kMouseButton_Primary) {
    return {{point, {}, time}, button};
}

TEST(ClickCounter, ASecondPressCountsOnlyIfItIsNearAndSoonWithTheSameButtonOnTheSameView) {
    const CMessenger view;
    const CMessenger other;
    // A gap of 0.5 still counts and 0.501 does not, while the distance has to stay below 3 on each
    // axis: 2.9 counts, 3 does not.
    const struct {
        const char* why;
        const CMessenger& view;
        CMouseEventInfo second;
        bool counts;
    } cases[] = {
        {"at the limits", view, At(0.5, {2.9, -2.9}), true},
        {"too far across", view, At(0.1, {3, 0}), false},
        {"too far up", view, At(0.1, {0, -3}), false},
        {"too late", view, At(0.501), false},
        {"another button", view, At(0.1, {}, kMouseButton_Context), false},
        {"another view", other, At(0.1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CClickCounter counter;
        EXPECT_FALSE(counter.Press(view, At(0), kOnPress));
        EXPECT_FALSE(counter.Release(view, At(0.05), kOnPress));
        EXPECT_EQ(counter.Press(c.view, c.second, kOnPress).value_or(1), c.counts ? 2u : 1u);
    }
}

TEST(ClickCounter, EachPressCountsFromTheOneBeforeUntilTheSequenceIsBroken) {
    const CMessenger view;
    CClickCounter counter;
    counter.Press(view, At(0), kOnPress);
    counter.Press(view, At(0.4, {2, 0}), kOnPress);
    EXPECT_EQ(counter.Press(view, At(0.8, {4, 0}), kOnPress), 3u);
    // Break leaves the press at 0.8 as the first of a new sequence, so the next is the second, not
    // the fourth.
    counter.Break(kOnPress.countOn);
    EXPECT_EQ(counter.Press(view, At(0.9, {4, 0}), kOnPress), 2u);
}

TEST(ClickCounter, CanReportAtTheReleaseWhichMayComeALittleLater) {
    const CMessenger view;
    for (const auto& [lastRelease, clicks] : {std::pair{0.69, 2u}, {0.71, 0u}}) {
        CClickCounter counter;
        EXPECT_FALSE(counter.Press(view, At(0), kOnRelease));
        EXPECT_FALSE(counter.Release(view, At(0.1), kOnRelease));
        EXPECT_FALSE(counter.Press(view, At(0.4), kOnRelease));
        EXPECT_EQ(counter.Release(view, At(lastRelease), kOnRelease).value_or(0), clicks);
        // This press comes 0.6 after the one at 0.4 but only 0.31 after the release at 0.69, and
        // still leads to a third click. After the late release at 0.71 the sequence stays broken.
        EXPECT_FALSE(counter.Press(view, At(1.0), kOnRelease));
        EXPECT_EQ(counter.Release(view, At(1.1), kOnRelease).value_or(0), clicks ? 3u : 0u);
    }
}

}  // namespace
}  // namespace Orvix
