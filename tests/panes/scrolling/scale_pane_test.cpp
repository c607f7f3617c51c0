/*
 * Builds scale panes from layout text and checks how document size, scale, resolutions and pane
 * size combine into the content frame and the scroll position. Two modes are covered: a scale that
 * is set and stays, and fitting, where the scale is worked out again at each resize until SetScale
 * ends it. Further tests cover the anchor that stays in place while scaling, changes that an axis
 * refuses, and the mapping between pixels and document units. Most windows come from one helper
 * that produces the layout text.
 */
#include "panes/scrolling/scale_pane.h"

#include "core/base/numbers.h"
#include "tests/panes/scrolling/scroll_window.h"

#include <string>

namespace Orvix {
namespace {

constexpr RealPoint kCentre{0.5, 0.5};

/// A scale pane 400 × 300 with a document of a size, and whatever else the properties say.
std::string ScaleLayout(IntPoint document, const std::string& properties = "",
                        const char* binding = "kBind_Scrollable") {
    // The properties are appended as raw layout text. The separating comma is added only when
    // there are some.
    return "CScalePane(view_id: 'test/pane', width: 400, height: 300, view_binding: " + std::string{binding} +
           ", view_bounds_width: " + std::to_string(document.x) +
           ", view_bounds_height: " + std::to_string(document.y) + (properties.empty() ? "" : ", " + properties) + ");";
}

using ScalePane = ScrollingTest;

TEST_F(ScalePane, TakesItsScaleAndResolutionsFromTheLayout) {
    ScrollWindow window{ScaleLayout({300, 200}, "scale: 2, base_resolution: 144, local_resolution: 72")};
    const auto& pane = window.Find<CScalePane>("test/pane");
    EXPECT_EQ(pane.GetViewBounds(), (IntRect{0, 0, 300, 200}));
    EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2}));
    EXPECT_EQ(pane.GetBaseResolution(), (RealPoint{144, 144}));
    EXPECT_EQ(pane.GetLocalResolution(), (RealPoint{72, 72}));
    // 2 × 72 / 144 = 1, so the content frame is as large as the document in spite of the scale of
    // 2.
    EXPECT_EQ(pane.GetEffectiveScale(), (RealPoint{1, 1}));
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 300, 200}));
}

// The cushion is taken off both sides of each axis, so 400 × 300 leaves 380 × 280. A document of
// 1000 × 500 then fits at 380 / 1000 = 0.38 and covers 380 × 190.
TEST_F(ScalePane, FitsTheDocumentWithinItsCushionAndRefitsWhenResized) {
    const struct {
        const char* why;
        IntPoint document;
        double scale;
        IntRect content;
    } cases[] = {
        {"the width limits", {1000, 500}, 0.38, {0, 0, 380, 190}},
        {"the height limits", {500, 1000}, 0.28, {0, 0, 140, 280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScrollWindow window{ScaleLayout(c.document, "fit_in_view: true, fit_in_view_cushion: 10")};
        auto& pane = window.Find<CScalePane>("test/pane");
        EXPECT_TRUE(pane.IsFitInView());
        EXPECT_DOUBLE_EQ(pane.GetScale().x, c.scale);
        EXPECT_DOUBLE_EQ(pane.GetScale().y, c.scale);
        EXPECT_EQ(pane.GetContentFrame(), c.content);
    }

    ScrollWindow window{ScaleLayout({500, 1000}, "fit_in_view: true, fit_in_view_cushion: 10")};
    auto& pane = window.Find<CScalePane>("test/pane");
    // Less the cushion, 280 × 780 is left. 280 / 500 = 0.56 is now below 780 / 1000 = 0.78, so the
    // limiting side changes.
    pane.SetSize({300, 800});
    EXPECT_DOUBLE_EQ(pane.GetScale().x, 0.56) << "now the width limits";
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 280, 560}));

    // Setting a scale by hand ends the fitting, which is why the resize after it leaves the scale
    // alone.
    pane.SetScale({2, 2});
    EXPECT_FALSE(pane.IsFitInView());
    EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2}));
    pane.SetSize({400, 300});
    EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2})) << "no more fitting";
}

