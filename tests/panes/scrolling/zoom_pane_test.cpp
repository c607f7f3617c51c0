/*
 * Builds zoom panes, mostly from layout text, drives them by direct calls, wheel events and
 * simulated mouse and key input, and checks the zoom, scroll position and content frame that
 * result. These depend on each other: the frame is the document's size times the scale, and a zoom
 * by click or rubber band picks the scroll position that brings the chosen document point to the
 * pane's centre. Counters on CountingZoomPane tell a real change from a call without effect. Where
 * one test sends several gestures, it first puts the pane back to a known zoom and position, since
 * each gesture starts from what the last one left.
 */
#include "panes/scrolling/zoom_pane.h"

#include "controls/buttons/system_button.h"
#include "drawing/tools/draw_tools.h"
#include "tests/panes/scrolling/scroll_window.h"

#include <string>

namespace Orvix {
namespace {

/// A zoom pane 400 × 300 with a document of a size, and whatever else the properties say.
std::string ZoomLayout(IntPoint document, const std::string& properties = "") {
    // The document's size goes in as the view bounds, which the zoom then multiplies: 1000 × 800
    // at zoom 2 gives a content frame of 2000 × 1600. Empty properties add neither a comma nor
    // text.
    return "CountingZoomPane(view_id: 'test/zoom', width: 400, height: 300, view_binding: kBind_Scrollable, "
           "view_bounds_width: " +
           std::to_string(document.x) + ", view_bounds_height: " + std::to_string(document.y) +
           (properties.empty() ? "" : ", " + properties) + ");";
}

/// The document point at the centre of what the pane shows.
RealPoint CentrePoint(const CZoomPane& pane) {
    // The bounds begin at the scroll position, so at zoom 2 and position (800, 650) the centre
    // pixel is (1000, 800) and the result (500, 400). Dividing by 2.0 keeps the half pixel of an
    // odd size.
    const IntRect b = pane.GetBounds();
    return pane.PixelToDocument({b.left + b.GetWidth() / 2.0, b.top + b.GetHeight() / 2.0});
}

using ZoomPane = ScrollingTest;

TEST_F(ZoomPane, StepsStayWithinTheLimitsThatTheDocumentAllows) {
    {
        ScrollWindow window{ZoomLayout({1000, 800}, "zoom_max: 2")};
        auto& pane = window.Find<CountingZoomPane>("test/zoom");
        EXPECT_DOUBLE_EQ(pane.NextZoomIn(1.0), 2.0);
        // A zoom between two steps goes to the nearest step above it, here from 0.3 to 1/3.
        EXPECT_DOUBLE_EQ(pane.NextZoomIn(0.3), 1.0 / 3);
        EXPECT_DOUBLE_EQ(pane.NextZoomOut(1.0), 2.0 / 3);
        pane.SetZoom(1.5, std::nullopt);
        pane.ZoomIn(std::nullopt);
        EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0);
        EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2}));
        EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 2000, 1600}));
        // Read once the limit is reached, so the next ZoomIn must leave the counter alone as well
        // as the zoom.
        const int changes = pane.fZoomChanges;
        pane.ZoomIn(std::nullopt);
        EXPECT_DOUBLE_EQ(pane.NextZoomIn(2.0), 2.0) << "at the limit";
        EXPECT_EQ(pane.fZoomChanges, changes);
        pane.SetZoom(99, std::nullopt);
        EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0);
    }

    // The effective limits depend on the document as well as on the properties. A side of 100 is
    // one pixel at 0.01, so a minimum of 0.001 is raised to that. A width of 4000 becomes 32000
    // pixels at 8 but 64000 at 16, which the pane allows only with big coordinates.
    const struct {
        const char* why;
        IntPoint document;
        std::string properties;
        double minimum, maximum;
    } cases[] = {
        {"one pixel at least", {100, 100}, "zoom_min: '0.001'", 0.01, 16},
        {"within the coordinates", {4000, 3000}, "zoom_max: 16", 0.0625, 8},
        {"big coordinates allow more", {4000, 3000}, "zoom_max: 16, view_big_coordinates: true", 0.0625, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScrollWindow window{ZoomLayout(c.document, c.properties)};
        auto& pane = window.Find<CountingZoomPane>("test/zoom");
        EXPECT_DOUBLE_EQ(pane.GetEffectiveMinimum(), c.minimum);
        EXPECT_DOUBLE_EQ(pane.GetEffectiveMaximum(), c.maximum);
        // A zoom outside the limits is clamped, not refused: 0.0001 ends at the minimum and 100 at
        // the maximum.
        pane.SetZoom(0.0001, std::nullopt);
        EXPECT_DOUBLE_EQ(pane.GetZoom(), c.minimum);
        pane.SetZoom(100, std::nullopt);
        EXPECT_DOUBLE_EQ(pane.GetZoom(), c.maximum);
    }

    TestWindow window;
    // Made by its constructor, without layout text, and with no document size. GetZoomMaximum
    // still returns the 2.0 passed in, while the effective maximum drops to 1.0.
    auto& direct = window.Add<CZoomPane>(CViewBuildContext{}, IntPoint{}, RealPoint{72, 72}, 1.0, 0.0625, 2.0);
    EXPECT_DOUBLE_EQ(direct.GetZoom(), 1.0);
    EXPECT_DOUBLE_EQ(direct.GetZoomMaximum(), 2.0);
    EXPECT_DOUBLE_EQ(direct.GetEffectiveMaximum(), 1.0) << "an empty document fits nothing, and counts as 1.0";
    EXPECT_EQ(direct.GetFittedRect(), IntRect{});
}

