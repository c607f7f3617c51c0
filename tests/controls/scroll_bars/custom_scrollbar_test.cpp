#include "controls/scroll_bars/custom_scrollbar.h"

#include "core/ids/object_id.h"
#include "tests/controls/scroll_bars/bar_window.h"

#include <cmath>

namespace Orvix {
namespace {

constinit const CNamedId kAcross{IdKind::Object, "test/bars/across"};
constinit const CNamedId kLong{IdKind::Object, "test/bars/long"};
constinit const CNamedId kShort{IdKind::Object, "test/bars/short"};
constinit const CNamedId kStubby{IdKind::Object, "test/bars/stubby"};
constinit const CNamedId kEmpty{IdKind::Object, "test/bars/empty"};
constinit const CNamedId kMade{IdKind::Object, "test/bars/made"};

// "across": 200 by 16, Default style, 0..146 and no page: arrows of 18, a thumb of 18 and a travel of 146, so that
// the thumb of value v starts at 18 + v. "long" is the same from 0 to 1000.
// "short" is 16 by 30 and "stubby" 16 by 40, both upright: too short for a thumb.
constexpr const char* kLayout = R"(
    CWindow(placement: place_row, margin: 10, spacing: 10) {
        CPane(placement: place_column, spacing: 10) {
            CCustomScrollbar(view_id: 'test/bars/across', width: 200, slider_orientation: kSlider_Horizontal,
                             number_maximum: 146);
            CCustomScrollbar(view_id: 'test/bars/long', width: 200, slider_orientation: kSlider_Horizontal,
                             number_maximum: 1000);
            CCustomScrollbar(view_id: 'test/bars/empty', width: 200, slider_orientation: kSlider_Horizontal,
                             number_minimum: 5, number_maximum: 5);
        }
        CCustomScrollbar(view_id: 'test/bars/short', height: 30, slider_orientation: kSlider_Vertical,
                         number_maximum: 100);
        CCustomScrollbar(view_id: 'test/bars/stubby', height: 40, slider_orientation: kSlider_Vertical,
                         number_maximum: 100, number_value: 50);
    })";

constexpr CColor kThumbRed{0x00FF0000};
constexpr CColor kArrowBlue{0x000000FF};
constexpr CColor kTrackYellow{0x00FFFF00};
constexpr CColor kRolloverGreen{0x0000FF00};

struct CustomScrollbar : ControlTest {
    /// The colour on the screen at a point of the bar.
    static Canvas::Rgb ColorAt(const CCustomScrollbar& bar, IntPoint offset) {
        return TakeScreenshot(IntRect::At(PointIn(bar, offset), {1, 1}))->At({0, 0});
    }