// Twice a cushion of 250 exceeds the width of 400, and twice 150 uses up the height of 300
// exactly. In such cases fitting stays switched on, but the scale of 2 from the layout remains in
// force, also through ZoomToFit and a resize.
TEST_F(ScalePane, FittingWithoutRoomKeepsTheStoredScale) {
    const struct {
        const char* why;
        std::string layout;
    } cases[] = {
        {"an empty document", ScaleLayout({0, 500}, "scale: 2, fit_in_view: true")},
        {"a cushion wider than the pane",
         ScaleLayout({1000, 500}, "scale: 2, fit_in_view: true, fit_in_view_cushion: 250")},
        {"a cushion that fills the pane",
         ScaleLayout({1000, 500}, "scale: 2, fit_in_view: true, fit_in_view_cushion: 150")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScrollWindow window{c.layout};
        auto& pane = window.Find<CScalePane>("test/pane");
        EXPECT_TRUE(pane.IsFitInView());
        EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2}));
        pane.ZoomToFit(false);
        EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2}));
        pane.SetSize({10, 10});
        EXPECT_EQ(pane.GetScale(), (RealPoint{2, 2}));
    }
}

TEST_F(ScalePane, ScalingKeepsTheDocumentPointAtTheCentreOrTheAnchorAtItsFraction) {
    ScrollWindow window{
        "CScalePane(view_id: 'test/pane', width: 200, height: 100, view_binding: kBind_Scrollable, "
        "view_bounds_width: 1000, view_bounds_height: 800);"};
    auto& pane = window.Find<CScalePane>("test/pane");
    // With a view of 200 × 100 this puts document point (400, 250) at the centre. At scale 2 that
    // point is at pixel (800, 500), and half a view less gives the scroll position (700, 450).
    pane.ScrollTo({300, 200}, ScrollNotice::Silent);
    pane.SetScale({2, 2});
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 2000, 1600}));
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{700, 450}));
    EXPECT_EQ(pane.PixelToDocument({800, 500}), (RealPoint{400, 250}));

    // The anchor is in document units and the fraction {0, 0} is the view's top left. Halved,
    // (900.7, 700.2) truncates to (450, 350), but content of 500 × 400 in a view of 200 × 100
    // scrolls no further than (300, 300).
    pane.ComputeScale({.scale = RealPoint{0.5, 0.5}}, RealPoint{900.7, 700.2}, {0, 0}, KeepValue);
    EXPECT_EQ(pane.GetContentFrame(), (IntRect{0, 0, 500, 400}));
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{300, 300})) << "(450, 350) at the top left, as far as it goes";

    // The scale is the one already in force, so even a new anchor does not scroll the pane.
    pane.ComputeScale({.scale = RealPoint{0.5, 0.5}}, RealPoint{100, 80}, {0, 0}, KeepValue);
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{300, 300})) << "nothing differs, so nothing moves";
    pane.ComputeScale({.scale = RealPoint{1, 1}}, RealPoint{100, 80}, {0, 0}, KeepValue);
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{100, 80}));
}

TEST_F(ScalePane, AnAxisThatDoesNotScrollAndNumbersThatAreNotPositiveAreIgnored) {
    // Only the x axis scrolls, so the document's height of 0 is not used and the view bounds take
    // the pane's 300 pixels instead.
    ScrollWindow window{ScaleLayout({500, 0}, "", "kBind_XScrollable")};
    auto& pane = window.Find<CScalePane>("test/pane");
    EXPECT_EQ(pane.GetViewBounds(), (IntRect{0, 0, 500, 300})) << "pixels across the other axis";

    // Every value is given for both axes, but only the x parts are taken. The content is then 50 ×
    // 2 × 72 / 144 = 50 pixels wide.
    pane.ComputeScale(
        {.viewBounds = IntRect{0, 0, 50, 50}, .scale = RealPoint{2, 2}, .baseResolution = RealPoint{144, 144}},
        std::nullopt, kCentre, KeepValue);
    EXPECT_EQ(pane.GetViewBounds(), (IntRect{0, 0, 50, 300}));
    EXPECT_EQ(pane.GetScale(), (RealPoint{2, 1}));
    EXPECT_EQ(pane.GetBaseResolution(), (RealPoint{144, 72}));
    EXPECT_EQ(pane.GetContentFrame().GetWidth(), 50);

    // On the scrolling axis, the zero scale and the negative resolution are dropped and the former
    // values stay.
    pane.ComputeScale({.scale = RealPoint{0, -1}, .localResolution = RealPoint{-72, 0}}, std::nullopt, kCentre,
                      KeepValue);
    EXPECT_EQ(pane.GetScale(), (RealPoint{2, 1}));
    EXPECT_EQ(pane.GetLocalResolution(), (RealPoint{72, 72}));

    pane.FitInView();
    EXPECT_FALSE(pane.IsFitInView()) << "both axes must scroll";
}