TEST_F(ZoomPane, AComputationThatChangesNothingOnlyCallsItsHook) {
    ScrollWindow window{ZoomLayout({1000, 800})};
    auto& pane = window.Find<CountingZoomPane>("test/zoom");
    // A position away from the origin, so that a computation which reset the scrolling would show.
    pane.ScrollTo({100, 100}, ScrollNotice::Silent);
    const int computations = pane.fScaleComputations;
    // The pane's own scale and a zero offset go back in. The hook still runs once, but no zoom
    // change is counted and the position stays.
    pane.ComputeScale({.scale = pane.GetScale(), .baseResolution = RealPoint{72, 72}}, RealPoint{0, 0}, {0, 0},
                      KeepValue);
    EXPECT_EQ(pane.fScaleComputations, computations + 1);
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{100, 100}));
    EXPECT_EQ(pane.fZoomChanges, 0);
    EXPECT_EQ(pane.GetFittedRect(), (IntRect{0, 0, 1000, 800}));
    pane.SetZoom(0.25, std::nullopt);
    EXPECT_EQ(pane.GetFittedRect(), (IntRect{0, 0, 250, 200}));
}

TEST_F(ZoomPane, ClicksAndARubberBandZoomAboutThePointer) {
    ScrollWindow window{ZoomLayout({1000, 800})};
    auto& pane = window.Find<CountingZoomPane>("test/zoom");
    const auto reset = [&pane] {
        pane.SetZoom(1.0, std::nullopt);
        pane.ScrollTo({300, 250}, ScrollNotice::Silent);
        Settle();
    };
    const IntPoint middle = PointIn(pane, {200, 150});  // the document point (500, 400)

    reset();
    // Alt and a click zoom out one step. Releasing Alt can put a Windows window into menu mode,
    // and Escape leaves it before the next gesture.
    Perform({MoveTo(middle), KeyDown(VK_MENU), Press(), Release(), KeyUp(VK_MENU), Type(VK_ESCAPE)});
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0 / 3);
    // The frame is rounded: 666.67 to 667 and 533.33 to 533. The position loses its fraction: 500
    // × 2/3 - 200 = 133.33 gives 133, and 400 × 2/3 - 150 = 116.67 gives 116.
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 667, 533}));
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{133, 116})) << "the point clicked comes to the centre";

    reset();
    // Both end pixels belong to the band, so a move by 2 makes it 3 wide. It then acts as a click
    // and zooms in one step: 500 × 2 - 200 = 800 across and 400 × 2 - 150 = 650 down.
    Perform(
        {MoveTo(middle), KeyDown(VK_CONTROL), Press(), MoveTo(middle + IntPoint{2, 2}), Release(), KeyUp(VK_CONTROL)});
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0) << "a band of 3 by 3 pixels is a click";
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{800, 650}));
    EXPECT_EQ(CentrePoint(pane), (RealPoint{500, 400}));

    reset();
    const IntPoint from = PointIn(pane, {50, 50});  // (350, 300) to (450, 350) of the document
    // The band is 100 × 50 pixels. The pane could hold it 400 / 100 = 4 times across and 300 / 50
    // = 6 times down, and the smaller factor keeps all of it in view. Its centre (400, 325) gives
    // the position: 400 × 4 - 200 = 1400 and 325 × 4 - 150 = 1150.
    Perform({MoveTo(from), KeyDown(VK_CONTROL), Press(), MoveTo(from + IntPoint{50, 20}),
             MoveTo(from + IntPoint{99, 49}), Release(), KeyUp(VK_CONTROL)});
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 4.0) << "the band's width fills the pane";
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{1400, 1150}));
    EXPECT_EQ(CentrePoint(pane), (RealPoint{400, 325}));

    reset();
    // Without Ctrl or Alt the click is left to the pane's plain click handling and the zoom stays.
    const int plain = pane.fPlainClicks;
    Click(pane);
    EXPECT_EQ(pane.fPlainClicks, plain + 1);
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);
}

