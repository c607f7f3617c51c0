/*
 * Draws lines, rectangles, ovals, regions and borders on small canvases and compares the exact
 * pixels they cover. The expectations fix the geometry that callers build on: fills stop before
 * the right and bottom edges, lines include both ends, and a wide pen is centred on its path.
 * Sketches spell out small results row by row, while larger shapes are checked by ink bounds,
 * pixel counts or single pixels.
 */
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr CColor kRed{255, 0, 0};
constexpr CColor kGreen{0, 255, 0};
constexpr CColor kBlue{0, 0, 255};

// In bits the paint is 1100 and the destination 1010. Xor expects 1001, the inverse of the plain
// exclusive or, so black paint, which is all zeros, inverts what it covers and white leaves it
// alone.
TEST(PortShapes, TransferModesMixFillsAndPensWithTheDestination) {
    // Each digit of the paint, 0xC, meets each of the destination, 0xA: all four pairs of bits.
    const std::pair<TransferMode, Canvas::Rgb> cases[] = {
        {TransferMode::Copy, 0xCCCCCC},   {TransferMode::Or, 0xEEEEEE},       {TransferMode::Xor, 0x999999},
        {TransferMode::Clear, 0xBBBBBB},  {TransferMode::NotCopy, 0x333333},  {TransferMode::NotOr, 0xBBBBBB},
        {TransferMode::NotXor, 0x666666}, {TransferMode::NotClear, 0xEEEEEE},
    };
    const CColor paint{0xCCCCCC};
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        Canvas canvas{{8, 8}, CColor{0xAAAAAA}};
        canvas.FillRectWith({0, 0, 8, 1}, CFill{paint, mode});
        canvas.DrawLineWith({0, 1}, {7, 1}, CPen{paint, 1, 1, mode});
        // The slanting line starts and ends outside the canvas and passes y = 5 at x = 4, so the
        // pixel checked there belongs to the swept body of a wide line. A pixel mixed twice by Xor
        // would miss the expected value.
        canvas.DrawLineWith({-4, 4}, {12, 6}, CPen{paint, 3, 3, mode});
        for (const int y : {0, 1, 5}) {
            EXPECT_EQ(canvas.At({4, y}), expected) << y;
        }
    }
}

TEST(PortShapes, LinesIncludeBothEndsAndNothingBeyond) {
    const IntPoint from{12, 12};
    for (const IntPoint delta :
         {IntPoint{10, 0}, {0, -7}, {-1, 0}, {6, 6}, {-6, 6}, {9, 3}, {-9, -3}, {3, -9}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << delta.x << ", " << delta.y);
        Canvas canvas{{25, 25}};
        canvas.MoveTo(from);
        canvas.LineBy(delta);
        EXPECT_EQ(canvas.GetPenPosition(), from + delta);
        EXPECT_EQ(canvas.GetInkBounds(), IntRect::At(from, {1, 1}).Union(IntRect::At(from + delta, {1, 1})));
        // One pixel is drawn per step along the longer axis, plus the starting one: {9, 3} gives
        // 10 pixels, and {0, 0} still gives 1.
        EXPECT_EQ(canvas.Count(kBlack), std::max(std::abs(delta.x), std::abs(delta.y)) + 1);
    }
}

TEST(PortShapes, LandOnTheirPixels) {
    // Filling covers pixels 1 to 3 each way. A thin FrameRect also reaches column and row 4,
    // because its lines run to the right and bottom coordinates, whereas FillAndFrameRectWith
    // keeps its frame inside the filled pixels.
    static constexpr IntRect kRect{1, 1, 4, 4};
    const struct {
        const char* why;
        void (*draw)(CSystemPort&);
        const char* expected;
    } cases[] = {
        {"fill", [](CSystemPort& port) { port.FillRect(kRect); }, "..... .###. .###. .###. ....."},
        {"frame", [](CSystemPort& port) { port.FrameRect(kRect); }, "..... .#### .#..# .#..# .####"},
        {"inverting frame, each corner once",
         [](CSystemPort& port) {
             // Under Xor a corner painted by two sides would turn back to white, so the sides must
             // not overlap.
             port.FrameRectWith(kRect, CPen{1, 1, TransferMode::Xor});
         },
         "..... .#### .#..# .#..# .####"},
        {"fill and frame", [](CSystemPort& port) { port.FillAndFrameRectWith(kRect, CFill{kRed}, CPen{}); },
         "..... .###. .#r#. .###. ....."},
        {"invert",
         [](CSystemPort& port) {
             port.InvertRect(kRect);
             // Columns 2 and 3 of the middle row are inverted a second time and become white
             // again, while column 4 is inverted once and turns black.
             port.InvertRegion(CRegion{{2, 2, 5, 3}});
         },
         "..... .###. .#..# .###. ....."},
        {"point",
         [](CSystemPort& port) {
             // The nib starts half its size before the point, rounded down: 2 - 3 / 2 = 1 across
             // and 2 - 2 / 2 = 1 down, which gives columns 1 to 3 and rows 1 to 2.
             port.DrawLineWith({2, 2}, {2, 2}, CPen{3, 2});
         },
         "..... .###. .###. ..... ....."},
        {"wide line",
         [](CSystemPort& port) {
             port.DrawLineWith({3, 2}, {1, 2}, CPen{3});
         },
         "..... ##### ##### ##### ....."},
        {"wide slanting line, the nib swept along it",
         [](CSystemPort& port) {
             // The 3 by 3 nib stands at corners {0, 0}, {1, 1} and {2, 2} in turn, and the union
             // of these squares is the expected shape.
             port.DrawLineWith({1, 1}, {3, 3}, CPen{3});
         },
         "###.. ####. ##### .#### ..###"},
        {"region, framed by the pen's width and height",
         [](CSystemPort& port) {
             // The upright sides are one pixel wide and the level ones two high, which leaves red
             // only in the middle row.
             port.FillAndFrameRegionWith(CRegion{{0, 0, 5, 5}}, CFill{kRed}, CPen{1, 2});
         },
         "##### ##### #rrr# ##### #####"},
        {"border",
         [](CSystemPort& port) {
             // The insets are left 2, top 1, right 1 and bottom 0, so the last row of the
             // rectangle keeps its opening.
             port.FillFrame({0, 0, 5, 4}, {2, 1, 1, 0}, CFill{});
         },
         "##### ##..# ##..# ##..# ....."},
        {"border too wide to leave an interior",
         [](CSystemPort& port) { port.FillFrame(kRect, Insets::Uniform(2), CFill{}); },
         "..... .###. .###. .###. ....."},
        {"inside-out rectangle",
         [](CSystemPort& port) {
             // Left lies beyond right and top beyond bottom. Such a rectangle is empty and is not
             // turned the right way round.
             port.FillRect({4, 4, 1, 1});
         },
         "..... ..... ..... ..... ....."},
        {"no corner oval",
         [](CSystemPort& port) {
             // Negative oval sizes mean square corners. Unlike FrameRect, the outline stays within
             // the rectangle's own pixels.
             port.FrameRoundRect(kRect, {-5, -1});
         },
         "..... .###. .#.#. .###. ....."},
    };
    for (const auto& c : cases) {
        Canvas canvas{{5, 5}};
        c.draw(canvas);
        EXPECT_EQ(canvas.Sketch({{'r', kRed}}), c.expected) << c.why;
    }
}

