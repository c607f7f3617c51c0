/*
 * Checks the state a drawing port carries from call to call: origin, clip, pattern origin, current
 * paints and the device state beneath them. Each test changes some of it on a small Canvas, then
 * draws and reads back ink bounds or a sketch, since state that is merely reported might not reach
 * the pixels. A sketch gives the rows from the top, '.' for clean and '#' for black.
 */
#include "drawing/ports/port_state.h"

#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr CColor kRed{255, 0, 0};

TEST(PortState, PatternsStayOnTheLocalOriginOrThePatternOrigin) {
    const CFill dot{Pattern{{0x80}}};
    const struct {
        IntPoint origin;
        IntPoint patternOrigin;
        IntPoint dot;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}}, {{-3, 10}, {0, 0}, {0, 16}}, {{2, 0}, {5, 5}, {5, 5}}, {{-9, -9}, {-2, 3}, {-2, -5}}};
    for (const auto& c : cases) {
        // An 8 by 8 canvas holds exactly one repeat of the pattern, so a single dot shows its
        // phase. With origin {-9, -9} the local pixels run from -9 to -2, and pattern origin {-2,
        // 3} puts the dot at x = -2 and y = 3 - 8 = -5.
        Canvas canvas{{8, 8}};
        // SetOrigin must discard this offset, or the first case would find its dot at {1, 1}.
        canvas.SetPatternOrigin({1, 1});
        canvas.SetOrigin(c.origin);
        if (c.patternOrigin != IntPoint{}) canvas.SetPatternOrigin(c.patternOrigin);
        canvas.FillRectWith(canvas.GetLocalBounds(), dot);
        EXPECT_EQ(canvas.GetInkBounds(), IntRect::At(c.dot, {1, 1})) << c.origin.x;
    }
}

TEST(PortState, TheClipIsLocalAndStaysOnItsPixelsWhenTheOriginMoves) {
    Canvas canvas{{4, 3}};
    canvas.SetOrigin({10, 20});
    canvas.SetClip(CRegion{{11, 21, 13, 22}});
    EXPECT_EQ(canvas.GetClip().GetBounds(), (IntRect{11, 21, 13, 22}));

    // The offset is subtracted from local coordinates: 11 - 15 = -4 and 21 - 20 = 1, while the
    // pixels under the clip stay put.
    canvas.UnoffsetOrigin({15, 20});
    EXPECT_EQ(canvas.GetClip().GetBounds(), (IntRect{-4, 1, -2, 2}));
    canvas.FillRect({-100, -100, 100, 100});
    EXPECT_EQ(canvas.Sketch(), ".... .##. ....");

    canvas.ResetAll();
    EXPECT_EQ(canvas.GetClip().GetBounds(), (IntRect{0, 0, 4, 3}));
}

TEST(PortState, AScopeRestoresOriginAndClipEvenAfterAThrow) {
    Canvas canvas{{8, 8}};
    canvas.SetOrigin({-2, 5});
    canvas.SetClip(CRegion{{0, 6, 3, 9}});
    try {
        const CPortState saved{canvas};
        canvas.SetOrigin({40, 40});
        canvas.SetClip({});
        throw 0;
    } catch (int) {
    }
    EXPECT_EQ(canvas.GetPixmapBounds(), (IntRect{-2, 5, 6, 13}));
    canvas.FillRect(canvas.GetLocalBounds());
    EXPECT_EQ(canvas.GetInkBounds(), (IntRect{0, 6, 3, 9}));
}

TEST(PortState, GivenPaintsBecomeCurrentAndSurviveAReset) {
    Canvas canvas{{4, 1}};
    canvas.FillRectWith({0, 0, 1, 1}, CFill{kRed});
    canvas.EraseRectWith({1, 0, 2, 1}, CFill{kBlack});
    canvas.ResetDrawingState();
    // The two calls without a paint reuse the red and the black given above, which the reset has
    // to leave current.
    canvas.FillRect({2, 0, 3, 1});
    canvas.EraseRect({3, 0, 4, 1});
    EXPECT_EQ(canvas.Sketch({{'r', kRed}}), "r#r#");
}

TEST(PortState, ASavedDeviceStateOutlivesThePaintsThatWereReplaced) {
    Canvas canvas{{2, 1}};
    canvas.SetFill(CFill{kRed});
    {
        // The saved state needs the red brush after SetFill has replaced it. Painting through the
        // raw device context then shows what is really selected there, not what the port
        // remembers.
        const CDeviceState saved = canvas.SaveDeviceState();
        canvas.SetFill(CFill{TransferMode::NotCopy});
        canvas.RestoreDeviceState(saved);
    }
    ::PaintRgn(canvas.GetDeviceContext(), CRegion{{0, 0, 1, 1}}.GetHandle());
    EXPECT_EQ(canvas.Sketch({{'r', kRed}}), "r.");
}

}  // namespace
}  // namespace Orvix
