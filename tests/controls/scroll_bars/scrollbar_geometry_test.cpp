/*
 * Checks the arithmetic that divides a drawn scroll bar into arrows, track and thumb, without any
 * window. Each geometry is built from a frame, a direction, a style and the numbers value,
 * minimum, maximum and page, and is then asked for its rectangles, for the part under a point and
 * for the value at a thumb offset. Rectangles are left, top, right, bottom, with the right and
 * bottom edges outside. Thumb offsets count from the start of the track, and the travel is the
 * track's length less the thumb's.
 */
#include "controls/scroll_bars/scrollbar_geometry.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using Part = ScrollbarPart;

/// Upright, 16 by 100, in the Default style: arrows of 18, a track of 64, and for a page of 25 in 0..100 a thumb of
/// the smallest length, 18 (64 × 0.2 = 12.8 is less).
CScrollbarGeometry Upright(CNumber value) {
    return {{0, 0, 16, 100}, true, kScrollbarStyle_Default, {value, 0, 100, 25}};
}

TEST(ScrollbarGeometry, PlacesArrowsTrackAndAThumbOfAtLeastTheSmallestLength) {
    const CScrollbarGeometry middle = Upright(50);
    EXPECT_EQ(middle.GetDecrementArrow(), (IntRect{0, 0, 16, 18}));
    EXPECT_EQ(middle.GetIncrementArrow(), (IntRect{0, 82, 16, 100}));
    EXPECT_EQ(middle.GetTrack(), (IntRect{0, 18, 16, 82}));
    EXPECT_EQ(middle.GetThumb(), (IntRect{0, 41, 16, 59})) << "18 + round(46 × 0.5)";
    EXPECT_EQ(middle.GetThumbOffset(), 23);
    EXPECT_EQ(middle.GetThumbTravel(), 46);
    // The ends of the travel: at the minimum the thumb touches the decrement arrow at 18, at the
    // maximum the increment arrow at 82.
    EXPECT_EQ(Upright(0).GetThumb(), (IntRect{0, 18, 16, 36}));
    EXPECT_EQ(Upright(100).GetThumb(), (IntRect{0, 64, 16, 82}));

    // Lying down, 100 by 15, Ferrant: arrows of 14, a track of 72 and no page: the smallest thumb, 15.
    const CScrollbarGeometry ferrant{{0, 0, 100, 15}, false, kScrollbarStyle_Ferrant, {10, 0, 10, 0}};
    EXPECT_EQ(ferrant.GetTrack(), (IntRect{14, 0, 86, 15}));
    // The value is at the maximum, so the thumb sits at the end of the travel: 14 + (72 - 15) =
    // 71.
    EXPECT_EQ(ferrant.GetThumb(), (IntRect{71, 0, 86, 15}));

    // A frame that does not start at zero shows that the parts move with it: arrows of 10 put the
    // track at 5 + 10 = 15, and the smallest thumb of this style is 8 long.
    const CScrollbarGeometry mini{{5, 5, 105, 16}, false, kScrollbarStyle_FerrantMini, {0, 0, 10, 0}};
    EXPECT_EQ(mini.GetDecrementArrow(), (IntRect{5, 5, 15, 16}));
    EXPECT_EQ(mini.GetThumb(), (IntRect{15, 5, 23, 16}));
}

TEST(ScrollbarGeometry, APageFarBeyondTheRangeFillsTheTrackAndCannotMove) {
    // The thumb's share is page / (range + page), here 1e9 / (1e9 + 10) of a track of 72, which
    // rounds to the full 72 and leaves no travel.
    const CScrollbarGeometry full{{0, 0, 100, 15}, false, kScrollbarStyle_Ferrant, {5, 0, 10, 1e9}};
    EXPECT_EQ(full.GetThumb(), full.GetTrack());
    EXPECT_EQ(full.GetThumbTravel(), 0);
    EXPECT_EQ(full.ValueForThumbOffset(30), 0) << "every offset gives the minimum";
}

TEST(ScrollbarGeometry, AnEmptyRangeIsAllTrack) {
    // A page must not bring the thumb or the arrows back, so both kinds are tried.
    for (const CNumber page : {0.0, 10.0}) {
        const CScrollbarGeometry empty{{0, 0, 16, 100}, true, kScrollbarStyle_Default, {3, 3, 3, page}};
        EXPECT_EQ(empty.GetTrack(), (IntRect{0, 0, 16, 100}));
        EXPECT_TRUE(empty.GetThumb().IsEmpty());
        EXPECT_TRUE(empty.GetDecrementArrow().IsEmpty());
        // In a bar with a range this point would be on the decrement arrow.
        EXPECT_EQ(empty.HitTest({8, 5}), Part::Track);
    }
}