// By default the left side owns the top left corner, the right side both of its corners and the
// bottom side the bottom left. TopLeftOver gives the top right corner to the top and the bottom
// left to the left.
TEST(PortShapes, BordersGiveEachCornerToItsOwner) {
    const CFill black, red{kRed}, green{kGreen}, blue{kBlue};
    // The trailing pack of the callers' lambdas takes the bounds and the insets together, so that
    // each call adds just its paints.
    const auto sketch = [](auto draw) {
        Canvas canvas{{3, 3}};
        draw(canvas, canvas.GetBounds(), Insets::Uniform(1));
        return canvas.Sketch({{'r', kRed}, {'g', kGreen}, {'b', kBlue}});
    };
    const SideFills sides{.left = &black, .top = &red, .right = &green, .bottom = &blue};

    EXPECT_EQ(sketch([&](Canvas& port, auto... area) { port.FrameSides(area..., sides); }), "#rg #.g bbg");
    EXPECT_EQ(sketch([&](Canvas& port, auto... area) { port.FrameSides(area..., sides, CornerRule::TopLeftOver); }),
              "#rr #.g #bg");
    // The bands go clockwise from the left side: left, top left, top, top right, right, bottom
    // right, bottom, bottom left. The null one leaves the bottom middle unpainted.
    const BandFills bands{&black, &red, &green, &blue, &red, &black, nullptr, &green};
    EXPECT_EQ(sketch([&](Canvas& port, auto... area) { port.FrameBands(area..., bands); }), "rgb #.r g.#");
}

TEST(PortShapes, OvalsStartOnePixelOutUnlessThinlyFramed) {
    const IntRect rect{4, 4, 24, 20};
    Canvas filled{{30, 30}};
    filled.FillOval(rect);
    // A filled oval reaches one pixel further left and up than its rectangle, which callers that
    // invalidate or clip by the rectangle must allow for.
    EXPECT_EQ(filled.GetInkBounds(), (IntRect{3, 3, 24, 20}));

    Canvas framed{{30, 30}};
    framed.FrameOval(rect);
    EXPECT_EQ(framed.GetInkBounds(), rect);
}

TEST(PortShapes, WideFramesLeaveTheInteriorAloneAndHaveNoHoles) {
    const IntRect rect{4, 4, 24, 24};
    const CPen wide{3};
    Canvas canvas{{30, 30}};
    canvas.FrameRectWith(rect, wide);
    // A pen of 3 centred on the outline of a 20 pixel square reaches 20 + 3 = 23 outside and 20 -
    // 3 = 17 inside. An exact count rules out both gaps in the ring and spill into the interior.
    EXPECT_EQ(canvas.Count(kBlack), 23 * 23 - 17 * 17);

    canvas.FrameOvalWith(rect, wide);
    canvas.FrameRoundRectWith(rect, wide, {8, -1});
    EXPECT_EQ(canvas.At({14, 14}), Canvas::ToRgb(kWhite));
}

// Clear bits of a patterned pen paint white instead of letting the red ground through, as x = 5
// shows.
TEST(PortShapes, APatternedPenPaintsItsPattern) {
    Canvas canvas{{12, 5}, kRed};
    canvas.DrawLineWith({2, 2}, {9, 2}, CPen{kCheckerPattern});
    EXPECT_EQ(canvas.At({4, 2}), Canvas::ToRgb(kBlack));
    EXPECT_EQ(canvas.At({5, 2}), Canvas::ToRgb(kWhite));
    EXPECT_EQ(canvas.GetInkBounds().GetHeight(), 1);
}

}  // namespace
}  // namespace Orvix
