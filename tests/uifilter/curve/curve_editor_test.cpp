/*
 * Drives the tone curve editor through a real window and checks its points, selection, table and
 * pixels. Presses are given in curve units, turned into screen points and sent as drags, and keys
 * go through the window to the plot. The views answer with value messages that the window writes
 * down as text. A test waits for the expected text before it reads the plot, and the wait then
 * empties the list, so each wait needs a fresh message. Where nothing should be reported, a test
 * lets the window settle and checks that the list lacks the text.
 */
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/value_message.h"
#include "layout/building/view_build_context.h"
#include "tests/uifilter/plugin_view_fixture.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/curve/gray_ramp.h"
#include "uifilter/ids/plugin_ids.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

// The editor as the dialog's layout holds it: the plot framed between its two ramps.
constexpr const char* kEditorLayout = R"(
    CPane(placement: place_column, margin: 10) {
        CPane(placement: place_row) {
            CGrayRamp(view_id: 'Project/QH/Dialog/Toning/LocalAdapt/ToneCurveVertRamp', width: 9, height: 257);
            CFramePane(frame_style: kFrameSolidGray, frame_size: 1) {
                CCurvePlot(view_id: 'Project/QH/Dialog/Toning/LocalAdapt/ToningCurve', width: 256, height: 256);
            }
        }
        CGrayRamp(view_id: 'Project/QH/Dialog/Toning/LocalAdapt/ToneCurveHorzRamp', width: 257, height: 9,
                  margin_left: 9, switch_control: true);
    }
)";

/// Stands in for the dialog's histogram: it only counts how often it was mirrored.
class CountingBackdrop final : public ICurveBackdrop {
public:
    // Draws nothing, so the plot's screenshots do not depend on a histogram.
    void DrawBehindCurve(CSystemPort& /*port*/, const IntRect& /*frame*/) override {}
    void ToggleBackdropReversed() override { ++fToggles; }
    int fToggles = 0;
};

/// Does with the editor what the dialog does: offers it the keys, reverses the view on the swap button, and writes
/// down the value messages that reach it as "plot:kind" or "ramp:kind".
class EditorWindow final : public TestWindow {
public:
    EditorWindow() {
        ResizeClientBy({100, 150});
        CViewBuildContext context{{.parent = this, .rootView = this}};
        context.Generate(kEditorLayout);
        MakeReady();
        Settle();
    }

    // A click on the ramp's button only sends a message; the turning happens here, for all three
    // views together. If the horizontal ramp also turned itself, the two turns would cancel out
    // and the swap test would fail.
    bool DoValue(const CValueMessage& message) override {
        if (message.GetId() == kDialog_ToningLocalAdaptToningCurve) {
            fReports.push_back("plot:" + std::to_string(static_cast<int>(message.GetChangeKind())));
            return true;
        }
        if (message.GetId() == kDialog_ToningLocalAdaptToneCurveHorzRamp) {
            fReports.push_back("ramp:" + std::to_string(static_cast<int>(message.GetChangeKind())));
            Vertical().ToggleReversed();
            Horizontal().ToggleReversed();
            Plot().ToggleReversed();
            return true;
        }
        return false;
    }

    // The keys go straight to the plot, so the tests need not give it the focus first.
    bool DoKeyboard(const CKeyboardMessage& message) override { return Plot().TakeKey(message); }

    CCurvePlot& Plot() const { return Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve); }
    CGrayRamp& Vertical() const { return Find<CGrayRamp>(kDialog_ToningLocalAdaptToneCurveVertRamp); }
    CGrayRamp& Horizontal() const { return Find<CGrayRamp>(kDialog_ToningLocalAdaptToneCurveHorzRamp); }

    // Compares the whole text, so both the sender and the kind must match.
    bool Reported(std::string_view report) const { return std::ranges::find(fReports, report) != fReports.end(); }

    std::vector<std::string> fReports;

private:
    template <class T>
    T& Find(CObjID id) const {
        // A view of another type under this id throws std::bad_cast here instead of giving a wrong
        // reference.
        return dynamic_cast<T&>(*FindChild(id));
    }
};

