/*
 * Drives sliders with simulated mouse and key input and compares the value messages that reach the
 * parent window. Most tests build a slider from a layout string, run a list of steps with Perform
 * and read the log with TakeMessages, which also empties it, so an expectation covers just the
 * input since the one before. The thumb starts at value 50, position 56. The window holds the
 * slider, so a reference to it ends with DeleteChildren.
 */
#include "tests/controls/sliders/slider_fixture.h"

#include <limits>
#include <string>

namespace Orvix {
namespace {

const CObjID kSliderId = RegisterObjectId("test/slider");

/// A range of 0 to 143 gives a slider of 156 pixels whose track runs from 6 to 149: value = position - 6.
std::string SliderLayout(std::string_view properties) {
    // The extra properties are joined straight onto the last one here, so they must be empty or
    // begin with a comma, as in ", height: 30".
    return "CPane(margin: 20) { CVelmoraSlider(view_id: 'test/slider', slider_maximum: 143, slider_value: 50" +
           std::string{properties} + "); }";
}

class VelmoraSlider : public SliderTest {
protected:
    CVelmoraSlider& BuildSlider(std::string_view properties = {}) {
        return Build<CVelmoraSlider>(SliderLayout(properties), kSliderId);
    }
};

TEST_F(VelmoraSlider, ReportsEachStepOfADragInEveryDirection) {
    for (const char* orientation :
         {"kControlOrient_Default", "kControlOrient_Down", "kControlOrient_Vertical", "kControlOrient_Right"}) {
        SCOPED_TRACE(orientation);
        CVelmoraSlider& slider = BuildSlider(std::string{", control_orient: "} + orientation);
        Perform({MoveTo(At(slider, 56, 6)), Press(), MoveTo(At(slider, 100, 6)), MoveTo(At(slider, 70, 6)), Release()});
        // A message reads kind:value,old value,starting value. Kind 6 opens the drag, 7 is a step,
        // 2 the final change and 8 closes it. In a step the middle number is the value just before
        // that step, as in 7:64,94,50; in 2 and 8 it is the value from before the drag, 50.
        EXPECT_EQ(fWindow.TakeMessages(kSliderId), "6:50,50,50 7:94,50,50 7:64,94,50 2:64,50,50 8:64,50,50");
        EXPECT_EQ(slider.GetValue(), 64);
        EXPECT_EQ(slider.GetTrackState().flags, kSliderTrack_Rollover) << "the drag's flags are gone";

        Perform({MoveTo(At(slider, 56, 100))});
        EXPECT_EQ(slider.GetTrackState().flags, SliderTrackFlags{}) << "the pointer has left";
        fWindow.DeleteChildren();
    }
}

TEST_F(VelmoraSlider, AThumbPressedOffCentreKeepsItsPlaceAndAModifierKeyIsReported) {
    CVelmoraSlider& slider = BuildSlider();
    // The thumb is centred on 56, so a press at 58 holds it 2 pixels off centre and changes
    // nothing. With the pointer at 80 the thumb goes to 78, which is value 72.
    Perform({MoveTo(At(slider, 58, 6)), Press(), [&] { EXPECT_EQ(slider.GetValue(), 50); }, MoveTo(At(slider, 80, 6)),
             KeyDown(VK_SHIFT), Release(), KeyUp(VK_SHIFT)});
    // Pressing Shift without moving sends one more step whose value stays at 72. Letting go of
    // Shift after the drag has ended sends nothing.
    EXPECT_EQ(fWindow.TakeMessages(), "6:50,50,50 7:72,50,50 7:72,72,50+shift 2:72,50,50+shift 8:72,50,50+shift");
}

TEST_F(VelmoraSlider, APressOnTheGrooveMovesTheThumbThereAtOnce) {
    CVelmoraSlider& slider = BuildSlider();
    Perform({MoveTo(At(slider, 120, 6)), Press(), [&] { EXPECT_EQ(slider.GetValue(), 114); }, Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "6:50,50,50 7:114,50,50 2:114,50,50 8:114,50,50");

    Perform({MoveTo(At(slider, 30, 6)), Press(MOUSEEVENTF_RIGHTDOWN), MoveTo(At(slider, 40, 6)),
             Release(MOUSEEVENTF_RIGHTDOWN)});
    EXPECT_EQ(fWindow.TakeMessages(), "6:114,114,114 7:24,114,114 7:34,24,114 2:34,114,114 8:34,114,114")
        << "the right button drags too";
}

TEST_F(VelmoraSlider, AStrayOrCancelledDragGoesBackToItsStart) {
    // The slider is 156 by 12 pixels, so (100, 63) and x = 257 are just too far, while (90, 60)
    // and x = 255 are not. A stray pointer puts 50 back but keeps the drag alive: coming back
    // gives 84, and then 143, where the range ends.
    CVelmoraSlider& slider = BuildSlider();
    // More than 50 pixels beside the slider, or more than 100 beyond its end, is too far.
    Perform({MoveTo(At(slider, 56, 6)), Press(), MoveTo(At(slider, 100, 6)), MoveTo(At(slider, 100, 63)),
             MoveTo(At(slider, 90, 60)), MoveTo(At(slider, 257, 6)), MoveTo(At(slider, 255, 6)),
             MoveTo(At(slider, 100, -51)), Release()});
    // The drag ends on the value it began with, so there is no message of kind 2.
    EXPECT_EQ(fWindow.TakeMessages(),
              "6:50,50,50 7:94,50,50 7:50,94,50 7:84,50,50 7:50,84,50 7:143,50,50 "
              "7:50,143,50 8:50,50,50");
    EXPECT_EQ(slider.GetValue(), 50);

    Perform({MoveTo(At(slider, 56, 6)), Press(), MoveTo(At(slider, 100, 6)), CancelMode(fWindow),
             MoveTo(At(slider, 120, 6)), Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "6:50,50,50 7:94,50,50 7:50,94,50 8:50,50,50");
    EXPECT_EQ(slider.GetValue(), 50);
}

TEST_F(VelmoraSlider, APressBesideTheTrackTakesHoldOnlyOnceThePointerReachesIt) {
    // 30 high: the track's band is the bottom 14 pixels.
    CVelmoraSlider& slider = BuildSlider(", height: 30");
    // The band covers rows 16 to 29, so y = 15 misses it by one pixel and the press never becomes
    // a drag.
    Perform({MoveTo(At(slider, 80, 5)), Press(), MoveTo(At(slider, 90, 15)), Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "");
    EXPECT_EQ(slider.GetValue(), 50);

    Perform({MoveTo(At(slider, 80, 5)), Press(), MoveTo(At(slider, 80, 16)), MoveTo(At(slider, 70, 20)), Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "6:50,50,50 7:74,50,50 7:64,74,50 2:64,50,50 8:64,50,50");
}

TEST_F(VelmoraSlider, ADoubleClickOnTheThumbRestoresTheDefault) {
    CVelmoraSlider& slider = BuildSlider(", slider_default: 20");
    slider.SetShiftDefaultValue(130);

    // Each click is a whole gesture of its own, without a 2 because the value stays the same. The
    // reset follows the second click as kind 5, with 20 as the new value and 50 as the old.
    Perform({MoveTo(At(slider, 56, 6)), Clicks(2)});
    EXPECT_EQ(fWindow.TakeMessages(), "6:50,50,50 8:50,50,50 6:50,50,50 8:50,50,50 5:20,50,50");

    Perform({MoveTo(At(slider, 26, 6)), KeyDown(VK_SHIFT), Clicks(2), KeyUp(VK_SHIFT)});
    EXPECT_EQ(fWindow.TakeMessages(),
              "6:20,20,20+shift 8:20,20,20+shift 6:20,20,20+shift 8:20,20,20+shift "
              "5:130,20,20+shift");

    // The first click moves the thumb under the second, which counts as a first click all the same.
    Perform({MoveTo(At(slider, 100, 6)), Clicks(2)});
    EXPECT_EQ(fWindow.TakeMessages(), "6:130,130,130 7:94,130,130 2:94,130,130 8:94,130,130 6:94,94,94 8:94,94,94");

    slider.SetValue(20);
    Perform({MoveTo(At(slider, 26, 6)), Clicks(2)});
    EXPECT_EQ(fWindow.TakeMessages(), "6:20,20,20 8:20,20,20 6:20,20,20 8:20,20,20") << "already the default";
}

TEST_F(VelmoraSlider, ADisabledSliderKeepsItsValue) {
    CVelmoraSlider& slider = BuildSlider(", slider_default: 20");
    slider.Disable();
    Perform({MoveTo(At(slider, 56, 6)), Press(), MoveTo(At(slider, 100, 6)), Release(), MoveTo(At(slider, 56, 6)),
             Clicks(2)});
    EXPECT_EQ(fWindow.TakeMessages(), "");
    EXPECT_EQ(slider.GetValue(), 50);
}

TEST_F(VelmoraSlider, ValuesSetByCodeAreNotReportedButStepsAre) {
    CVelmoraSlider& slider = BuildSlider();
    slider.SetValue(120);
    slider.SetRange(10, 100);
    EXPECT_EQ(slider.GetValue(), 100);
    slider.SetValueAndRange(30, 0, 143);
    slider.SetMaximum(60);
    slider.SetDefaultValue(5);
    EXPECT_EQ(fWindow.TakeMessages(), "");
    // Value 30 lies halfway from 0 to 60, and half of the track's 143 pixels is 71.5.
    EXPECT_EQ(slider.GetThumbPosition(), 6 + 72) << "71.5 pixels round up";

    // StepUp drops the sign of its amount: -25 takes 30 up to 55. The next step would reach 80 but
    // stops at 60, StepDown(100) stops at 0, and the last one, already at the minimum, reports
    // nothing.
    slider.StepUp(-25);
    slider.StepUp(25);
    slider.StepDown(100);
    slider.StepDown(1);
    EXPECT_EQ(fWindow.TakeMessages(), "3:55,30,30 3:60,55,55 3:0,60,60");

    slider.SetRange(5, 5);
    EXPECT_EQ(slider.GetThumbPosition(), 6) << "an empty range sits at the track's start";
    EXPECT_EQ(slider.PositionToValue(100), 5);
    EXPECT_EQ(fWindow.TakeMessages(), "");
}

TEST_F(VelmoraSlider, AValueMapperGetsTheLinearAnswerAndStaysInTrackAndRange) {
    CVelmoraSlider& slider = BuildSlider();
    struct Asked {
        std::int32_t offset;
        CNumber value;
        MapDirection direction;
        std::int32_t span;
    };
    std::vector<Asked> asked;
    // Doubles the distance from the track's start, and halves it on the way back.
    const SliderValueMapper doubling = [](std::int32_t& offset, CNumber& value, MapDirection direction,
                                          const CSliderControl&, std::int32_t span, void* context) {
        // Recorded before the mapper writes its own answer, so the entry holds what the slider
        // passed in.
        static_cast<std::vector<Asked>*>(context)->push_back({offset, value, direction, span});
        if (direction == MapDirection::ValueToOffset) {
            offset *= 2;
        } else {
            value = offset / 2.0 - 100;
        }
    };
    // The mapper gets the address of a local vector that is gone before the fixture's window is,
    // so it has to be taken off again before the test ends.
    slider.SetValueMapper(doubling, &asked);
    // 30 doubles to 60. 100 doubles to 200, past the track's 143 pixels, and is cut to 143 + 6 =
    // 149. On the way back, offset 40 becomes 20 - 100 = -80 and is raised to 0.
    EXPECT_EQ(slider.ValueToPosition(30), 6 + 60);
    EXPECT_EQ(slider.ValueToPosition(100), 149) << "kept within the track";
    EXPECT_EQ(slider.PositionToValue(6 + 40), 0) << "kept within the range";
    ASSERT_GE(asked.size(), 3u);
    const Asked& last = asked.back();
    EXPECT_EQ(last.offset, 40);
    EXPECT_EQ(last.value, 40);
    EXPECT_EQ(last.direction, MapDirection::OffsetToValue);
    EXPECT_EQ(last.span, 143);

    slider.SetValueMapper(nullptr, &asked);
    EXPECT_EQ(slider.ValueToPosition(100), 106);
    EXPECT_EQ(slider.PositionToValue(300), 294) << "a linear scale is not clamped";
    EXPECT_EQ(fWindow.TakeMessages(), "");

    // A tick far beyond the range lies beyond the track, as far as a pixel can.
    EXPECT_EQ(slider.ValueToPosition(1e300), std::numeric_limits<std::int32_t>::max());
    slider.SetTick(kTicks_OneLoc, -1e300, Repaint::Now);
    // The offset stops at the least 32-bit number before the track's start, 6, is added. At the
    // other end the same addition would overflow, so the sum stays at the greatest number.
    EXPECT_EQ(slider.ValueToPosition(-1e300), std::numeric_limits<std::int32_t>::min() + 6);
}

TEST_F(VelmoraSlider, AHandlerMayDeleteTheSliderDuringADrag) {
    CVelmoraSlider& slider = BuildSlider();
    fWindow.fOnValue = [&](const CValueMessage& message) {
        if (message.GetChangeKind() == ChangeKind::GestureChanged) fWindow.DeleteChildren();
    };
    // The points are worked out while the list is built, before the first step runs, so no later
    // step needs the deleted slider. The press on the groove already sends a 7, so the slider goes
    // away in the middle of its own press.
    Perform({MoveTo(At(slider, 120, 6)), Press(), MoveTo(At(slider, 100, 6)), Release()});
    EXPECT_EQ(fWindow.TakeMessages(), "6:50,50,50 7:114,50,50");
    EXPECT_EQ(fWindow.FindChild(kSliderId), nullptr);
}

TEST_F(VelmoraSlider, ALayoutSizesTheSliderAndMakesNoAbstractOne) {
    const CObjID abstractId = RegisterObjectId("test/abstract");
    const struct {
        const char* why;
        const char* properties;
        IntPoint expected;
    } cases[] = {
        {"a pixel for each whole number", "", {156, 12}},
        {"vertical", ", control_orient: kControlOrient_Left", {12, 156}},
        {"positions", ", slider_positions: 201", {213, 12}},
        {"large", ", control_size: kControlSize_Large", {160, 16}},
        {"block", ", slider_style: kSlider_Block", {152, 16}},
        {"given", ", width: 300, height: 20", {300, 20}},
    };
    // The length is the number of steps plus a fixed part: 143 + 13 = 156, and 201 positions have
    // 200 steps, hence 213. The fixed part is 17 for the large size and 9 for the block style.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BuildSlider(c.properties).GetFrame().GetSize(), c.expected);
        fWindow.DeleteChildren();
    }

    const CVelmoraSlider& slider = Build<CVelmoraSlider>(R"(
        CPane(margin: 20, placement: place_row) {
            CCustomSlider(view_id: 'test/abstract', width: 40, height: 12);
            CVelmoraSlider(view_id: 'test/slider', slider_maximum: 143);
        })",
                                                         kSliderId);
    EXPECT_EQ(fWindow.FindChild(abstractId), nullptr);
    EXPECT_GE(slider.GetFrame().left, 20 + 40) << "the abstract slider took its place";
    // The minimum allows for 100 pixels of travel, the preferred size for one pixel per whole
    // number, 143.
    EXPECT_EQ(slider.GetMinimumSize(), (IntPoint{100 + 13, 12}));
    EXPECT_EQ(slider.GetPreferredSize(), (IntPoint{143 + 13, 12}));
}

}  // namespace
}  // namespace Orvix