TEST_F(ZoomPane, TheSpaceBarPansWhileThePointerIsOverThePane) {
    ScrollWindow window{ZoomLayout({1000, 800})};
    auto& pane = window.Find<CountingZoomPane>("test/zoom");
    pane.ScrollTo({300, 250}, ScrollNotice::Silent);
    const IntPoint middle = PointIn(pane, {200, 150});

    // The detour by one pixel makes the second move a change of position even if the pointer
    // already stood there.
    Perform({MoveTo(middle + IntPoint{1, 1}), MoveTo(middle)});
    // The suspension is static state of CSystemButton, not of this pane, so it must end when the
    // pointer leaves, as the last lines check.
    EXPECT_TRUE(CSystemButton::IsSpaceKeySuspended());
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_CROSS));
    // The pointer moves 30 left and 20 up, so the position grows by as much, from (300, 250) to
    // (330, 270).
    Perform({KeyDown(VK_SPACE), Press(), MoveTo(middle - IntPoint{10, 5}), MoveTo(middle - IntPoint{30, 20}), Release(),
             KeyUp(VK_SPACE)});
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{330, 270})) << "the document follows the pointer";
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);

    Perform({MoveTo(PointIn(pane, {-20, -20}))});
    EXPECT_FALSE(CSystemButton::IsSpaceKeySuspended());
}

TEST_F(ZoomPane, FitsPrintsAtSizeAndShowsActualPixels) {
    ScrollWindow window{ZoomLayout({1000, 500}, "base_resolution: 144, local_resolution: 144")};
    auto& pane = window.Find<CountingZoomPane>("test/zoom");
    // The smaller of 400 / 1000 and 300 / 500, so that both sides fit.
    EXPECT_DOUBLE_EQ(pane.GetFitZoom(), 0.4);
    pane.ZoomToFitAll();
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 0.4);
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 400, 200}));

    pane.SetZoom(3, std::nullopt);
    const int changes = pane.fZoomChanges;
    pane.ZoomToFit(false);
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 0.4);
    EXPECT_EQ(pane.fZoomChanges, changes + 1);

    // The second call finds print size already on and changes nothing. Together the two calls add
    // one zoom change, although the first alters both the zoom and the local resolution.
    pane.SetPrintSize(true);
    pane.SetPrintSize(true);
    EXPECT_TRUE(pane.IsPrintSize());
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);
    EXPECT_EQ(pane.GetLocalResolution(), (RealPoint{72, 72}));
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 500, 250})) << "half a pixel per unit of 144 to the inch";
    EXPECT_EQ(pane.fZoomChanges, changes + 2);

    pane.SetZoom(3, std::nullopt);
    // Leaves print size as well as zoom 3. With the frame at 1000 × 500 again, one document unit
    // is one pixel.
    pane.ZoomToActualPixels();
    EXPECT_FALSE(pane.IsPrintSize());
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 1000, 500}));

    ScrollWindow small{ZoomLayout({100, 50})};
    auto& smaller = small.Find<CountingZoomPane>("test/zoom");
    // The fit would be 400 / 100 = 4, so this call keeps 1.0, while ZoomToFitAll takes the 4.
    smaller.ZoomToFitNoEnlarge();
    EXPECT_DOUBLE_EQ(smaller.GetZoom(), 1.0) << "it would grow";
    smaller.ZoomToFitAll();
    EXPECT_DOUBLE_EQ(smaller.GetZoom(), 4.0);
}