class CurveEditor : public PluginViewTest {
protected:
    /// The screen point of a place in the plot, in its curve units (input right, output up), kept inside the plot.
    IntPoint AtCurve(int input, int output) const {
        // The plot is 256 pixels wide and high, so its last pixel is 255. Without the clamp, a
        // point on the border could fall just outside the view and the press would miss the plot.
        const IntPoint view = Plot().CurveValueToView(input, output);
        return PointIn(Plot(), {std::clamp(view.x, 0, 255), std::clamp(view.y, 0, 255)});
    }
    CCurvePlot& Plot() const { return fWindow.Plot(); }
    std::vector<float> Inputs() const { return Project(&CurvePoint::fInput); }
    std::vector<float> Outputs() const { return Project(&CurvePoint::fOutput); }
    // Use this only where a message is sure to come; for a press or key that should do nothing,
    // settle and check Reported instead.
    void WaitForReport(const char* report) {
        WaitUntil([&] { return fWindow.Reported(report); });
        // Drops all reports, not just the awaited one. An old "plot:1" left here would end the
        // next wait at once, before the plot had handled the new input.
        fWindow.fReports.clear();
    }
    // A press is a drag that ends where it began. It waits for a report even when no point
    // changes, since the plot also reports a press that merely clears the selection or is refused
    // a new point.
    void Press(IntPoint where, CModifierKeys modifiers = {}) {
        Drag(where, where, modifiers);
        WaitForReport("plot:1");
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own window and an
    // empty report list.
    EditorWindow fWindow;

private:
    // The pointer to member picks the field, so one loop serves inputs and outputs, both in the
    // order of the plot's points.
    std::vector<float> Project(float CurvePoint::*field) const {
        std::vector<float> values;
        for (const CurvePoint& point : Plot().GetPoints())
            values.push_back(point.*field);
        return values;
    }
};

/// What the screen shows over a view, in its own coordinates.
std::unique_ptr<Canvas> ShotOf(const CView& view) {
    // The shot starts at the view's own origin, so pixel (x, y) of the canvas is place (x, y) of
    // the view.
    const IntPoint topLeft = PointIn(view, {});
    return TakeScreenshot(IntRect::At(topLeft, view.GetBounds().GetSize()));
}

TEST_F(CurveEditor, APressOnTheCurveAddsASelectedPointAndADragMovesIt) {
    // The press lands on view (128, 128), which is curve (127, 128): one level from the identity.
    Press(AtCurve(128, 128));
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 127, 255}));
    EXPECT_EQ(Outputs(), (std::vector<float>{0, 128, 255}));
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{1});
    // 127 / 255 is 49.8 percent; the fraction is cut off, not rounded up to 50.
    EXPECT_EQ(Plot().GetSelectedInputPercent(), 49);

    Drag(AtCurve(128, 128), AtCurve(128, 192));
    WaitForReport("plot:1");
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 127, 255}));
    EXPECT_EQ(Outputs(), (std::vector<float>{0, 192, 255}));
    EXPECT_EQ(Plot().GetTable()[127], 192);
    EXPECT_GT(Plot().GetTable()[64], 97) << "a smooth point rounds the curve over it";

    // Works on the selected point, so it relies on the drag above having left point 1 selected.
    Plot().SetSelectedCorner(true);
    EXPECT_TRUE(Plot().IsSelectedCorner());
    EXPECT_EQ(Plot().GetTable()[64], 97) << "64 * 192 / 127, on the straight piece";
    EXPECT_EQ(Plot().GetPoints()[1].fFlags, CurvePoint::kFlag_Corner);

    auto shot = ShotOf(Plot());
    shot->KeepForPeople("curve_with_corner");
    EXPECT_EQ(shot->At(Plot().CurveValueToView(127, 192)), Canvas::ToRgb(kBlack)) << "the selected point is filled";
}

