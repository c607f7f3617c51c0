/*
 * Follows a frame pane from its numbers to its pixels: the bands it reserves on each side, where
 * layout puts children inside them, and what is painted. The geometry tests compare rectangles of
 * panes made directly or from layout text. The drawing tests use a subclass that floods its
 * interior with red, repaint the window and then judge a screenshot by which pixels are red. The
 * region that the subclass remembers is checked against the same geometry, so it means something
 * only after a repaint.
 */
#include "panes/frames/frame_pane.h"

#include "drawing/graphics/frame_graphic.h"
#include "tests/panes/frames/frame_window.h"

#include <string>

namespace Orvix {
namespace {

constexpr CColor kInteriorRed{255, 0, 0};

/// Paints its interior red and remembers the region it was asked to paint last.
class RedFramePane : public CFramePane {
public:
    RedFramePane(CView& parent, const IntRect& frame, const Insets& sizes, FrameKind style)
        : CFramePane(parent, CViewBuildContext{}, frame, sizes, {}, {}, {}, style) {}

    // Holds the latest call's region only, and stays empty until the first drawing.
    CRegion fLastInterior;

protected:
    void DrawFrameInterior(const CDrawArea& area) override {
        // Recording the same region that is filled lets the tests compare it with the red pixels
        // on the screen.
        fLastInterior = area.GetRegion();
        area.GetPort().FillRegionWith(area.GetRegion(), CFill{kInteriorRed});
    }
};

// The order here decides each kind's place in the screenshot's grid. kFrameEmpty is left out
// because it has no ring to find. A new kind has to be added by hand to be drawn and checked.
constexpr FrameKind kAllKinds[] = {
    kFramePrimaryGroup, kFrameSecondaryGroup, kFrameSolidDark,   kFrameSolidGray,   kFrameSolidLight,
    kFrameActiveBorder, kFrameDimBorder,      kFrameOut3D,       kFrameIn3D,        kFrameScrollerWell,
    kFrameEtched,       kFrameTargetRing,     kFramePlacard,     kDividerLeft,      kDividerTop,
    kDividerRight,      kDividerBottom,       kDividerLeftRight, kDividerTopBottom, kDividerLeftUIB,
    kDividerTopUIB,     kDividerRightUIB,     kDividerBottomUIB,
};

// For these kinds the interior's region also covers the frame's ring. For the others the drawing
// test demands that it leaves out each pixel of the ring.
bool IsSeeThrough(FrameKind kind) {
    return kind == kFramePrimaryGroup || kind == kFrameSecondaryGroup || kind == kFrameActiveBorder ||
           kind == kFrameDimBorder || kind == kFramePlacard;
}

using FramePane = PaneTest;

TEST_F(FramePane, BandsAreTheLargerOfTheSizeAndTheKindsInset) {
    // Insets run left, top, right, bottom. In "mixed" the left size of 1 grows to the kind's 2,
    // while 7, 3 and 0 stay as given. Values that name no frame add nothing, so the sizes alone
    // count.
    const struct {
        const char* why;
        FrameKind style;
        Insets sizes;
        Insets margins;
    } cases[] = {
        {"nothing", kFrameEmpty, {}, {}},
        {"sizes without a frame", kFrameEmpty, {3, 4, 5, 6}, {3, 4, 5, 6}},
        {"a size below the inset", kFrameSolidGray, {}, {1, 1, 1, 1}},
        {"a thick border", kFrameActiveBorder, Insets::Uniform(10), Insets::Uniform(10)},
        {"a divider grows one side", kDividerTop, {}, {0, 2, 0, 0}},
        {"mixed", kDividerLeftRight, {1, 7, 3, 0}, {2, 7, 3, 0}},
        {"a kind without a frame", static_cast<FrameKind>(40), {}, {}},
        {"beyond the kinds", static_cast<FrameKind>(99), {1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    TestWindow window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& pane = window.Add<CFramePane>(CViewBuildContext{}, IntRect{10, 10, 110, 70}, c.sizes, kView_NoOptions,
                                            kBind_Fixed, CObjID{}, c.style);
        // The frame size is what was asked for; the margins are what results after the comparison
        // with the kind's inset.
        EXPECT_EQ(pane.GetFrameSize(), c.sizes);
        EXPECT_EQ(pane.GetFrameMargins(), c.margins);
        const IntRect b = pane.GetContentFrame();
        const Insets& m = c.margins;
        EXPECT_EQ(pane.GetConvertedContentFrame(kInterior_FrameInterior), m.GetInterior(b));
        // Each band runs the full length of its side, so neighbouring bands overlap in the
        // corners. With margins of 10, the top and left bands share a square of 10 by 10.
        EXPECT_EQ(pane.GetConvertedContentFrame(kInterior_FrameInsertTop),
                  (IntRect{b.left, b.top, b.right, b.top + m.top}));
        EXPECT_EQ(pane.GetConvertedContentFrame(kInterior_FrameInsertLeft),
                  (IntRect{b.left, b.top, b.left + m.left, b.bottom}));
        EXPECT_EQ(pane.GetConvertedContentFrame(kInterior_FrameInsertBottom),
                  (IntRect{b.left, b.bottom - m.bottom, b.right, b.bottom}));
        EXPECT_EQ(pane.GetConvertedContentFrame(kInterior_FrameInsertRight),
                  (IntRect{b.right - m.right, b.top, b.right, b.bottom}));
        EXPECT_EQ(pane.GetConvertedContentFrame(static_cast<InteriorKind>(9)), m.GetInterior(b)) << "unknown kind";
        // The reference is dead after this, and the next case starts with a window that no longer
        // holds this pane.
        window.DeleteChild(pane);
    }
}

TEST_F(FramePane, LayoutKeepsChildrenOutOfTheFrameUnlessItGivesMargins) {
    FrameWindow window;
    window.Build(R"(
        CPane(placement: place_row, spacing: 10) {
            CFramePane(view_id: 'test/a', frame_style: kFrameActiveBorder, frame_size: 10) {
                CPane(view_id: 'test/b', width: 20, height: 20);
            }
            CFramePane(view_id: 'test/c', frame_style: kFrameActiveBorder, frame_size: 10, margin: 3) {
                CPane(view_id: 'test/d', width: 20, height: 20);
            }
            CFramePane(view_id: 'test/group', frame_style: kDividerTop, frame_size_x: 4);
            CFramePane(view_id: 'test/switch', frame_style: kFrameSolidGray, frame_size: 10, margin_width: 0) {
                CPane(view_id: 'test/field', width: 20, height: 20);
                CPane(view_id: 'test/tabs', frame_interior: kInterior_FrameInsertTop);
            }
        })");
    // The frame pushes the child in by 10 on each side, which makes the parent 10 + 20 + 10 = 40
    // wide.
    EXPECT_EQ(window.Find<CPane>("test/b").GetFrame(), (IntRect{10, 10, 30, 30}));
    EXPECT_EQ(window.Find<CPane>("test/a").GetBoundsWidth(), 40);
    EXPECT_EQ(window.Find<CPane>("test/d").GetFrame(), (IntRect{3, 3, 23, 23})) << "the layout's margin stays";
    // The width is the two side bands of 4. The height is the 2 pixels of the top divider alone,
    // since the bottom has neither a size nor an inset.
    EXPECT_EQ(window.Find<CPane>("test/group").GetFrame().GetSize(), (IntPoint{8, 2}))
        << "an empty frame pane is as large as its bands";
    EXPECT_EQ(window.Find<CPane>("test/field").GetFrame(), (IntRect{0, 10, 20, 30}))
        << "margin_width keeps the sides, the top and bottom follow the frame";
    const auto& gray = window.Find<CFramePane>("test/switch");
    // The pane has no size of its own in the layout; naming the band as its interior makes it fill
    // that band.
    EXPECT_EQ(window.Find<CPane>("test/tabs").GetFrame(), gray.GetConvertedContentFrame(kInterior_FrameInsertTop));
}

TEST_F(FramePane, DividersOfTheInterfaceBrightnessFillWithTheirGrey) {
    TestWindow window;
    for (const FrameKind kind : {kDividerLeftUIB, kDividerTopUIB, kDividerRightUIB, kDividerBottomUIB}) {
        auto& pane = window.Add<CFramePane>(CViewBuildContext{}, IntRect{10, 10, 50, 50}, Insets{}, kView_NoOptions,
                                            kBind_Fixed, CObjID{}, kind);
        const BackFill fill = pane.GetBackFill();
        // 193 is 0xC1, the same grey that the drawing test reads back from the screen.
        EXPECT_EQ(fill.fill.GetColor(), (CColor{193, 193, 193})) << kind;
        EXPECT_EQ(fill.origin, (IntPoint{}));
        window.DeleteChild(pane);
    }
    auto& plain = window.Add<CFramePane>(CViewBuildContext{}, IntRect{10, 10, 50, 50}, Insets{}, kView_NoOptions,
                                         kBind_Fixed, CObjID{}, kDividerTop);
    // A divider of the ordinary kind answers with the window's colour instead of a grey of its
    // own.
    EXPECT_EQ(plain.GetBackFill().fill.GetColor(), window.GetBackFill().fill.GetColor());
}

/// Every kind in a band of 6 pixels, so that the frame lies inside the pane's edges by (6 - inset) - (6 - inset) / 2.
TEST_F(FramePane, DrawsEveryKindCentredInItsBandAndTheInteriorAroundIt) {
    constexpr int kSize = 40;
    constexpr int kBand = 6;
    constexpr int kColumns = 6;
    TestWindow window;
    std::vector<RedFramePane*> panes;
    for (std::size_t i = 0; i < std::size(kAllKinds); ++i) {
        // The step of 44 leaves 4 pixels between panes, so none paints over its neighbour. Index
        // 7, for example, is column 1 of row 1 and lands at (48, 48).
        const IntPoint corner{4 + static_cast<int>(i % kColumns) * (kSize + 4),
                              4 + static_cast<int>(i / kColumns) * (kSize + 4)};
        panes.push_back(
            &window.Add<RedFramePane>(IntRect::At(corner, {kSize, kSize}), Insets::Uniform(kBand), kAllKinds[i]));
    }
    // The repaint has to come before the screenshot, and before fLastInterior is read below.
    window.InvalidateAll();
    Settle();
    const std::unique_ptr shot = TakeScreenshot(window);
    shot->KeepForPeople("frame_kinds");

    for (RedFramePane* pane : panes) {
        const FrameKind kind = pane->GetFrameStyle();
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const Insets inset = CFrameGraphic::GetInsets(kind);
        // Gives the spare room outside the frame, where the odd pixel goes. An inset of 1 leaves 5
        // spare pixels, 3 outside and 2 inside. A side without an inset still moves in by 3, which
        // shortens the dividers that run towards it.
        const auto offset = [](int i) { return (kBand - i) - (kBand - i) / 2; };
        const IntRect outer =
            Insets{offset(inset.left), offset(inset.top), offset(inset.right), offset(inset.bottom)}.GetInterior(
                {0, 0, kSize, kSize});
        // The ring that the frame may paint is what lies in outer but not in inner.
        const IntRect inner = inset.GetInterior(outer);
        const IntPoint corner = pane->GetFrame().GetTopLeft();
        const auto at = [&](IntPoint local) { return shot->At(corner + local); };

        // The spare room outside the frame and the middle of the interior are the interior's.
        EXPECT_EQ(at({0, 0}), Canvas::ToRgb(kInteriorRed));
        EXPECT_EQ(at({kSize / 2, kSize / 2}), Canvas::ToRgb(kInteriorRed));
        // Only a side with an inset has a frame edge to look just outside of.
        if (inset.left > 0) {
            EXPECT_EQ(at({outer.left - 1, kSize / 2}), Canvas::ToRgb(kInteriorRed));
        }
        if (inset.top > 0) {
            EXPECT_EQ(at({kSize / 2, outer.top - 1}), Canvas::ToRgb(kInteriorRed));
        }

        // The frame paints its ring, and only the see-through kinds leave the ring to the interior.
        int framed = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const IntPoint point{x, y};
                const bool inRing = outer.Contains(point) && !inner.Contains(point);
                // Some ring pixels may stay red, as in the see-through kinds, so the check below
                // asks only for more than none.
                if (inRing && at(point) != Canvas::ToRgb(kInteriorRed)) ++framed;
                if (inRing && !IsSeeThrough(kind)) {
                    EXPECT_FALSE(pane->fLastInterior.ContainsPoint(point)) << x << "," << y;
                }
            }
        }
        EXPECT_GT(framed, 0);
        if (IsSeeThrough(kind)) {
            EXPECT_TRUE(pane->fLastInterior.ContainsPoint({outer.left, outer.top}));
        }
        // This relies on the four brightness dividers having the highest values of the kinds in
        // the list. The last branch below takes whatever is left as the bottom divider.
        if (kind >= kDividerLeftUIB) {
            // The right and bottom edges of a rectangle lie one past its last pixel, hence the -
            // 1.
            const IntPoint ring = kind == kDividerLeftUIB    ? IntPoint{outer.left, kSize / 2}
                                  : kind == kDividerTopUIB   ? IntPoint{kSize / 2, outer.top}
                                  : kind == kDividerRightUIB ? IntPoint{outer.right - 1, kSize / 2}
                                                             : IntPoint{kSize / 2, outer.bottom - 1};
            EXPECT_EQ(at(ring), 0xC1C1C1u) << "the grey of a full-brightness interface";
        }
    }
}

TEST_F(FramePane, AnEmptyStyleDrawsOnlyItsInterior) {
    TestWindow window;
    auto& pane = window.Add<RedFramePane>(IntRect{10, 10, 50, 50}, Insets::Uniform(5), kFrameEmpty);
    window.InvalidateAll();
    Settle();
    const std::unique_ptr shot = TakeScreenshot(IntRect::At(PointIn(pane, {}), {40, 40}));
    // The sizes of 5 reserve bands, but without a frame the interior is painted across them too,
    // so all 1600 pixels are red.
    EXPECT_EQ(shot->Count(kInteriorRed), 40 * 40);
}

}  // namespace
}  // namespace Orvix
