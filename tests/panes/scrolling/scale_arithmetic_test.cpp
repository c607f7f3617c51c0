/*
 * Checks the arithmetic behind scaling and zooming without a window: fit scales, pixel sizes,
 * rectangle mapping, aspect fitting and the ladder of zoom steps. Nearly all of it rests on one
 * relation, that the effective scale of an axis is its scale times local resolution over base
 * resolution. The rest pins down the edges: empty sizes, zero or negative resolutions, infinite
 * and NaN values, and rounding below zero. The tests share no state beyond the helper that builds
 * a document.
 */
#include "panes/scrolling/scale_arithmetic.h"

#include "core/base/numbers.h"
#include "panes/scrolling/zoom_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace Orvix {
namespace {

// With both resolutions at their default of 72 the ratio is 1, so a case that leaves them out
// tests the scale by itself.
DocumentScale Document(IntPoint size, RealPoint base = {72, 72}, RealPoint local = {72, 72}) {
    return {.viewBounds = IntRect::At({}, size), .baseResolution = base, .localResolution = local};
}

// The smaller of the two axis ratios wins: 1000 × 500 in 380 × 280 gives 0.38 and 0.56, hence
// 0.38. A base of 144 against a local 72 halves the effective scale, so the stored scale must
// double to 0.76.
TEST(DocumentScale, FitsTheLongerSideAndRefusesAnEmptyDocumentOrArea) {
    const struct {
        const char* why;
        DocumentScale document;
        IntPoint available;
        std::optional<double> expected;
    } cases[] = {
        {"the width limits", Document({1000, 500}), {380, 280}, 0.38},
        {"the height limits", Document({500, 1000}), {380, 280}, 0.28},
        {"a resolution ratio counts", Document({1000, 500}, {144, 144}), {380, 280}, 0.76},
        {"an empty document", Document({0, 500}), {380, 280}, std::nullopt},
        {"a document without height", Document({1000, 0}), {380, 280}, std::nullopt},
        {"a cushion larger than the bounds", Document({1000, 500}), {-20, -40}, std::nullopt},
        {"no room at all", Document({1000, 500}), {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<double> fit = c.document.GetFitScale(c.available);
        // An ASSERT, because the comparison below dereferences the expected value whenever a fit
        // came back.
        ASSERT_EQ(fit.has_value(), c.expected.has_value());
        if (fit) {
            EXPECT_DOUBLE_EQ(*fit, *c.expected);
        }
    }
}

TEST(DocumentScale, PixelFitScalesFallBackToOneWhereTheyCannotBeSaid) {
    EXPECT_DOUBLE_EQ(Document({100, 100}).GetLargerPixelFitScale(1), 0.01) << "one pixel of a 100-unit document";
    // Across, 32000 / 4000 is 8; down, 32000 / 3000 is about 10.67. The smaller and the larger of
    // these two are what the pair of methods return.
    EXPECT_DOUBLE_EQ(Document({4000, 3000}).GetSmallerPixelFitScale(32000), 8.0);
    EXPECT_DOUBLE_EQ(Document({4000, 3000}).GetLargerPixelFitScale(32000), 32000.0 / 3000);
    // Across, 100 / 200 is doubled by the resolution ratio 144 / 72; down, 100 / 100 meets a ratio
    // of 1.
    EXPECT_EQ(Document({200, 100}, {144, 72}).GetPixelFitScales({100, 100}), (RealPoint{1.0, 1.0}));

    const struct {
        const char* why;
        DocumentScale document;
        std::int32_t pixels;
    } fallbacks[] = {
        {"no pixel", Document({100, 100}), 0},
        {"an empty document", Document({0, 0}), 10},
        {"a zero base resolution", Document({100, 100}, {0, 0}), 10},
        {"a negative local resolution", Document({100, 100}, {72, 72}, {-72, -72}), 10},
    };
    for (const auto& c : fallbacks) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.document.GetPixelFitScales({c.pixels, c.pixels}), (RealPoint{1.0, 1.0}));
    }
}

TEST(DocumentScale, EffectiveScaleAndPixelSizeSaturateRatherThanOverflow) {
    DocumentScale document = Document({300, 200}, {72, 72}, {144, 36});
    document.scale = {0.5, 3};
    // Across 0.5 × 144 / 72 = 1, down 3 × 36 / 72 = 1.5. The 300 × 200 document therefore takes
    // 300 × 300 pixels.
    EXPECT_EQ(document.GetEffectiveScale(), (RealPoint{1.0, 1.5}));
    EXPECT_EQ(document.GetPixelSize(), (IntPoint{300, 300}));

    // A zero base makes the effective scale infinite across, and the conversion to a pixel count
    // must stop at the largest integer.
    document.baseResolution = {0, 72};
    EXPECT_EQ(document.GetPixelSize().x, std::numeric_limits<std::int32_t>::max()) << "infinitely many pixels";
    EXPECT_EQ(TruncToPixel(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToPixel(-1e12), std::numeric_limits<std::int32_t>::min());
    // Halves round away from zero on both sides.
    EXPECT_EQ(RoundToPixel(2.5), 3);
    EXPECT_EQ(RoundToPixel(-2.5), -3);
}

TEST(RectMapping, ScalesEachAxisAndSendsAnEmptySourceToTheTargetsEdge) {
    // The source is 200 × 100 and the target 100 × 200, so x is halved and y doubled before the
    // target's corner (10, 20) is added: (50, 25) becomes (10 + 25, 20 + 50).
    const RectMapping mapping{{0, 0, 200, 100}, {10, 20, 110, 220}};
    EXPECT_EQ(mapping.Map(RealPoint{50, 25}), (RealPoint{35, 70}));
    EXPECT_EQ(mapping.Map(IntPoint{3, 3}, FloorValue), (IntPoint{11, 26})) << "11.5 floored";
    EXPECT_EQ(mapping.Map(IntPoint{-3, -1}, KeepValue), (IntPoint{8, 18})) << "8.5 truncated";
    EXPECT_EQ(mapping.Map(IntPoint{-3, -1}, FloorValue), (IntPoint{8, 18}));
    // The two roundings part only below zero: -1 × 0.3 = -0.3 floors to -1 but truncates to 0.
    EXPECT_EQ(RectMapping({0, 0, 10, 10}, {0, 0, 3, 3}).Map(IntPoint{-1, -1}, FloorValue), (IntPoint{-1, -1}))
        << "-0.3 floored";
    EXPECT_EQ(RectMapping({0, 0, 10, 10}, {0, 0, 3, 3}).Map(IntPoint{-1, -1}, KeepValue), (IntPoint{0, 0}));
    EXPECT_EQ(mapping.Map(IntRect{0, 0, 200, 100}, FloorValue), (IntRect{10, 20, 110, 220}));

    // A source without extent has no ratio to scale by, so whatever the point, the answer is the
    // target's top left corner.
    const RectMapping empty{{5, 5, 5, 5}, {10, 20, 110, 220}};
    EXPECT_EQ(empty.Map(IntPoint{99, -99}, FloorValue), (IntPoint{10, 20}));
}

// Content is only ever shrunk: 800 × 200 is halved to 400 × 100, while 300 × 200 stays as it is.
TEST(FitWithinKeepingAspect, LimitsTheContentToTheViewBounds) {
    const struct {
        IntPoint content, limit;
        IntRect expected;
    } cases[] = {
        {{300, 200}, {400, 400}, {0, 0, 300, 200}},  // fits
        {{800, 200}, {400, 400}, {0, 0, 400, 100}},  // too wide
        {{200, 800}, {400, 400}, {0, 0, 100, 400}},  // too tall
        {{0, 200}, {400, 400}, {}},                  // empty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitWithinKeepingAspect(c.content, c.limit), c.expected);
    }
}

// A zoom between two steps goes to its neighbours, as 14 goes to 16 or 12. Beyond the ends the
// answers are held: 20 behaves like 16, so its step above is 16, and 0.0005 gives 0.001 both ways.
TEST(ZoomSteps, GoFromStepToStepAndKeepSixteenAsTheTop) {
    const struct {
        double zoom, above, below;
    } cases[] = {
        {1.0, 2.0, 2.0 / 3},    {0.3, 1.0 / 3, 0.25}, {16, 16, 12},           {20, 16, 12},
        {12, 16, 10},           {14, 16, 12},         {0.005, 0.01, 0.001},   {0.003, 0.005, 0.001},
        {0.0005, 0.001, 0.001}, {1.0 / 3, 0.5, 0.25}, {0.0625, 0.125, 0.025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_DOUBLE_EQ(GetZoomStepAbove(c.zoom), c.above);
        EXPECT_DOUBLE_EQ(GetZoomStepBelow(c.zoom), c.below);
    }
}

TEST(ZoomSteps, ATenthStepMovesToTheNextTenthBetweenNeighbours) {
    const auto above = [](double zoom) { return GetZoomStepAbove(zoom); };
    const auto below = [](double zoom) { return GetZoomStepBelow(zoom); };
    // The neighbours 1 and 2 are 1.0 apart, so a tenth is 0.1. Downward from 1.0 the neighbour is
    // 2/3, the gap a third, and a tenth of it 0.1 / 3.
    EXPECT_DOUBLE_EQ(MoveZoomByATenth(1.0, true, above, below), 1.1);
    EXPECT_DOUBLE_EQ(MoveZoomByATenth(1.1, true, above, below), 1.2);
    EXPECT_DOUBLE_EQ(MoveZoomByATenth(1.94, true, above, below), 2.0) << "past the last tenth, the step itself";
    EXPECT_DOUBLE_EQ(MoveZoomByATenth(1.0, false, above, below), 1.0 - 0.1 / 3);
    EXPECT_DOUBLE_EQ(MoveZoomByATenth(2.0, false, above, below), 1.9);

    // Both neighbours equal the zoom itself, so the gap is zero and the zoom must come back
    // unchanged.
    const auto stuck = [](double zoom) { return zoom; };
    EXPECT_DOUBLE_EQ(MoveZoomByATenth(5.0, true, stuck, stuck), 5.0) << "no room between the steps";
}

}  // namespace
}  // namespace Orvix
