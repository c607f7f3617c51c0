/*
 * Drives native scroll bars in a window built from a layout text and compares the control's value,
 * the state Win32 reports for the native bar and the messages the window logs. Simulated clicks
 * and drags aim at screen points worked out from the system's own account of the bar, so no arrow
 * or thumb size is assumed. A logged word is a message number, then the new value, an earlier
 * value and the value the gesture began with. A gesture opens with 6 and closes with 8, has a 7
 * for a step, and a 2 before the 8 if the value ended up changed.
 */
#include "controls/scroll_bars/scroll_bar.h"

#include "controls/scroll_bars/native_scroll_range.h"
#include "core/ids/object_id.h"
#include "tests/controls/scroll_bars/bar_window.h"

namespace Orvix {
namespace {

// The tests find the bars by these ids, so each name must match a view_id in kLayout.
constinit const CNamedId kAcross{IdKind::Object, "test/native/across"};
constinit const CNamedId kUpright{IdKind::Object, "test/native/upright"};
constinit const CNamedId kSquare{IdKind::Object, "test/native/square"};
constinit const CNamedId kMeasured{IdKind::Object, "test/native/measured"};

// Each bar gets its direction in another way: "across" and "measured" name it, "upright" is taller
// than wide, and "square" has equal sides. "square" also has no range, and "measured" leaves its
// size to the control.
constexpr const char* kLayout = R"(
    CWindow(placement: place_row, margin: 10, spacing: 10) {
        CPane(placement: place_column, spacing: 10) {
            CScrollBar(view_id: 'test/native/across', width: 200, slider_orientation: kSlider_Horizontal,
                       number_maximum: 100, number_value: 99, scroll_page: 10);
            CScrollBar(view_id: 'test/native/square', width: 16, height: 16);
        }
        CScrollBar(view_id: 'test/native/upright', width: 16, height: 150, number_maximum: 1000, scroll_page: 100);
        CScrollBar(view_id: 'test/native/measured', slider_orientation: kSlider_Vertical, number_maximum: 1);
    })";

/// Where the system shows the parts of a native bar, in screen coordinates.
struct NativeParts {
    explicit NativeParts(const CScrollBar& bar) {
        // GetScrollBarInfo fails unless cbSize is set first. OBJID_CLIENT says that the handle is
        // itself a scroll bar control, not a window with standard bars.
        info.cbSize = sizeof info;
        EXPECT_TRUE(::GetScrollBarInfo(bar.GetNativeControl(), OBJID_CLIENT, &info));
        vertical = bar.IsVertical();
    }

    /// At a distance along the bar from its start, in the middle across.
    IntPoint Along(int distance) const {
        // rcScrollBar is in screen coordinates, while the arrow and thumb figures count from the
        // start of the bar, so the distance is added to the left or top edge.
        const RECT& r = info.rcScrollBar;
        return vertical ? IntPoint{(r.left + r.right) / 2, r.top + distance}
                        : IntPoint{r.left + distance, (r.top + r.bottom) / 2};
    }
    int Length() const {
        const RECT& r = info.rcScrollBar;
        return vertical ? r.bottom - r.top : r.right - r.left;
    }
    IntPoint DecrementArrow() const { return Along(info.dxyLineButton / 2); }
    IntPoint IncrementArrow() const { return Along(Length() - info.dxyLineButton / 2); }
    IntPoint Thumb() const { return Along((info.xyThumbTop + info.xyThumbBottom) / 2); }
    // Half way between the end of the thumb and the start of the far arrow: with a thumb ending at
    // 40, a length of 150 and arrows of 17, (40 + 150 - 17) / 2 = 86.
    IntPoint AfterThumb() const { return Along((info.xyThumbBottom + Length() - info.dxyLineButton) / 2); }

    // A snapshot from construction: once the value or range changes, the thumb figures are out of
    // date and a new NativeParts is needed.
    SCROLLBARINFO info{};
    bool vertical;
};

SCROLLINFO NativeInfo(const CScrollBar& bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_ALL includes the tracking position, which the drag test reads while the button is held.
    info.fMask = SIF_ALL;
    ::GetScrollInfo(bar.GetNativeControl(), SB_CTL, &info);
    return info;
}

bool IsNativeEnabled(const CScrollBar& bar) {
    return ::IsWindowEnabled(bar.GetNativeControl());
}

/// The first `count` words of a log, and whether the others are all whole gestures that change nothing: the system
/// repeats a held arrow or page after a delay, which a slow machine may reach.
struct SplitLog {
    SplitLog(const std::string& log, std::size_t count) {
        std::istringstream words{log};
        std::string word;
        for (std::size_t i = 0; words >> word; ++i) {
            if (i < count)
                head += (head.empty() ? "" : " ") + word;
            else
                tail.push_back(word);
        }
    }