TEST_F(ZoomPane, AltAndTheWheelZoomByTenthsOrSteps) {
    ScrollWindow window{ZoomLayout({1000, 800})};
    auto& pane = window.Find<CountingZoomPane>("test/zoom");
    const CEventInfo alt{{10, 10}, kModifier_Alt};
    const CEventInfo altByPage{{10, 10}, kModifier_Alt | kModifier_DragFlag};
    // A negative amount zooms in and a positive one out, by 0.1 for each unit.
    EXPECT_TRUE(pane.DispatchWheel2(alt, WheelAxis::Y, -1));
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.1);
    EXPECT_TRUE(pane.DispatchWheel2(alt, WheelAxis::Y, 1));
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);
    // With the drag flag added, the wheel follows the steps of NextZoomOut: 1.0 goes to 2/3, not
    // to 0.9.
    EXPECT_TRUE(pane.DispatchWheel2(altByPage, WheelAxis::Y, 1));
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0 / 3);
    // An amount of zero still counts as handled, but leaves the zoom as it is.
    EXPECT_TRUE(pane.DispatchWheel2(alt, WheelAxis::Y, 0));
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0 / 3);

    pane.SetZoom(1, std::nullopt);
    const IntPoint position = pane.GetScrollPosition();
    // Two units scroll by 32 pixels. The check is relative, because the zooming before may have
    // moved the position.
    EXPECT_TRUE(pane.DispatchWheel2({{10, 10}, {}}, WheelAxis::Y, 2));
    EXPECT_EQ(pane.GetScrollPosition(), (position + IntPoint{0, 32})) << "without Alt it scrolls, away from the origin";
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);
}

TEST_F(ZoomPane, DrawsTheDocumentWhiteWithALineAroundItOnTheWorkspace) {
    ScrollWindow window{
        "CountingZoomPane(view_id: 'test/zoom', width: 200, height: 150, view_binding: "
        "kBind_Scrollable, view_bounds_width: 100, view_bounds_height: 50);"};
    const auto& pane = window.Find<CountingZoomPane>("test/zoom");
    // A document smaller than the pane is centred, so the bounds start at negative coordinates:
    // (200 - 100) / 2 and (150 - 50) / 2 put them at (-50, -50).
    const IntPoint corner = -pane.GetBounds().GetTopLeft();  // where the document's corner is, from the pane's
    ASSERT_EQ(corner, (IntPoint{50, 50}));
    const auto shot = TakeScreenshot(IntRect::At(PointIn(pane, {}), {200, 150}));
    shot->KeepForPeople("zoom_pane");
    const Canvas::Rgb workspace = Canvas::ToRgb(TheDrawTools()->GetColor(LookPaint::AppWorkspace));
    const Canvas::Rgb white = 0xFFFFFF;
    const Canvas::Rgb black = 0x000000;
    // Points count from the pane's corner. The document covers 50 to 149 across and 50 to 99 down.
    // The line is one pixel wide just outside it, at 49 and 150 across and 49 and 100 down,
    // corners included, and the workspace starts one pixel further out.
    const struct {
        IntPoint at;
        Canvas::Rgb expected;
    } pixels[] = {
        {{50, 50}, white},     {{149, 99}, white},     {{49, 50}, black},       {{150, 75}, black},
        {{100, 49}, black},    {{100, 100}, black},    {{49, 49}, black},       {{150, 100}, black},
        {{48, 50}, workspace}, {{151, 75}, workspace}, {{100, 101}, workspace}, {{10, 10}, workspace},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(shot->At(p.at), p.expected) << p.at.x << "," << p.at.y;
    }
}

}  // namespace
}  // namespace Orvix
