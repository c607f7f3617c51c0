/*
 * Checks a round dial in two layers. The AngleScale tests need no window: they turn pointers into
 * angles, and angles into values and back, for arcs with an offset, a gap or a reversed range. The
 * AngleSlider tests build a dial from a layout text, move a simulated mouse over it, and read the
 * messages logged for its id or the pixels of a screenshot. A message is a number followed by the
 * new value, an earlier value and the value at the start, with "+shift" added while that key is
 * down.
 */
#include "controls/sliders/angle_slider.h"
#include "layout/building/builder_registry.h"
#include "tests/controls/sliders/slider_fixture.h"
#include "tests/support/canvas.h"
#include "windows/views/pane_builder.h"

#include <cmath>
#include <limits>
#include <string>

namespace Orvix {
namespace {

const CObjID kDialId = RegisterObjectId("test/dial");
// The middle of the 36 by 36 dial, in the dial's own coordinates.
constexpr IntPoint kCenter{18, 18};

TEST(AngleScale, TurnsAPointerIntoAnAngleOfItsArc) {
    const struct {
        const char* why;
        AngleSliderOptions options;
        // Angles are in degrees from the right-hand side. Offset and range set where the arc
        // starts and how far it reaches; the expected angle is measured from that start. With an
        // offset of 40, a pointer straight above, at 90, is 90 - 40 = 50 along the arc.
        double offset;
        double range;
        // y grows downwards, so {18, 5} is above the centre. {28, 35} is 10 right and 17 down,
        // about 300.5 degrees: 30.5 past the end of an arc of 270, but 59.5 short of its start.
        IntPoint pointer;
        double angle;
    } cases[] = {
        {"above, counter-clockwise", kAngleSlider_CCW, 0, 360, {18, 5}, 90},
        {"below, counter-clockwise", kAngleSlider_CCW, 0, 360, {18, 30}, 270},
        {"above, clockwise", kAngleSlider_CW, 0, 360, {18, 5}, 270},
        {"below, clockwise", kAngleSlider_CW, 0, 360, {18, 30}, 90},
        {"on the centre", kAngleSlider_CCW, 0, 360, kCenter, 0},
        {"an offset of 400 is one of 40", kAngleSlider_CCW, 400, 360, {18, 5}, 50},
        {"a negative offset", kAngleSlider_CCW, -30, 360, {18, 5}, 120},
        {"30 into the gap of 90 goes to the end", kAngleSlider_CCW, 0, 270, {28, 35}, 270},
        {"60 into it goes round to the start", kAngleSlider_CCW, 0, 270, {35, 28}, 0},
        {"half way, at 315, goes to the end", kAngleSlider_CCW, 0, 270, {28, 28}, 270},
        {"a range of 500 is the whole circle", kAngleSlider_CCW, 0, 500, {18, 30}, 270},
        {"a negative range is none", kAngleSlider_CCW, 0, -10, {18, 5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CAngleScale scale{c.options, CAngleScale::ReduceOffset(c.offset), c.range, 0, 360};
        EXPECT_NEAR(scale.PointerAngle(c.pointer, kCenter), c.angle, 1e-9);
    }
    // The gap runs from 270 to 360. Its middle, 315, still belongs to the end of the arc; anything
    // beyond goes to the start.
    EXPECT_EQ(CAngleScale(kAngleSlider_CCW, 0, 270, 0, 360).ConstrainAngle(315), 270);
    EXPECT_EQ(CAngleScale(kAngleSlider_CCW, 0, 270, 0, 360).ConstrainAngle(315.5), 0);
}

TEST(AngleScale, WrapsOrPinsValuesAndMapsThemLinearly) {
    // Wrapping adds or takes away whole spans until the value fits: 1234 - 12 × 100 = 34, and -30
    // + 100 = 70. The maximum stays 100 and does not become 0, although both point the same way on
    // a full circle. A value that is no number becomes the minimum.
    const CAngleScale wrapping{kAngleSlider_CCW, 0, 360, 0, 100};
    const CAngleScale pinning{kAngleSlider_PinValue, 0, 360, 0, 100};
    const CAngleScale backwards{kAngleSlider_CCW, 0, 360, 100, 0};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* why;
        const CAngleScale& scale;
        CNumber value;
        CNumber expected;
    } cases[] = {
        {"10 past the maximum", wrapping, 105, 5},
        {"both ends are inside", wrapping, 100, 100},
        {"below the minimum", wrapping, -30, 70},
        {"many turns", wrapping, 1234, 34},
        {"no number", wrapping, nan, 0},
        {"pinned above", pinning, 105, 100},
        {"pinned below", pinning, -5, 0},
        {"pinned, no number", pinning, nan, 0},
        {"a reversed range wraps by its ends", backwards, 130, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.scale.ConstrainValue(c.value), c.expected);
    }
    // With a span of zero there is nothing to wrap by, so any value becomes the only one in the
    // range.
    EXPECT_EQ(CAngleScale(kAngleSlider_CCW, 0, 360, 7, 7).ConstrainValue(20), 7) << "an empty range";

    EXPECT_EQ(wrapping.ValueToAngle(25), 90);
    EXPECT_EQ(wrapping.AngleToValue(270), 75);
    // (25 - 100) / (0 - 100) = 0.75 of the arc, and 0.75 × 360 = 270.
    EXPECT_EQ(backwards.ValueToAngle(25), 270) << "the value runs backwards along the arc";
    // An empty range or an arc of zero leaves no proportion to work out; the results are the start
    // of the arc and the minimum.
    EXPECT_EQ(CAngleScale(kAngleSlider_CCW, 0, 360, 5, 5).ValueToAngle(5), 0);
    EXPECT_EQ(CAngleScale(kAngleSlider_CCW, 0, 0, 5, 9).AngleToValue(120), 5);
}

class AngleSlider : public SliderTest {
protected:
    CAngleSlider& BuildDial(std::string_view properties = {}) {
        // The properties are pasted in behind slider_maximum, so they must begin with a comma. A
        // second slider_maximum among them takes the place of the 360, which the test of the steps
        // relies on.
        return Build<CAngleSlider>("CPane(margin: 20) { CAngleSlider(view_id: 'test/dial', slider_maximum: 360" +
                                       std::string{properties} + "); }",
                                   kDialId);
    }

    /// Where the pointer line is drawn, in the dial's own coordinates.
    static std::string PointerPixels(const CAngleSlider& dial, std::initializer_list<IntPoint> points,
                                     Canvas::Rgb colour = 0x555555) {
        // The screenshot covers just the dial, so a point in the dial's own coordinates is also
        // one in the picture. Each point gives one mark in the order listed, '#' only for an exact
        // match of the colour.
        const std::unique_ptr<Canvas> shot = TakeScreenshot(IntRect::At(PointIn(dial, {}), dial.GetFrame().GetSize()));
        std::string marks;
        for (const IntPoint point : points)
            marks += shot->At(point) == colour ? '#' : '.';
        return marks;
    }
};

TEST_F(AngleSlider, ADragSetsTheAngleOfThePointerAroundTheCentreAndReportsEachStep) {
    CAngleSlider& dial = BuildDial(", slider_value: 10");
    EXPECT_EQ(dial.GetFrame().GetSize(), (IntPoint{36, 36}));
    const IntPoint center = PointIn(dial, kCenter);
    // The press alone sets the value, from 10 to the 0 under the pointer. Pressing Shift without a
    // move reports 180 once more with the new modifier, and the closing 2 and 8 compare with the
    // 10 from before the drag.
    Perform({MoveTo(center + IntPoint{10, 0}), Press(), MoveTo(center + IntPoint{0, -10}),
             MoveTo(center + IntPoint{-60, 0}), KeyDown(VK_SHIFT), Release(), KeyUp(VK_SHIFT)});
    EXPECT_EQ(fWindow.TakeMessages(kDialId),
              "6:10,10,10 7:0,10,10 7:90,0,10 7:180,90,10 7:180,180,10+shift 2:180,10,10+shift 8:180,10,10+shift")
        << "the pointer sets the angle from outside the dial too";
    EXPECT_EQ(dial.GetValue(), 180);
    // The release must clear all three flags, so that no drag is left under way.
    EXPECT_FALSE(dial.GetTrackState().flags.HasAny(kAngleTrack_Engaged | kAngleTrack_Grabbing | kAngleTrack_Tracking));
}

/// A dial that takes hold only within its round face.
class RoundDial : public CAngleSlider {
public:
    using CAngleSlider::CAngleSlider;

    bool HitDial(IntPoint point) const override {
        // Compares squares, so no root is needed. The corner {1, 1} is 17 away both ways: 289 +
        // 289 = 578 is more than 17 × 17 = 289, so it is off the face.
        const IntPoint d = point - kCenter;
        return d.x * d.x + d.y * d.y <= 17 * 17;
    }
};

TEST_F(AngleSlider, ADragThatBeginsOffTheFaceTakesHoldWhenThePointerFirstReachesIt) {
    // Has to come before Build, whose layout text uses this name.
    BuilderRegistry::Register<CPaneBuilder<RoundDial>>("TestRoundDial");
    auto& dial = Build<RoundDial>(
        "CPane(margin: 20) { TestRoundDial(view_id: 'test/dial', slider_maximum: 360, "
        "slider_value: 10); }",
        kDialId);
    const IntPoint corner = PointIn(dial, {1, 1});
    const IntPoint center = PointIn(dial, kCenter);
    Perform({MoveTo(corner), Press(), MoveTo(corner + IntPoint{1, 0}),
             [&] { EXPECT_EQ(fWindow.GetMessages(), "") << "nothing before the face is reached"; },
             MoveTo(center + IntPoint{0, -10}), MoveTo(center + IntPoint{-60, 0}), Release()});
    // The 6 is sent only once the face is reached, with the value still 10. After that the dial
    // keeps hold: the next point, 60 to the left, is off the face and still sets 180.
    EXPECT_EQ(fWindow.TakeMessages(kDialId), "6:10,10,10 7:90,10,10 7:180,90,10 2:180,10,10 8:180,10,10");

    Perform({MoveTo(corner), Press(), MoveTo(corner + IntPoint{2, 0}), Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "") << "a drag that never reached the face";
    EXPECT_EQ(dial.GetValue(), 180);
}

TEST_F(AngleSlider, ACancelledDragGoesBackToItsStartWithoutAChange) {
    CAngleSlider& dial = BuildDial(", slider_value: 10");
    const IntPoint center = PointIn(dial, kCenter);
    Perform({MoveTo(center + IntPoint{10, 0}), Press(), MoveTo(center + IntPoint{0, -10}), CancelMode(fWindow),
             MoveTo(center + IntPoint{-10, 0}), Release()});
    // The cancel puts the value back with a 7 from 90 to 10 and closes with 8, without the 2 that
    // marks a lasting change. The move and release after it add nothing.
    EXPECT_EQ(fWindow.TakeMessages(kDialId), "6:10,10,10 7:0,10,10 7:90,0,10 7:10,90,10 8:10,10,10");
    EXPECT_EQ(dial.GetValue(), 10);
}

TEST_F(AngleSlider, StepsWrapRoundOrArePinnedAndAreReported) {
    CAngleSlider& dial = BuildDial(", slider_maximum: 100, slider_value: 95");
    // The second maximum makes the span 100: 95 + 10 = 105 wraps to 5, and 5 - 10 = -5 wraps back
    // to 95. Each step is a single message 3, not a gesture.
    dial.StepUp(10);
    EXPECT_EQ(dial.GetValue(), 5);
    dial.StepDown(10);
    EXPECT_EQ(dial.GetValue(), 95);
    EXPECT_EQ(fWindow.TakeMessages(kDialId), "3:5,95,95 3:95,5,5");
    // The next dial has the same id, so this one has to go first.
    fWindow.DeleteChildren();

    CAngleSlider& pinned =
        BuildDial(", slider_maximum: 100, slider_value: 95, angle_slider_options: kAngleSlider_PinValue");
    pinned.StepUp(10);
    pinned.StepUp(10);
    EXPECT_EQ(pinned.GetValue(), 100);
    EXPECT_EQ(fWindow.TakeMessages(kDialId), "3:100,95,95") << "a step that changes nothing is not reported";

    pinned.SetValueAndRange(500, 0, 100);
    EXPECT_EQ(fWindow.TakeMessages(), "") << "set from code";
}

TEST_F(AngleSlider, DrawsThePointerFromTheCentreTowardsItsAngle) {
    // A 36 by 36 dial has radius 17: the line runs from (18, 18) to the rim.
    const struct {
        // 90 points up, or down when clockwise. An offset of 180 turns the value 0 to the left,
        // the bidirectional line runs both ways from the centre, and 360 points to the right just
        // as 0 does.
        const char* properties;
        std::string expected;  // above, left, below and right of the centre, 8 pixels out
    } cases[] = {
        {", slider_value: 90", "#..."},
        {", slider_value: 90, angle_slider_options: kAngleSlider_CW", "..#."},
        {", slider_value: 0, angle_offset: 180", ".#.."},
        {", slider_value: 90, angle_slider_options: kAngleSlider_BiDirectional", "#.#."},
        {", slider_value: 360", "...#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        CAngleSlider& dial = BuildDial(c.properties);
        EXPECT_EQ(PointerPixels(dial, {{18, 10}, {10, 18}, {18, 26}, {26, 18}}), c.expected);
        fWindow.DeleteChildren();
    }
}

TEST_F(AngleSlider, IgnoresPressesWhileDisabled) {
    CAngleSlider& dial = BuildDial();
    dial.Disable();
    const IntPoint center = PointIn(dial, kCenter);
    // A press here would set the value to 90 if the dial took it.
    Perform({MoveTo(center + IntPoint{0, -10}), Press(), Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "");
    EXPECT_EQ(dial.GetValue(), 0);
    // The value is still 0, so the line points right, through {26, 18}.
    EXPECT_EQ(PointerPixels(dial, {{26, 18}}, 0xBBBBBB), "#") << "drawn in the dead colour";
}

}  // namespace
}  // namespace Orvix
