/*
 * Checks the slider's arithmetic without a window: values to pixels and back, the rectangles of
 * the parts, the length for a number of positions, and the colours of the fill. Geometry is made
 * from a frame, a direction and the metrics of a style and size; the mapping and colour functions
 * take plain numbers. The rectangles exclude their right and bottom edges, whereas a track range
 * includes both its ends, so a track from 6 to 93 matches a fill from 6 to 94.
 */
#include "controls/sliders/slider_geometry.h"
#include "controls/sliders/slider_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orvix {
namespace {

CSliderGeometry GeometryOf(const IntRect& frame, ControlOrientation orientation, SliderStyle style,
                           ControlSize size = kControlSize_Small) {
    return {frame, SliderDirection::FromOrientation(orientation), SliderMetrics::For(style, size)};
}

TEST(SliderGeometry, MapsValuesToWholePixelsOfTheTrack) {
    // 256 pixels wide, standard and small: the thumb's centre runs from 6 to 249.
    const TrackRange track = GeometryOf({0, 0, 256, 12}, kControlOrient_Default, kSlider_Standard).GetTrackRange();
    EXPECT_EQ(track, (TrackRange{6, 249}));
    // The offset is the value's share of the range times the span: 127.5 of 255 over 243 pixels is
    // 121.5, so 122. Values outside the range are not clamped, as -0.5 gives -1, but a result too
    // large for the integer stops at its maximum. An empty range and a value that is not a number
    // both give 0, so callers get a usable pixel without testing first.
    const struct {
        double value, minimum, maximum;
        std::int32_t span, expected;
    } cases[] = {
        {255, 0, 255, 243, 243},
        {0, 0, 255, 243, 0},
        {127.5, 0, 255, 243, 122},  // 121.5 rounds up
        {0.5, 0, 10, 10, 1},        // half a pixel rounds away from zero
        {-0.5, 0, 10, 10, -1},
        {7, 3, 3, 100, 0},  // an empty range
        {1e300, 0, 1, 100, std::numeric_limits<std::int32_t>::max()},
        {std::nan(""), 0, 1, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LinearOffsetForValue(c.value, c.minimum, c.maximum, c.span), c.expected);
    }
    // The way back: 81 of 243 pixels is a third, and a third of 255 is 85. Twice the span gives
    // twice the range, so clamping is left to the caller.
    EXPECT_EQ(LinearValueForOffset(81, 0, 255, 243), 85);
    EXPECT_EQ(LinearValueForOffset(486, 0, 255, 243), 510) << "not clamped";
    EXPECT_EQ(LinearValueForOffset(61, 10, 20, 0), 10) << "a track of one pixel reads as the minimum";

    // In the 256 pixels above, the track ends 7 before the right edge. In 8 pixels that would be
    // 1, before the start at 6, so the end is drawn up to the start and the range never turns
    // round.
    EXPECT_EQ(GeometryOf({0, 0, 8, 12}, kControlOrient_Default, kSlider_Standard).GetTrackRange(), (TrackRange{6, 6}))
        << "a slider too short for its track";
}

TEST(SliderGeometry, PlacesGrooveThumbAndFillByLookAndDirection) {
    // Position 50 is the middle pixel of the thumb: 47 to 54 is 7 pixels with three on either
    // side, and the large one from 46 to 55 has four. The position counts in the frame's own
    // coordinates, not from the frame's edge: in the last case the frame starts at 20, yet the
    // thumb still surrounds 50. Of these looks only the block has a notch, so the others expect an
    // empty rectangle.
    const struct {
        const char* why;
        IntRect frame;
        ControlOrientation orientation;
        SliderStyle style;
        ControlSize size;
        IntRect groove, thumb, fill, notch;
    } cases[] = {
        {"standard, thumb up",
         {0, 0, 100, 12},
         kControlOrient_Horizontal,
         kSlider_Standard,
         kControlSize_Normal,
         {4, 5, 96, 9},
         {47, 0, 54, 11},
         {6, 6, 94, 8},
         {}},
        {"standard, thumb down",
         {0, 0, 100, 12},
         kControlOrient_Down,
         kSlider_Standard,
         kControlSize_Small,
         {4, 3, 96, 7},
         {47, 1, 54, 12},
         {6, 4, 94, 6},
         {}},
        {"standard, thumb left",
         {0, 0, 12, 100},
         kControlOrient_Vertical,
         kSlider_Standard,
         kControlSize_Small,
         {5, 4, 9, 96},
         {0, 47, 11, 54},
         {6, 6, 8, 94},
         {}},
        {"standard, thumb right",
         {0, 0, 12, 100},
         kControlOrient_Right,
         kSlider_Standard,
         kControlSize_Small,
         {3, 4, 7, 96},
         {1, 47, 12, 54},
         {4, 6, 6, 94},
         {}},
        {"standard large",
         {0, 0, 100, 16},
         kControlOrient_Up,
         kSlider_Standard,
         kControlSize_Large,
         {6, 7, 94, 11},
         {46, 0, 55, 16},
         {8, 8, 92, 10},
         {}},
        {"block",
         {0, 0, 100, 16},
         kControlOrient_Default,
         kSlider_Block,
         kControlSize_Large,
         {3, 6, 97, 10},
         {46, 0, 55, 16},
         {4, 7, 96, 9},
         {49, 2, 52, 12}},
        {"tarnhollow, away from the origin",
         {10, 20, 22, 120},
         kControlOrient_Left,
         kSlider_Tarnhollow,
         kControlSize_Small,
         {13, 24, 19, 116},
         {10, 44, 22, 57},
         {10, 26, 16, 114},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CSliderGeometry geometry = GeometryOf(c.frame, c.orientation, c.style, c.size);
        EXPECT_EQ(geometry.GetGroove(), c.groove);
        EXPECT_EQ(geometry.GetThumb(50), c.thumb);
        EXPECT_EQ(geometry.GetFill(), c.fill);
        EXPECT_EQ(geometry.GetNotch(50), c.notch);
    }
}

TEST(SliderGeometry, CapsTickAndTheBandThatAPressTakesHoldIn) {
    // A frame of 30 is deeper than the slider's 12, and the parts keep to the edge away from the
    // thumb's tip: the tick starts at 30 - 12 = 18 and the groove at 18 + 5 = 23. The three groove
    // pieces join without gap or overlap, with caps of 2 pixels. The band for a press reaches 2
    // pixels beyond the slider's 12, to 16.
    const CSliderGeometry geometry = GeometryOf({0, 0, 100, 30}, kControlOrient_Default, kSlider_Standard);
    const CSliderGeometry::GroovePieces pieces = geometry.GetGroovePieces();
    EXPECT_EQ(pieces.startCap, (IntRect{4, 23, 6, 27}));
    EXPECT_EQ(pieces.middle, (IntRect{6, 23, 94, 27}));
    EXPECT_EQ(pieces.endCap, (IntRect{94, 23, 96, 27}));
    EXPECT_EQ(geometry.GetTick(50), (IntRect{50, 18, 51, 30}));
    EXPECT_EQ(geometry.GetTrackBand(), (IntRect{0, 16, 100, 30}));

    // Turned round, the band would reach to 14, past the frame's 12, and is cut there.
    const CSliderGeometry reversed = GeometryOf({0, 0, 100, 12}, kControlOrient_Down, kSlider_Standard);
    EXPECT_EQ(reversed.GetTrackBand(), (IntRect{0, 0, 100, 12})) << "clipped to the slider";
    EXPECT_EQ(reversed.GetTick(50), (IntRect{50, 0, 51, 12}));

    // The area extends 100 pixels past each end along the slider and 50 to each side across it.
    // The flag says which way is along.
    EXPECT_EQ(GetNearArea({0, 0, 100, 12}, false), (IntRect{-100, -50, 200, 62}));
    EXPECT_EQ(GetNearArea({0, 0, 12, 100}, true), (IntRect{-50, -100, 62, 200}));
}

TEST(SliderGeometry, GivesEachPositionItsPixel) {
    // Neighbouring positions are one pixel apart, so a count needs one pixel less than itself plus
    // the room at the ends: 255 + 13 = 268 and 200 + 13 = 213. A count below one is taken as one,
    // giving 13, and a sum too large for the integer stops at its maximum.
    const SliderMetrics& standard = SliderMetrics::For(kSlider_Standard, kControlSize_Normal);
    EXPECT_EQ(LengthForPositions(256, standard), 268);
    EXPECT_EQ(LengthForPositions(201, standard), 213);
    EXPECT_EQ(LengthForPositions(-5, standard), 13);
    EXPECT_EQ(LengthForPositions(std::numeric_limits<std::int32_t>::max(), standard),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LengthForPositions(33, SliderMetrics::For(kSlider_Block, kControlSize_Small)), 32 + 9);

    // Both ends are rounded, then counted inclusively, and the result is kept between 33 and 303:
    // 0 to 10 makes 11 and is raised to 33. A range given backwards counts by its size, so 900 to
    // 500.5 makes 400 and is cut to 303. A limit that is not a number yields the least count.
    const struct {
        double minimum, maximum;
        std::int32_t expected;
    } cases[] = {
        {0, 255, 256}, {0, 10, 33}, {-0.5, 0.4, 33}, {0, 1e300, 303}, {std::nan(""), 5, 33}, {900, 500.5, 303},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        EXPECT_EQ(CountPositions(c.minimum, c.maximum, 33, 303), c.expected);
    }
    // With the lower bound out of the way the rounding shows: -1 to 0 is two positions, where
    // cutting off the fraction would leave one.
    EXPECT_EQ(CountPositions(-0.5, 0.4, 1, 101), 2) << "-0.5 rounds to -1";
}

TEST(SliderFill, ColoursByKind) {
    const CColor first{10, 20, 30};
    const CColor second{210, 120, 31};
    // CMY takes each level from 255, so 10 becomes 245. A quarter of the way from 245 to 45 is
    // 195, and 224.75 rounds to 225. The solid kinds ignore the fraction, and a kind with no
    // colours of its own, even an unknown number, gives middle grey.
    const struct {
        SliderFill kind;
        double fraction;
        RGBLevels expected;
    } cases[] = {
        {kSliderFill_SolidRGB, 0.7, {10, 20, 30}},        {kSliderFill_SolidCMY, 0.7, {245, 235, 225}},
        {kSliderFill_GradientRGB, 0, {10, 20, 30}},       {kSliderFill_GradientRGB, 1, {210, 120, 31}},
        {kSliderFill_GradientRGB, 0.5, {110, 70, 31}},  // 30.5 rounds up
        {kSliderFill_GradientCMY, 0.25, {195, 210, 225}}, {kSliderFill_None, 0.5, {128, 128, 128}},
        {kSliderFill_Custom, 0.5, {128, 128, 128}},       {SliderFill{42}, 0.5, {128, 128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(FillColourAt(c.kind, first, second, c.fraction), c.expected);
    }

    EXPECT_EQ(FillColourAt(kSliderFill_GradientRGB, CColor{0xFF000000}, CColor{0xFFFFFFFF}, 50 / 100.0),
              (RGBLevels{128, 128, 128}))
        << "the middle of 101 pixels from black to white";
    // Without saturation, the value alone decides.
    EXPECT_EQ(FillColourAt(kSliderFill_SolidHSV, CColor{77, 0, 200}, second, 0), (RGBLevels{200, 200, 200}));
    // Both colours have no saturation, so the hue between 0 and 100 has no effect and the value
    // halfway to 100 sets all three levels to 50.
    EXPECT_EQ(FillColourAt(kSliderFill_GradientHSV, CColor{0, 0, 0}, CColor{100, 0, 100}, 0.5),
              (RGBLevels{50, 50, 50}));
}

}  // namespace
}  // namespace Orvix