    BarWindow fWindow{kLayout};
    CCustomScrollbar& fAcross = fWindow.Find<CCustomScrollbar>(kAcross);
};

TEST_F(CustomScrollbar, TakesItsSizeStyleAndNumbersFromALayout) {
    BarWindow window{R"(
        CWindow(placement: place_row, margin: 10, spacing: 10) {
            CCustomScrollbar(view_id: 'test/bars/across', slider_orientation: kSlider_Horizontal);
            CCustomScrollbar(view_id: 'test/bars/long', slider_orientation: kSlider_Vertical,
                             scrollbar_style: kScrollbarStyle_FerrantMini);
            CCustomScrollbar(view_id: 'test/bars/short', scrollbar_style: kScrollbarStyle_Ferrant,
                             number_maximum: 100, number_value: 3, slider_value: 500, scroll_page: '2.5');
            CCustomScrollbar(view_id: 'test/bars/stubby', width: 16, height: 50);
            CCustomScrollbar(view_id: 'test/bars/empty', width: 50, height: 16, number_minimum: 8,
                             scroll_button_increment: '0.5', scroll_page_increment: 4);
        })"};
    const auto& across = window.Find<CCustomScrollbar>(kAcross);
    const auto& mini = window.Find<CCustomScrollbar>(kLong);
    const auto& ferrant = window.Find<CCustomScrollbar>(kShort);
    EXPECT_EQ(across.GetFrame().GetSize(), (IntPoint{64, 16}));
    EXPECT_TRUE(across.IsHorizontal());
    EXPECT_EQ(mini.GetFrame().GetSize(), (IntPoint{11, 64}));
    EXPECT_TRUE(mini.IsVertical());
    EXPECT_EQ(mini.GetStyle(), kScrollbarStyle_FerrantMini);
    EXPECT_EQ(ferrant.GetFrame().GetSize(), (IntPoint{15, 15}));
    EXPECT_TRUE(ferrant.IsHorizontal()) << "a square bar lies down";
    EXPECT_TRUE(window.Find<CCustomScrollbar>(kStubby).IsVertical()) << "taller than wide";
    EXPECT_TRUE(window.Find<CCustomScrollbar>(kEmpty).IsHorizontal());

    EXPECT_EQ(ferrant.GetValue(), 100) << "slider_value wins, and is kept in the range";
    EXPECT_EQ(ferrant.GetPageSize(), 2.5);
    EXPECT_EQ(ferrant.GetButtonIncrement(), 1);
    EXPECT_EQ(ferrant.GetPageIncrement(), 10);
    EXPECT_TRUE(ferrant.HasWholeNumbers());
    const auto& steps = window.Find<CCustomScrollbar>(kEmpty);
    EXPECT_EQ(steps.GetButtonIncrement(), 0.5);
    EXPECT_EQ(steps.GetPageIncrement(), 4);
    EXPECT_EQ(steps.GetMaximum(), 8) << "a maximum below the minimum becomes the minimum";
    EXPECT_EQ(steps.GetValue(), 8);
}

TEST_F(CustomScrollbar, AClickOnAnArrowOrAPageStepsOnceAndReportsAWholeGesture) {
    // Each step either ends at the range's end or brings the thumb under the pointer, so no repeat can follow.
    const struct {
        const char* why;
        CNumber value;
        IntPoint point;
        DWORD button;
        const char* expected;
    } cases[] = {
        {"increment arrow",
         145,
         {190, 8},
         MOUSEEVENTF_LEFTDOWN,
         "6:145,145,145 7:146,145,145 2:146,145,145 8:146,145,145"},
        {"decrement arrow, right button", 1, {5, 8}, MOUSEEVENTF_RIGHTDOWN, "6:1,1,1 7:0,1,1 2:0,1,1 8:0,1,1"},
        {"arrow at the end", 146, {190, 8}, MOUSEEVENTF_LEFTDOWN, "6:146,146,146 8:146,146,146"},
        {"page after", 0, {40, 8}, MOUSEEVENTF_LEFTDOWN, "6:0,0,0 7:10,0,0 2:10,0,0 8:10,0,0"},
        {"page before", 50, {60, 8}, MOUSEEVENTF_LEFTDOWN, "6:50,50,50 7:40,50,50 2:40,50,50 8:40,50,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fAcross.SetValue(c.value);
        Perform({MoveTo(PointIn(fAcross, c.point)), Press(c.button), Release(c.button)});
        EXPECT_EQ(fWindow.TakeLog(), c.expected);
        EXPECT_EQ(fAcross.GetPressedPart(), ScrollbarPart::None);
    }

    fAcross.SetValue(3);
    Perform({MoveTo(PointIn(fAcross, {30, 8})), Press(), Release()});  // on the thumb, which does not move
    ASSERT_EQ(fWindow.fMessages.size(), 2u);
    EXPECT_EQ(fWindow.fMessages[0].id, CObjID{kAcross});
    EXPECT_EQ(fWindow.TakeLog(), "6:3,3,3 8:3,3,3");
}

TEST_F(CustomScrollbar, HoldingAnArrowRepeatsFasterAndFaster) {
    auto& bar = fWindow.Find<CCustomScrollbar>(kLong);
    constexpr CNumber kEnough = 60;
    Perform({MoveTo(PointIn(bar, {190, 8})), Press(), [&] { return bar.GetValue() >= kEnough; }, Release()});

    const std::vector messages = fWindow.fMessages;
    ASSERT_GE(messages.size(), 3u + static_cast<std::size_t>(kEnough));
    const CNumber reached = messages.back().change.fValue;
    EXPECT_EQ(messages.front().kind, ChangeKind::GestureBegan);
    EXPECT_EQ(messages[messages.size() - 2].kind, ChangeKind::Changed);
    EXPECT_EQ(messages[messages.size() - 2].change.fValue, reached);
    EXPECT_EQ(messages.back().kind, ChangeKind::GestureEnded);
    EXPECT_EQ(messages.back().change.fStart, 0);

    // The step at the press, then one repeat for each of the other values, each no sooner than its delay allows.
    const std::vector repeats(messages.begin() + 1, messages.end() - 2);
    ASSERT_EQ(repeats.size(), static_cast<std::size_t>(reached));
    double delay = 0.333;
    for (std::size_t i = 0; i < repeats.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(repeats[i].kind, ChangeKind::GestureChanged);
        EXPECT_EQ(repeats[i].change.fValue, static_cast<CNumber>(i + 1));
        EXPECT_EQ(repeats[i].change.fPrevious, static_cast<CNumber>(i));
        if (i == 0) continue;
        EXPECT_GE(repeats[i].time - repeats[i - 1].time, delay - 1e-9);
        delay = std::max(delay / 2, 0.001);
    }
    // Soon the steps come far faster than the first: twenty of the last take less than half what twenty at the first
    // delay would. A busy machine delays each step by its loop's pace, which is why the bound is not tighter.
    constexpr double kFirstDelay = 0.333;
    constexpr int kLastSteps = 20;
    EXPECT_LT(repeats.back().time - repeats[repeats.size() - kLastSteps - 1].time, kLastSteps * kFirstDelay / 2);
}

TEST_F(CustomScrollbar, HoldingAPageAreaPausesOffItAndStopsUnderThePointer) {
    auto& bar = fWindow.Find<CCustomScrollbar>(kLong);
    const IntPoint inPage = PointIn(bar, {100, 8});
    CNumber paused = 0;
    Perform({MoveTo(inPage), Press(), [&] { return bar.GetValue() >= 30; }, MoveTo(inPage + IntPoint{0, 40}),
             [&] { return bar.GetPressedPart() == ScrollbarPart::None; }, [&] { paused = bar.GetValue(); },  //
             MoveTo(inPage), [&] { return bar.GetPressedPart() == ScrollbarPart::PageAfter; },
             // The thumb has come under the pointer.
             [&] { return bar.GetPressedPart() == ScrollbarPart::None; }, Release()});

    EXPECT_GT(bar.GetValue(), paused);
    EXPECT_EQ(bar.HitTestPart({100, 8}), ScrollbarPart::Thumb);
    const std::string log = fWindow.TakeLog();
    const std::string end = " 2:" + std::to_string(static_cast<int>(bar.GetValue())) +
                            ",0,0 8:" + std::to_string(static_cast<int>(bar.GetValue())) + ",0,0";
    EXPECT_TRUE(log.starts_with("6:0,0,0 7:10,0,0 7:20,10,0 7:30,20,0")) << log;
    EXPECT_TRUE(log.ends_with(end)) << log;
}

TEST_F(CustomScrollbar, DraggingTheThumbReportsEachMoveAndEachChangeOfTheModifierKeys) {
    const IntPoint thumb = PointIn(fAcross, {27, 8});
    Perform({MoveTo(thumb), Press(), [&] { EXPECT_EQ(fAcross.GetPressedPart(), ScrollbarPart::Thumb); },
             MoveTo(thumb + IntPoint{20, 0}), KeyDown(VK_SHIFT), MoveTo(thumb + IntPoint{50, 30}), KeyUp(VK_SHIFT),
             MoveTo(thumb + IntPoint{500, 0}), Release()});
    EXPECT_EQ(fWindow.TakeLog(), "6:0,0,0 7:20,0,0 7:20,20,0 7:50,20,0 7:50,50,0 7:146,50,0 2:146,0,0 8:146,0,0");
    EXPECT_EQ(fAcross.GetPressedPart(), ScrollbarPart::None);

    // Back to where it began: nothing has changed in the end.
    const IntPoint moved = PointIn(fAcross, {18 + 146 + 9, 8});
    Perform({MoveTo(moved), Press(), MoveTo(moved - IntPoint{40, 0}), MoveTo(moved), Release()});
    EXPECT_EQ(fWindow.TakeLog(), "6:146,146,146 7:106,146,146 7:146,106,146 8:146,146,146");
}

TEST_F(CustomScrollbar, ACancelledDragGoesBackToItsStart) {
    const IntPoint thumb = PointIn(fAcross, {27, 8});
    Perform({MoveTo(thumb), Press(), MoveTo(thumb + IntPoint{20, 0}), CancelMode(fWindow),
             MoveTo(thumb + IntPoint{60, 0}), Release()});
    EXPECT_EQ(fWindow.TakeLog(), "6:0,0,0 7:20,0,0 7:0,20,0 8:0,0,0");
    EXPECT_EQ(fAcross.GetValue(), 0);
    EXPECT_EQ(fAcross.GetPressedPart(), ScrollbarPart::None);
}

TEST_F(CustomScrollbar, TheThumbGivesWholeNumbersUnlessTheBarWasMadeWithout) {
    auto& made =
        fWindow.Add<CCustomScrollbar>(IntRect{10, 150, 210, 166}, ViewOptions{}, ViewBinding{}, kMade.Get(),
                                      kScrollbarStyle_Default, kSlider_AutoOrient, 10.0, 10.0, 20.0, 0.0, false);
    EXPECT_TRUE(made.IsHorizontal());
    EXPECT_EQ(made.GetButtonIncrement(), 1);
    EXPECT_EQ(made.GetPageIncrement(), 10);
    fAcross.SetRange(10, 20);
    fAcross.SetValue(10);
    Settle();

    for (CCustomScrollbar* bar : {&fAcross, &made}) {
        SCOPED_TRACE(bar->HasWholeNumbers() ? "whole" : "fractional");
        const IntPoint thumb = PointIn(*bar, {27, 8});
        Perform(
            {MoveTo(thumb), Press(), MoveTo(thumb + IntPoint{20, 0}), MoveTo(thumb + IntPoint{-100, 0}), Release()});
        ASSERT_EQ(fWindow.fMessages.size(), 4u);
        const CNumber dragged = fWindow.fMessages[1].change.fValue;
        const CNumber exact = 10 + 10 * 20 / 146.0;
        EXPECT_EQ(dragged, bar->HasWholeNumbers() ? 11 : exact);
        EXPECT_EQ(fWindow.fMessages[2].change.fValue, 10) << "the track's start is the minimum";
        EXPECT_EQ(fWindow.TakeLog().substr(0, 7), "6:10,10");
    }
}

TEST_F(CustomScrollbar, ABarTooShortForAThumbHasNoneAndItsArrowsStillStep) {
    auto& bar = fWindow.Find<CCustomScrollbar>(kShort);
    const std::unique_ptr shown = TakeScreenshot(IntRect::At(PointIn(bar, {}), bar.GetFrame().GetSize()));
    EXPECT_EQ(shown->Count(kThumbRed), 0);
    EXPECT_EQ(shown->Count(kArrowBlue), 16 * 30) << "two arrows of 15 fill it";

    bar.SetValue(99);
    Click(bar);  // at the centre: the lower half is the increment arrow
    EXPECT_EQ(fWindow.TakeLog(), "6:99,99,99 7:100,99,99 2:100,99,99 8:100,99,99");
    bar.SetValue(1);
    Perform({MoveTo(PointIn(bar, {8, 2})), Press(), Release()});
    EXPECT_EQ(fWindow.TakeLog(), "6:1,1,1 7:0,1,1 2:0,1,1 8:0,1,1");
}

TEST_F(CustomScrollbar, StartsNothingOnATrackWithoutThumbInAnEmptyRangeOrWhenDisabled) {
    auto& stubby = fWindow.Find<CCustomScrollbar>(kStubby);
    auto& empty = fWindow.Find<CCustomScrollbar>(kEmpty);
    Perform({MoveTo(PointIn(stubby, {8, 20})), Press(), Release()});
    EXPECT_EQ(stubby.GetRolloverPart(), ScrollbarPart::Track);
    Perform({MoveTo(PointIn(empty, {5, 8})), Press(), Release()});
    EXPECT_EQ(empty.GetRolloverPart(), ScrollbarPart::None) << "a bar that cannot scroll has no rollover";
    EXPECT_EQ(ColorAt(empty, {5, 8}), Canvas::ToRgb(kTrackYellow));

    fAcross.Disable();
    Perform({MoveTo(PointIn(fAcross, {190, 8})), Press(), Release()});
    EXPECT_EQ(fAcross.GetValue(), 0);
    EXPECT_EQ(fWindow.TakeLog(), "");
}

TEST_F(CustomScrollbar, ShowsThePartUnderThePointer) {
    Perform({MoveTo(PointIn(fAcross, {27, 8})), [&] { return fAcross.GetRolloverPart() == ScrollbarPart::Thumb; }});
    EXPECT_EQ(ColorAt(fAcross, {27, 8}), Canvas::ToRgb(kRolloverGreen));
    EXPECT_EQ(ColorAt(fAcross, {5, 8}), Canvas::ToRgb(kArrowBlue));

    Perform(
        {MoveTo(PointIn(fAcross, {5, 8})), [&] { return fAcross.GetRolloverPart() == ScrollbarPart::DecrementArrow; }});
    EXPECT_EQ(ColorAt(fAcross, {5, 8}), Canvas::ToRgb(kRolloverGreen));
    EXPECT_EQ(ColorAt(fAcross, {27, 8}), Canvas::ToRgb(kThumbRed));

    Perform({MoveTo(PointIn(fAcross, {5, -5})), [&] { return fAcross.GetRolloverPart() == ScrollbarPart::None; }});
    EXPECT_EQ(ColorAt(fAcross, {5, 8}), Canvas::ToRgb(kArrowBlue));

    fAcross.SetValue(100);
    EXPECT_EQ(ColorAt(fAcross, {18 + 100 + 9, 8}), Canvas::ToRgb(kThumbRed)) << "a value set from code shows";
    EXPECT_EQ(ColorAt(fAcross, {27, 8}), Canvas::ToRgb(kTrackYellow));
    EXPECT_EQ(fWindow.TakeLog(), "") << "and is not reported";
}

}  // namespace
}  // namespace Orvix
