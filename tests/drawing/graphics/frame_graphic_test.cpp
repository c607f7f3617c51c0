/*
 * Draws frames into small canvases and compares their pixels with expected pictures, first in the
 * classic look and then with a window's visual style. A picture is a string with one letter per
 * pixel and a space between rows, where a dot is untouched background. A plain Canvas gives the
 * classic result, while a WindowCanvas also offers a window whose style can take over.
 * DistinctColors must live through both drawing and sketching, because it changes the system
 * colours and puts them back when destroyed.
 */
#include "drawing/graphics/frame_graphic.h"

#include "drawing/graphics/border.h"
#include "drawing/theme/visual_style.h"
#include "tests/drawing/look_fixtures.h"
#include "tests/support/scoped_look.h"

#include <cmath>

namespace Orvix {
namespace {

constexpr IntRect kSquare{0, 0, 5, 5};
constexpr char kEtched[] = "ssssh shhsh sh.sh ssssh hhhhh";
constexpr char kBlank[] = "..... ..... ..... ..... .....";

// The values 20 and -1 must behave as kFrameEmpty does: no pixels painted and no room taken.
TEST(FrameGraphic, EachClassicKindPaintsExactlyTheRoomItTakes) {
    const struct {
        FrameKind kind;
        const char* expected;
    } cases[] = {
        {kFrameEmpty, kBlank},
        {FrameKind{20}, kBlank},
        {FrameKind{-1}, kBlank},
        {kFrameSolidDark, "##### #...# #...# #...# #####"},
        {kFrameSolidGray, "sssss s...s s...s s...s sssss"},
        {kFrameSolidLight, "hhhhh h...h h...h h...h hhhhh"},
        {kFrameOut3D, "hhhhh h...s h...s h...s hssss"},
        {kFrameIn3D, "ssssh s...h s...h s...h hhhhh"},
        {kFrameScrollerWell, "ssssh sddfh sd.fh sfffh hhhhh"},
        {kFrameEtched, kEtched},
        {kFramePrimaryGroup, kEtched},
        {kFrameSecondaryGroup, kEtched},
        {kFrameActiveBorder, kEtched},
        {kFrameDimBorder, kEtched},
        {kFramePlacard, kEtched},
        {kFrameTargetRing, "fsssf ssrss sr.rs ssrss fsssf"},
        {kDividerLeft, "sh... sh... sh... sh... hh..."},
        {kDividerTop, "ssssh hhhhh ..... ..... ....."},
        {kDividerRight, "...sh ...sh ...sh ...sh ...hh"},
        {kDividerBottom, "..... ..... ..... ssssh hhhhh"},
        {kDividerLeftRight, "sh.sh sh.sh sh.sh sh.sh hh.hh"},
        {kDividerTopBottom, "ssssh hhhhh ..... ssssh hhhhh"},
        {kDividerLeftUIB, "g.... g.... g.... g.... g...."},
        {kDividerTopUIB, "ggggg ..... ..... ..... ....."},
        {kDividerRightUIB, "....g ....g ....g ....g ....g"},
        {kDividerBottomUIB, "..... ..... ..... ..... ggggg"},
    };
    const DistinctColors colors;
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        const CFrameGraphic frame{kSquare, kind};
        Canvas canvas{kSquare.GetSize()};
        canvas.Draw(frame);
        EXPECT_EQ(DistinctColors::Sketch(canvas), expected);

        const IntRect interior = frame.GetInteriorRect();
        // As many pixels stay white as the interior holds: 3 * 3 = 9 for kFrameOut3D, 1 * 5 = 5
        // for kDividerLeftRight. A frame that painted into its interior, or left a gap beside it,
        // would upset the count.
        EXPECT_EQ(canvas.Count(kWhite), interior.GetWidth() * interior.GetHeight());
        // Growing the interior must lead back to the bounds, so the two calculations have to
        // change together.
        EXPECT_EQ(CFrameGraphic::GetOuterRect(interior, kind), kSquare);
        // This compares addresses, not text. It works because the rows in question name the same
        // kEtched array; a row that spelled the picture out could fail here.
        EXPECT_EQ(frame.IsGroupFrame(), expected == kEtched && kind != kFrameEtched);
    }
}

TEST(FrameGraphic, AWindowWithoutAVisualStyleGetsTheClassicLook) {
    // Under this look even a canvas that names a window must draw the etched frame.
    const ScopedLook look{Look::Classic};
    const DistinctColors colors;
    const PlainWindow window;
    WindowCanvas canvas{window, kSquare.GetSize()};
    DrawFrameKind(canvas, kSquare, kFramePrimaryGroup);
    EXPECT_EQ(DistinctColors::Sketch(canvas), kEtched);
}

TEST(FrameGraphic, AThemedGroupIsTheStylesGroupBox) {
    const PlainWindow window;
    // The margins of 2 and 3 pixels within the 40 by 30 canvas let the ink bounds reveal painting
    // beyond the rectangle.
    const IntRect rect{2, 3, 38, 27};
    WindowCanvas drawn{window, {40, 30}}, expected{window, {40, 30}};
    DrawFrameKind(drawn, rect, kFramePlacard);
    CVisualStyle::Open(window.Get(), L"BUTTON")
        .DrawBackground(expected.GetDeviceContext(), BP_GROUPBOX, GBS_NORMAL, rect);
    // Without this check two blank canvases would pass the comparison below.
    EXPECT_EQ(drawn.GetInkBounds(), rect);
    EXPECT_EQ(ReadPixels(drawn), ReadPixels(expected));
}

TEST(FrameGraphic, AThemedDividerHasItsLineOnTheOuterEdge) {
    const struct {
        FrameKind kind;
        int part;
        const char* expected;
    } cases[] = {
        {kDividerLeftRight, TP_SEPARATOR, "Lf.fL Lf.fL Lf.fL Lf.fL Lf.fL"},
        {kDividerTopBottom, TP_SEPARATORVERT, "LLLLL fffff ..... fffff LLLLL"},
    };
    const DistinctColors colors;
    const PlainWindow window;
    for (const auto& [kind, part, expected] : cases) {
        const CColor line = CVisualStyle::Open(window.Get(), L"TOOLBAR")
                                .GetColor(part, TS_NORMAL, TMT_FILLCOLORHINT, DistinctColors::kShadow);
        // The line's colour comes from the current style and might be white, so an unlikely
        // background keeps untouched pixels apart from it.
        WindowCanvas canvas{window, kSquare.GetSize(), CColor{1, 2, 3}};
        DrawFrameKind(canvas, kSquare, kind);
        EXPECT_EQ(canvas.Sketch({{'L', line}, {'f', DistinctColors::kFace}}), expected);
    }
}

TEST(FrameGraphic, TheDividerGrayStandsOutAtAnyBrightness) {
    // The values fit a step of 0.24 up from a dark brightness and down from a lighter one, scaled
    // by 255 and truncated: 0.44 * 255 = 112.2 gives 112, and 0.23 * 255 = 58.65 gives 58.
    EXPECT_EQ(GetDividerGray(0.2f), (CColor{112, 112, 112}));
    EXPECT_EQ(GetDividerGray(0.47f), (CColor{58, 58, 58}));
    // Beyond 0 to 1 the grey is the low byte of the level, which is negative below -0.24.
    const struct {
        float brightness;
        std::uint8_t gray;
    } outside[] = {{2, 192}, {100, 94}, {-0.5f, 190}, {-1, 63}, {NAN, 0}, {INFINITY, 0}};
    // For 2 the step down gives 1.76 * 255 = 448.8, truncated to 448, whose low byte is 448 - 256
    // = 192. For -0.5 the step up gives -66, and 256 - 66 = 190. NaN and infinity must come out as
    // 0.
    for (const auto& c : outside) {
        EXPECT_EQ(GetDividerGray(c.brightness), (CColor{c.gray, c.gray, c.gray})) << c.brightness;
    }
    EXPECT_EQ(GetBrightnessDividerFill(kDividerTopUIB).value().GetColor(), (CColor{193, 193, 193}));
    EXPECT_FALSE(GetBrightnessDividerFill(kDividerTop));
}

TEST(FrameBorder, PaintsItsRegionWhichLiesOutsideTheBounds) {
    const IntRect bounds{10, 10, 50, 30};
    const CFrameBorder ring{kFrameTargetRing};
    // The ring is 2 pixels wide, so its edges lie at 10 - 2 = 8 and at 50 + 2 = 52 and 30 + 2 =
    // 32.
    EXPECT_EQ(ring.GetOuterRegion(bounds).GetBounds(), (IntRect{8, 8, 52, 32}));
    EXPECT_TRUE(CFrameBorder{kFrameEmpty}.GetBorderRegion(bounds).IsEmpty());
    EXPECT_FALSE(ring.IsTransparent());
    EXPECT_TRUE(CFrameBorder{kFrameDimBorder}.IsTransparent());

    const DistinctColors colors;
    Canvas canvas{{60, 40}};
    ring.Draw(canvas, bounds);
    // The outer 44 by 24 less the bounds of 40 by 20 is 1056 - 800 = 256 painted pixels.
    EXPECT_EQ(canvas.Count(kWhite), 60 * 40 - (44 * 24 - 40 * 20));
    canvas.FillRegionWith(ring.GetBorderRegion(bounds), CFill{kBlack});
    EXPECT_EQ(canvas.Count(kBlack), 44 * 24 - 40 * 20);
    // Ring pixels outside the region would have kept their own colour and be missing from this
    // sum, so the total shows that Draw and GetBorderRegion cover the same pixels.
    EXPECT_EQ(canvas.Count(kWhite) + canvas.Count(kBlack), 60 * 40);
}

}  // namespace
}  // namespace Orvix