TEST_F(CurveEditor, PressesAwayFromTheCurveOrTooNearAPointAddNothing) {
    Press(AtCurve(128, 128));
    Press(AtCurve(30, 60));  // 30 levels above the curve
    EXPECT_EQ(Inputs().size(), 3u);
    EXPECT_TRUE(Plot().GetSelection().empty()) << "a press far from the curve clears the selection";

    Plot().SetPoints({{0, 0, 0}, {100, 100, 0}, {255, 255, 0}});
    Press(AtCurve(107, 107));  // just beyond the point's reach of 6 levels: a new point
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 100, 106, 255}));
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{2});
    // About 14 levels off the curve, yet the selection survives, unlike after the press 30 levels
    // away. The press counts as being on the curve and is refused only for its nearness to the
    // point at 100.
    Press(AtCurve(101, 115));  // above the point's reach, but less than 1.5 levels beside it
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 100, 106, 255}));
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{2}) << "the selection stays";

    Plot().Disable();
    // Calls Drag directly, because Press would wait for a report that a disabled plot does not
    // send.
    Drag(AtCurve(200, 200), AtCurve(200, 200));
    Settle();
    EXPECT_EQ(Inputs().size(), 4u) << "a disabled plot takes no presses";
    EXPECT_FALSE(fWindow.Reported("plot:1"));
}

TEST_F(CurveEditor, ControlClickDeletesAnInnerPointButOnlySelectsAnEnd) {
    Plot().SetPoints({{0, 0, 0}, {127, 127, 0}, {255, 255, 0}});
    Press(AtCurve(0, 0), kModifier_Ctrl | kModifier_Command);
    EXPECT_EQ(Inputs().size(), 3u);
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{0});

    // Lands on (127, 128), within reach of the point at (127, 127). The selection ends up empty
    // although end 0 was selected before this press.
    Press(AtCurve(128, 128), kModifier_Ctrl | kModifier_Command);
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 255}));
    EXPECT_TRUE(Plot().GetSelection().empty());
}

TEST_F(CurveEditor, DraggingAPointPastItsNeighbourRemovesItAndKeepsTwoPoints) {
    Plot().SetPoints({{0, 50, 0}, {100, 100, 0}});
    // The first point is dragged from input 0 past its neighbour at 100. Here even an end goes,
    // while the delete key and the control click leave the ends in place.
    Drag(AtCurve(0, 50), AtCurve(130, 50));
    WaitForReport("plot:1");
    EXPECT_EQ(Inputs(), (std::vector<float>{100, 255})) << "the last point gains a partner at the top right";
    EXPECT_EQ(Outputs(), (std::vector<float>{100, 255}));
    EXPECT_TRUE(Plot().GetSelection().empty());
}

TEST_F(CurveEditor, TheDeleteKeyRemovesTheSelectedPointsAndReports) {
    Plot().SetPoints({{0, 0, 0}, {60, 90, 1}, {127, 150, 0}, {255, 255, 0}});
    Press(AtCurve(60, 90));
    Press(AtCurve(127, 150), kModifier_Shift);
    Press(AtCurve(0, 0), kModifier_Shift);
    // The selection keeps the order of the presses, not of the points. Deleting must cope with
    // that: once point 1 is gone, the former point 2 has index 1.
    ASSERT_EQ(Plot().GetSelection(), (std::vector<int>{1, 2, 0}));

    TypeKey(VK_DELETE);
    WaitForReport("plot:1");
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 255})) << "the end stays";
    // Only the ends (0, 0) and (255, 255) remain, so the table is the identity again.
    EXPECT_EQ(Plot().GetTable()[60], 60);
    EXPECT_TRUE(Plot().GetSelection().empty()) << "no index is left that names no point";

    Plot().SetPoints({{0, 0, 0}, {60, 90, 0}, {255, 255, 0}});
    Press(AtCurve(60, 90));
    TypeKey(VK_BACK);
    WaitForReport("plot:1");
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 255}));
}