TEST(ScrollbarGeometry, ABarTooShortForItsThumbHasNoneAndHalvesItsArrows) {
    // 40 high: arrows of 18 leave a track of 4, too short for a thumb of 18.
    const CScrollbarGeometry noThumb{{0, 0, 16, 40}, true, kScrollbarStyle_Default, {50, 0, 100, 0}};
    EXPECT_TRUE(noThumb.GetThumb().IsEmpty());
    EXPECT_EQ(noThumb.GetTrack(), (IntRect{0, 18, 16, 22}));
    EXPECT_EQ(noThumb.HitTest({8, 20}), Part::Track);
    // The page areas are bounded by the thumb, so without one both are empty, whichever way they
    // are split.
    EXPECT_TRUE(noThumb.GetPartRect(Part::PageBefore, false).IsEmpty());
    EXPECT_TRUE(noThumb.GetPartRect(Part::PageAfter, true).IsEmpty());
    EXPECT_EQ(noThumb.GetThumbOffset(), 0);
    // Without a thumb an offset gives the minimum, not the current value of 50.
    EXPECT_EQ(noThumb.ValueForThumbOffset(2), 0);

    // 31 high: each arrow gets 15, and a track of one pixel lies between them.
    const CScrollbarGeometry shortBar{{0, 0, 16, 31}, true, kScrollbarStyle_Default, {50, 0, 100, 0}};
    EXPECT_EQ(shortBar.GetDecrementArrow(), (IntRect{0, 0, 16, 15}));
    EXPECT_EQ(shortBar.GetIncrementArrow(), (IntRect{0, 16, 16, 31}));
    EXPECT_EQ(shortBar.GetTrack(), (IntRect{0, 15, 16, 16}));
    EXPECT_TRUE(shortBar.GetThumb().IsEmpty());
    // The points on either side of the track's single pixel, 15, already belong to the arrows.
    EXPECT_EQ(shortBar.HitTest({8, 14}), Part::DecrementArrow);
    EXPECT_EQ(shortBar.HitTest({8, 16}), Part::IncrementArrow);
}

TEST(ScrollbarGeometry, HitTestsHalfOpenPartsAndSplitsThePagesAtTheThumbsCentre) {
    const CScrollbarGeometry bar = Upright(50);  // thumb 41..59, centre 50
    // The points lie in pairs around each border: 17 is the last pixel of the arrow and 18 the
    // first of the page. x = 16 and y = 100 are just outside the frame.
    const struct {
        IntPoint point;
        Part expected;
    } cases[] = {
        {{8, 0}, Part::DecrementArrow},  {{8, 17}, Part::DecrementArrow}, {{8, 18}, Part::PageBefore},
        {{8, 40}, Part::PageBefore},     {{8, 41}, Part::Thumb},          {{15, 58}, Part::Thumb},
        {{8, 59}, Part::PageAfter},      {{8, 81}, Part::PageAfter},      {{8, 82}, Part::IncrementArrow},
        {{8, 99}, Part::IncrementArrow}, {{16, 50}, Part::None},          {{8, 100}, Part::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(bar.HitTest(c.point), c.expected);
    }

    EXPECT_EQ(bar.GetPartRect(Part::PageBefore, false), (IntRect{0, 18, 16, 41}));
    EXPECT_EQ(bar.GetPartRect(Part::PageAfter, false), (IntRect{0, 59, 16, 82}));
    // With true the page areas run on beneath the thumb and meet at its centre, (41 + 59) / 2 =
    // 50; with false they stop at its edges, 41 and 59.
    EXPECT_EQ(bar.GetPartRect(Part::PageBefore, true), (IntRect{0, 18, 16, 50}));
    EXPECT_EQ(bar.GetPartRect(Part::PageAfter, true), (IntRect{0, 50, 16, 82}));
    EXPECT_TRUE(bar.GetPartRect(Part::None, true).IsEmpty());
}

TEST(ScrollbarGeometry, MapsThumbOffsetsOntoTheRangeWithinTheTravel) {
    // Without a page the thumb has its smallest length, 18, in a track of 64. Offset 23 is half
    // the travel: 10 + 23 / 46 × 10 = 15. Offsets outside 0..46 are cut to the nearer end, as when
    // a drag goes past the track.
    const CScrollbarGeometry bar{{0, 0, 16, 100}, true, kScrollbarStyle_Default, {15, 10, 20, 0}};  // travel 46
    EXPECT_EQ(bar.ValueForThumbOffset(0), 10);
    EXPECT_EQ(bar.ValueForThumbOffset(-30), 10);
    EXPECT_EQ(bar.ValueForThumbOffset(23), 15);
    EXPECT_EQ(bar.ValueForThumbOffset(46), 20);
    EXPECT_EQ(bar.ValueForThumbOffset(300), 20);
}

}  // namespace
}  // namespace Orvix