    // Accepts an empty tail or pairs of 6 and 8 in which all three numbers are `value`: for 100,
    // "6:100,100,100 8:100,100,100". An odd count means a gesture without its end.
    bool TailRepeatsNothing(CNumber value) const {
        std::ostringstream still;
        still << value << ',' << value << ',' << value;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            if (tail[i] != (i % 2 == 0 ? "6:" : "8:") + still.str()) return false;
        }
        return tail.size() % 2 == 0;
    }

    std::string head;
    std::vector<std::string> tail;
};

struct ScrollBar : ControlTest {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // references below are looked up in this window.
    BarWindow fWindow{kLayout};
    CScrollBar& fAcross = fWindow.Find<CScrollBar>(kAcross);
    CScrollBar& fUpright = fWindow.Find<CScrollBar>(kUpright);
};

TEST_F(ScrollBar, TakesItsNumbersAndOrientationFromALayout) {
    const auto& square = fWindow.Find<CScrollBar>(kSquare);
    const auto& measured = fWindow.Find<CScrollBar>(kMeasured);
    const auto isUpright = [](const CScrollBar& bar) {
        return (::GetWindowLongW(bar.GetNativeControl(), GWL_STYLE) & SBS_VERT) != 0;
    };
    EXPECT_FALSE(fAcross.IsVertical());
    EXPECT_FALSE(isUpright(fAcross));
    EXPECT_TRUE(fUpright.IsVertical()) << "taller than wide";
    EXPECT_TRUE(isUpright(fUpright));
    EXPECT_FALSE(isUpright(square)) << "a square lies down";
    EXPECT_TRUE(isUpright(measured));
    EXPECT_EQ(measured.GetFrame().GetSize(), (IntPoint{16, 64}));
    // The layout gives no increments, so these are the defaults.
    EXPECT_EQ(square.GetButtonIncrement(), 1);
    EXPECT_EQ(square.GetPageIncrement(), 10);

    RECT native{};
    ::GetWindowRect(fUpright.GetNativeControl(), &native);
    EXPECT_EQ(IntPoint(native.left, native.top), PointIn(fUpright, {})) << "the native bar covers the frame";
    EXPECT_EQ(native.bottom - native.top, 150);

    const SCROLLINFO info = NativeInfo(fUpright);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 1099);
    EXPECT_EQ(info.nPage, 100u);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_EQ(NativeInfo(fAcross).nPos, 99);

    EXPECT_TRUE(IsNativeEnabled(fAcross));
    EXPECT_FALSE(IsNativeEnabled(square)) << "its range is empty";
    EXPECT_EQ(NativeInfo(square).nMax, 0);
    EXPECT_EQ(NativeInfo(square).nPage, 0u);
}