TEST_F(CurveEditor, KeysStepTheSelectionAndMoveThePointsAndReportEachChange) {
    Plot().SetPoints({{0, 0, 0}, {127, 127, 0}, {255, 255, 0}});
    TypeKey(VK_OEM_MINUS);
    WaitForReport("plot:1");
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{2}) << "'-' without a selection takes the last point";
    TypeKey(VK_OEM_PLUS, kModifier_Shift);
    WaitForReport("plot:1");
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{0}) << "'+' after the last point comes back to the first";
    TypeKey(VK_OEM_MINUS);
    WaitForReport("plot:1");
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{2});

    // The last point is already at 255 and cannot rise, but the key is still taken and reported.
    TypeKey(VK_UP, kModifier_Shift);
    WaitForReport("plot:1");
    EXPECT_EQ(Outputs().back(), 255) << "limited to the top";
    // Two steps lead from the last point round to the first and on to the middle one: 2, 0, 1.
    for (int step = 0; step < 2; ++step) {
        TypeKey(VK_OEM_PLUS, kModifier_Shift);
        WaitForReport("plot:1");
    }
    ASSERT_EQ(Plot().GetSelection(), std::vector<int>{1});
    // With Shift an arrow moves the point ten levels, here from output 127 to 137; the plain arrow
    // below moves it one, from input 127 to 128.
    TypeKey(VK_UP, kModifier_Shift);
    WaitForReport("plot:1");
    TypeKey(VK_RIGHT);
    WaitForReport("plot:1");
    EXPECT_EQ(Plot().GetPoints()[1].fInput, 128);
    EXPECT_EQ(Plot().GetPoints()[1].fOutput, 137);

    TypeKey('D', kModifier_Ctrl | kModifier_Command);
    WaitForReport("plot:1");
    EXPECT_TRUE(Plot().GetSelection().empty());
    // The wait above emptied the list, so a "plot:1" found after this key could only come from the
    // key itself.
    TypeKey(VK_UP);
    Settle();
    EXPECT_EQ(Plot().GetPoints()[1].fOutput, 137) << "arrows move nothing without a selection";
    EXPECT_FALSE(fWindow.Reported("plot:1"));
}

TEST_F(CurveEditor, TheFieldsMoveThePointOnlyForANewPercentage) {
    Plot().SetPoints({{0, 0, 0}, {127, 130, 0}, {255, 255, 0}});
    Press(AtCurve(127, 130));
    ASSERT_TRUE(Plot().HasSingleSelection());
    EXPECT_EQ(Plot().GetSelectedInputPercent(), 49);
    EXPECT_EQ(Plot().GetSelectedOutputPercent(), 50);
    double minimum = 0;
    double maximum = 0;
    // The neighbours stand at inputs 0 and 255, and the range stops two percent short of both.
    Plot().GetSelectedInputRange(minimum, maximum);
    EXPECT_EQ(minimum, 2);
    EXPECT_EQ(maximum, 98);

    // Tabbing through the fields sets them to what they show.
    Plot().SetSelectedInputPercent(49);
    Plot().SetSelectedOutputPercent(50);
    // 49 percent of 255 is about 125, so writing the shown value back would shift the point from
    // 127. A percentage equal to the one shown must therefore leave the point alone.
    EXPECT_EQ(Plot().GetPoints()[1], (CurvePoint{127, 130, 0}));

    // 20 percent of 255 is exactly 51, and 100 percent is 255.
    Plot().SetSelectedInputPercent(20);
    Plot().SetSelectedOutputPercent(100);
    EXPECT_EQ(Plot().GetPoints()[1], (CurvePoint{51, 255, 0}));
    EXPECT_EQ(Plot().GetTable()[51], 255);
}