TEST_F(ScalePane, ZoomToFitEnlargesOnlyWhenAsked) {
    ScrollWindow window{ScaleLayout({100, 50})};
    auto& pane = window.Find<CScalePane>("test/pane");
    // The fit would be min(400 / 100, 300 / 50) = 4. Passing true holds it at 1, while false lets
    // it reach 4; shrinking, as to 0.4 for the large document, happens even with true.
    pane.ZoomToFit(true);
    EXPECT_EQ(pane.GetScale(), (RealPoint{1, 1})) << "wholly in sight at 100 %";
    pane.SetScale({0.5, 0.5});
    pane.ZoomToFit(true);
    EXPECT_EQ(pane.GetScale(), (RealPoint{1, 1}));
    pane.ZoomToFit(false);
    EXPECT_EQ(pane.GetScale(), (RealPoint{4, 4}));

    ScrollWindow large{ScaleLayout({1000, 500})};
    auto& big = large.Find<CScalePane>("test/pane");
    big.ZoomToFit(true);
    EXPECT_DOUBLE_EQ(big.GetScale().x, 0.4);
}

TEST_F(ScalePane, MapsPixelsToTheDocumentUnitsTheyTouch) {
    ScrollWindow window{ScaleLayout({100, 100}, "scale: 2")};
    const auto& pane = window.Find<CScalePane>("test/pane");
    // At scale 2, pixels 10 to 20 touch units 5 to 10. One unit is added on each side, giving 4 to
    // 11, and that covers pixels 8 to 22. The result is cut to the document, so an area wholly
    // outside it comes back empty.
    const struct {
        IntRect pixels, document, covered;
    } cases[] = {
        {{10, 10, 20, 20}, {4, 4, 11, 11}, {8, 8, 22, 22}},
        {{0, 0, 4, 4}, {0, 0, 3, 3}, {0, 0, 6, 6}},
        {{196, 196, 200, 200}, {97, 97, 100, 100}, {194, 194, 200, 200}},
        {{-50, -50, -10, -10}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const CScalePane::DocumentArea area = pane.PixelRectToDocRect(c.pixels);
        EXPECT_EQ(area.document, c.document);
        EXPECT_EQ(area.pixels, c.covered);
    }
}

TEST_F(ScalePane, InvalidatesTheDocumentRectanglesPixelsWithAMargin) {
    ScrollWindow window{ScaleLayout({100, 100}, "scale: '2.5'")};
    auto& pane = window.Find<CScalePane>("test/pane");
    // The update region must be empty first, because the bounds compared below would include older
    // damage. The second Settle serves the same purpose.
    Settle();
    ASSERT_TRUE(window.GetUpdateRegion().IsEmpty());
    pane.InvalidateDocRect({10, 10, 21, 21}, Repaint::Later);
    EXPECT_EQ(window.GetUpdateRegion().GetBounds(), pane.LocalToWindowRect({24, 24, 53, 53})) << "25 to 52.5, floored";
    Settle();
    // 60 × 2.5 = 150, less the margin of one pixel, is 149. The far edge of 200 is beyond the
    // document and ends at 100 × 2.5 = 250, without a margin.
    pane.InvalidateDocRect({60, 60, 200, 200}, Repaint::Later);
    EXPECT_EQ(window.GetUpdateRegion().GetBounds(),
              pane.LocalToWindowRect({149, 149, 250, 250}).Intersection(IntRect::At({}, window.GetBounds().GetSize())))
        << "no further than the document, and than the window";
}

}  // namespace
}  // namespace Orvix