TEST_F(ScrollBar, AClickOnAnArrowOrThePageStepsAndReportsAWholeGesture) {
    const struct {
        const char* why;
        // Each case starts at most one step from the end it moves towards, so one step gets there
        // and any repeats by the system change nothing, as TailRepeatsNothing demands.
        CNumber value;
        IntPoint (NativeParts::*where)() const;
        const char* expected;
        CNumber reached;
    } cases[] = {
        {"increment arrow", 99, &NativeParts::IncrementArrow, "6:99,99,99 7:100,99,99 2:100,99,99 8:100,99,99", 100},
        {"decrement arrow", 1, &NativeParts::DecrementArrow, "6:1,1,1 7:0,1,1 2:0,1,1 8:0,1,1", 0},
        {"arrow at the end", 100, &NativeParts::IncrementArrow, "6:100,100,100 8:100,100,100", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fAcross.SetValue(c.value);
        Perform({MoveTo((NativeParts{fAcross}.*c.where)()), Press(), Release()});
        // A click that moves the value logs four words, 6, 7, 2 and 8; one at the end of the range
        // logs only 6 and 8.
        const SplitLog log{fWindow.TakeLog(), c.value == c.reached ? 2u : 4u};
        EXPECT_EQ(log.head, c.expected);
        EXPECT_TRUE(log.TailRepeatsNothing(c.reached));
        EXPECT_EQ(NativeInfo(fAcross).nPos, static_cast<int>(c.reached));
    }

    // Paging repeats until the thumb is under the pointer, which may take more than a click on a slow machine.
    Perform({MoveTo(NativeParts{fUpright}.AfterThumb()), Press(), Release()});
    const std::string log = fWindow.TakeLog();
    // The first page step goes from 0 to 10, the default page increment, although scroll_page is
    // 100. How many steps follow depends on timing, so only the start of the log is fixed.
    EXPECT_TRUE(log.starts_with("6:0,0,0 7:10,0,0 2:10,0,0 8:10,0,0")) << log;
    EXPECT_EQ(NativeInfo(fUpright).nPos, static_cast<int>(fUpright.GetValue()));
}

TEST_F(ScrollBar, DraggingTheThumbFollowsTheSystemsTrackingPosition) {
    const IntPoint thumb = NativeParts{fUpright}.Thumb();
    std::vector<int> tracked;
    // Has to run between the moves, while the thumb is held. The positions depend on the system's
    // thumb size, so the log is compared with what was read here, not with fixed numbers.
    const auto track = [&] { tracked.push_back(NativeInfo(fUpright).nTrackPos); };
    Perform({MoveTo(thumb), Press(), MoveTo(thumb + IntPoint{0, 20}), track, MoveTo(thumb + IntPoint{0, 50}), track,
             Release()});

    // Assertions that stop the test, because the lines below index both entries.
    ASSERT_EQ(tracked.size(), 2u);
    ASSERT_GT(tracked[0], 0);
    ASSERT_GT(tracked[1], tracked[0]);
    const std::string first = std::to_string(tracked[0]), last = std::to_string(tracked[1]);
    // Tracked positions of 133 and 333 would give 6:0,0,0 7:133,0,0 7:333,133,0 2:333,0,0
    // 8:333,333,0.
    EXPECT_EQ(fWindow.TakeLog(), "6:0,0,0 7:" + first + ",0,0 7:" + last + "," + first + ",0 2:" + last +
                                     ",0,0 8:" + last + "," + last + ",0");
    EXPECT_EQ(fUpright.GetValue(), tracked[1]);
    EXPECT_EQ(NativeInfo(fUpright).nPos, tracked[1]);
}

TEST_F(ScrollBar, SettingFromCodeRefreshesTheNativeBarAndSendsNothing) {
    // The arguments are value, minimum, maximum and page. 500 is cut to 200, and nMax becomes 200
    // + 20 - 1 = 219.
    fUpright.SetValueRangeAndPage(500, 0, 200, 20);
    EXPECT_EQ(fUpright.GetValue(), 200) << "kept in the range";
    SCROLLINFO info = NativeInfo(fUpright);
    EXPECT_EQ(info.nMax, 219);
    EXPECT_EQ(info.nPage, 20u);
    EXPECT_EQ(info.nPos, 200);

    fUpright.SetRange(-1e10, 1e10);
    info = NativeInfo(fUpright);
    EXPECT_EQ(info.nMax, 32767) << "a range beyond 32 bits, in at most 32767 steps";
    // The value is still 200, a hair above the middle: (200 + 1e10) / 2e10 × 32767 is just over
    // 16383.5 and rounds up. The page of 20 is far less than a step and adds nothing to nMax.
    EXPECT_EQ(info.nPos, 16384);
    EXPECT_TRUE(IsNativeEnabled(fUpright));

    fUpright.SetRange(7, 7);
    EXPECT_FALSE(IsNativeEnabled(fUpright));
    EXPECT_EQ(NativeInfo(fUpright).nMax, 0);
    // Moving one end is enough: 7..8 is a range again, and the native bar comes back without a
    // call to Enable.
    fUpright.SetMaximum(8);
    EXPECT_TRUE(IsNativeEnabled(fUpright));
    EXPECT_EQ(fWindow.TakeLog(), "");
}

// The native bar is enabled only while the control is enabled, its window is active and its range
// is not empty. Enabling the control or activating the window must therefore look at the range
// again, or the square bar would come alive.
TEST_F(ScrollBar, AnEmptyRangeStaysDisabledThroughEnablingAndActivation) {
    auto& square = fWindow.Find<CScrollBar>(kSquare);
    for (CScrollBar* bar : {&fAcross, &square}) {
        bar->Disable();
        EXPECT_FALSE(IsNativeEnabled(*bar));
        bar->Enable();
    }
    EXPECT_TRUE(IsNativeEnabled(fAcross));
    EXPECT_FALSE(IsNativeEnabled(square));

    CWindow other{CurrentProcess(), kWin_Document, kWin_CanMove, {kWinState_Normal, {600, 200, 700, 300}}, {}};
    other.Start();
    ActivateAndWait(other);
    EXPECT_FALSE(IsNativeEnabled(fAcross)) << "nor is any while its window is inactive";
    ActivateAndWait(fWindow);
    EXPECT_TRUE(IsNativeEnabled(fAcross));
    EXPECT_FALSE(IsNativeEnabled(square));
}

}  // namespace
}  // namespace Orvix