TEST_F(CurveEditor, TheSwapButtonReversesRampsPlotAndHistogram) {
    CountingBackdrop histogram;
    Plot().SetHistogram(&histogram);
    CGrayRamp& vertical = fWindow.Vertical();
    CGrayRamp& horizontal = fWindow.Horizontal();

    const auto ends = [](const CGrayRamp& ramp, IntPoint dark, IntPoint light) {
        auto shot = ShotOf(ramp);
        return std::pair{shot->At(dark), shot->At(light)};
    };
    const auto grey = [](std::uint8_t level) { return Canvas::ToRgb(CColor{level, level, level}); };
    // The last of 257 steps of 255 / 257 is level 254.
    const std::pair blackToWhite{grey(0), grey(254)};
    // Reversed, a level becomes 255 minus itself: the first step turns from 0 to 255 and the last
    // from 254 to 1.
    const std::pair whiteToBlack{grey(255), grey(1)};
    // Black at the bottom of the vertical ramp and at the left of the horizontal one; the swap button sits on top.
    EXPECT_EQ(ends(vertical, {4, 256}, {4, 0}), blackToWhite);
    EXPECT_EQ(ends(horizontal, {0, 8}, {256, 8}), blackToWhite);
    Plot().SetPoints({{0, 0, 0}, {64, 40, 0}, {160, 200, 1}, {255, 255, 0}});
    TakeScreenshot(fWindow)->KeepForPeople("editor");

    Click(horizontal);  // the button fills the middle of the ramp's height
    WaitForReport("ramp:2");
    EXPECT_TRUE(vertical.IsReversed());
    EXPECT_TRUE(horizontal.IsReversed());
    EXPECT_TRUE(Plot().IsReversed());
    // The window never touches the histogram itself, so this count shows that the plot passes its
    // own reversal on, once per swap.
    EXPECT_EQ(histogram.fToggles, 1);
    EXPECT_EQ(ends(vertical, {4, 256}, {4, 0}), whiteToBlack);
    EXPECT_EQ(ends(horizontal, {0, 8}, {256, 8}), whiteToBlack);
    TakeScreenshot(fWindow)->KeepForPeople("editor_reversed");

    // Turned round, the bottom left corner is input 255 and output 255: a press there selects the last point.
    Press(PointIn(Plot(), {0, 255}));
    EXPECT_EQ(Plot().GetSelection(), std::vector<int>{3});
    Press(PointIn(Plot(), {0, 100}));  // far from the curve, and from every point
    EXPECT_TRUE(Plot().GetSelection().empty());
    // The table gives the curve's height at input 100, and AtCurve asks the plot for the position,
    // so the press meets the curve even while the view is reversed.
    Press(AtCurve(100, Plot().GetTable()[100]));
    EXPECT_EQ(Inputs(), (std::vector<float>{0, 64, 100, 160, 255}));

    Drag(PointIn(horizontal, {20, 4}), PointIn(horizontal, {20, 4}));
    Click(vertical);
    Settle();
    EXPECT_FALSE(fWindow.Reported("ramp:2")) << "beside the button, and on a ramp without one";

    Click(horizontal);
    WaitForReport("ramp:2");
    EXPECT_FALSE(Plot().IsReversed());
    EXPECT_EQ(histogram.fToggles, 2);
    EXPECT_EQ(ends(vertical, {4, 256}, {4, 0}), blackToWhite);
    // The histogram is a local that dies before the fixture's window, so the plot has to let go of
    // the pointer first.
    Plot().SetHistogram(nullptr);
}

TEST_F(CurveEditor, ResetGivesTheDefaultCurveAndHoldsNoMoreThanSixteenPoints) {
    std::vector<CurvePoint> points;
    for (int i = 0; i < 16; ++i)
        points.push_back({i * 17.0f, i * 17.0f, 0});
    // Sixteen points 17 levels apart reach exactly from 0 to 15 * 17 = 255.
    Plot().SetPoints(points);
    // On the curve and out of reach of the points at 0 and 17, so only the limit on the number of
    // points can refuse it.
    Press(AtCurve(8, 8));
    EXPECT_EQ(Inputs().size(), 16u) << "no seventeenth point";
    // The points all lie on the identity line, yet this is not the default: the points count, not
    // just the shape of the curve.
    EXPECT_FALSE(Plot().IsDefault());

    Plot().Reset();
    EXPECT_TRUE(Plot().IsDefault());
    EXPECT_TRUE(Plot().GetSelection().empty());
    for (const int i : {0, 64, 255})
        EXPECT_EQ(Plot().GetTable()[static_cast<std::size_t>(i)], i);
}

TEST_F(CurveEditor, TheGridDividesThePlotWithoutALineOnItsEdge) {
    // Twelve steps of 256 / 12, added up in single precision, stop just short of 256.
    Plot().SetGridDivisions(12);
    // The eleventh line falls at 11 * 256 / 12 = 234.7, which is drawn in column 234.
    const auto grid = Canvas::ToRgb(CColor{0xC0, 0xC0, 0xC0});
    // Row 120 lies between two horizontal lines, and the curve crosses columns 234 to 255 far above it.
    WaitUntil([&] { return ShotOf(Plot())->At({234, 120}) == grid; });
    const auto shot = ShotOf(Plot());
    EXPECT_NE(shot->At({250, 120}), grid);
    // A twelfth line just short of 256 would be cut to column 255, so that column is compared with
    // plain column 250.
    EXPECT_EQ(shot->At({255, 120}), shot->At({250, 120})) << "the last column is the plot's, not a grid line";
}

}  // namespace
}  // namespace Project
