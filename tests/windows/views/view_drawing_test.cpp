/*
 * Checks the drawing and scrolling of views by counting pixels. Flood panes fill all that their
 * clip allows and keep a running count of it, so overdrawing and needless redrawing show in
 * fPainted, while a capture of the window shows which colour ended on top. Tiles panes give each
 * square of content its own colour, so a captured pixel tells which part of the content it shows.
 * ViewDrawing and ViewScrolling turn captures into the numbers that the tests compare.
 */
#include "drawing/graphics/border.h"
#include "tests/windows/views/view_fixture.h"

namespace Orvix {
namespace {

constexpr CColor kRed{255, 0, 0};
constexpr CColor kGreen{0, 255, 0};
constexpr CColor kBlue{0, 0, 255};
constexpr CColor kYellow{255, 255, 0};
constexpr IntRect kEverywhere{-1000, -1000, 1000, 1000};

template <class Visit>
void ForEachPixel(const IntRect& rect, Visit visit) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            visit(IntPoint{x, y});
        }
    }
}

/// Floods whatever the clip lets it reach, and counts those pixels.
struct Flood : CPane {
    Flood(CView& parent, const IntRect& frame, CColor color, ViewOptions options = {}, ViewBinding binding = {},
          IntPoint contentSize = {})
        : CPane(parent, frame, options, binding, contentSize, {}), fColor(color) {}

    void OnDraw(const CDrawArea&) override { Pour(fColor); }
    void OnDrawInside(const CDrawArea&) override { Pour(fColor); }
    void OnDrawOutside(const CDrawArea&) override { Pour(kYellow); }
    void Pour(CColor color) {
        // The count is taken from the clip, and the fill is larger than the views, so the clip
        // alone decides what is reached. fPainted adds up over all draws and is not reset between
        // them.
        const CRegion clip = GetPort().GetClip();
        ForEachPixel(clip.GetBounds(), [&](IntPoint point) { fPainted += clip.ContainsPoint(point); });
        GetPort().FillRectWith(kEverywhere, CFill{color});
    }

    CColor fColor;
    int fPainted = 0;
};

struct ViewDrawing : ViewTest {
    int CountShown(CColor color) {
        Canvas canvas{kClient.GetSize()};
        Capture(canvas);
        return canvas.Count(color);
    }
};

TEST_F(ViewDrawing, TheWalkPaintsEachPixelOnceByTheFrontMostView) {
    auto& ground = fWindow.Add<Flood>(kClient, kWhite);
    auto& hidden = ground.Add<Flood>(kClient, kYellow, kView_Invisible);
    auto& front = ground.Add<Flood>(IntRect{10, 10, 50, 50}, kRed);
    auto& back = ground.Add<Flood>(IntRect{30, 30, 90, 90}, kGreen, kView_DrawBuffer);
    auto& overhanging = back.Add<Flood>(IntRect{50, 50, 100, 100}, kBlue);
    fWindow.UpdateWholeNow();

    // back has 60 by 60 pixels, less the 400 where front, added earlier, lies before it, and less
    // the 10 by 10 corner of overhanging that back's edge leaves visible. Where as many pixels
    // were painted as are shown, none was painted twice.
    const std::pair<const Flood&, int> shares[] = {
        {hidden, 0}, {front, 1600}, {back, 3600 - 400 - 100}, {overhanging, 100}, {ground, 24000 - 1600 - 3200}};
    for (const auto& [view, pixels] : shares) {
        EXPECT_EQ(view.fPainted, pixels);
        EXPECT_EQ(CountShown(view.fColor), pixels);
    }

    fWindow.UpdateWholeNow();
    EXPECT_EQ(front.fPainted, 1600) << "nothing was pending";
    back.InvalidateAll();
    fWindow.UpdateWholeNow();
    EXPECT_EQ(back.fPainted, 2 * 3100);
    EXPECT_EQ(front.fPainted + overhanging.fPainted, 1700) << "neither is the invalidated view's own";
}

TEST_F(ViewDrawing, MovingHidingAndDeletingUncoverWhatLiesBehind) {
    auto& ground = fWindow.Add<Flood>(kClient, kGreen);
    auto& pane = ground.Add<Flood>(IntRect{10, 10, 30, 30}, kRed);
    pane.SetFrameObject(std::make_unique<CFrameBorder>(kFrameTargetRing));
    const auto countCovered = [&] {
        fWindow.UpdateWholeNow();
        // Whatever is not green belongs to the pane or its ring, so a trace left at an old place
        // raises the count.
        return 24000 - CountShown(kGreen);
    };
    const int withRing = countCovered();
    // The pane alone is 20 by 20; anything more is ring outside its frame.
    EXPECT_GT(withRing, 400);

    pane.SetFrame({100, 50, 120, 70});
    EXPECT_EQ(countCovered(), withRing);
    pane.Hide();
    EXPECT_EQ(countCovered(), 0);
    pane.Show();
    EXPECT_EQ(countCovered(), withRing);
    pane.SetFrameObject(nullptr);
    EXPECT_EQ(countCovered(), 400);
    pane.SetFrameObject(std::make_unique<CFrameBorder>(kFrameTargetRing), Repaint::Now);
    ground.DeleteChild(pane);
    EXPECT_EQ(countCovered(), 0);
}

TEST_F(ViewDrawing, APaneThatDoesNotPaintShowsItsParentWhicheverOfThemIsBuffered) {
    for (const ViewOptions parentBuffer : {kView_NoOptions, kView_DrawBuffer}) {
        for (const ViewOptions childBuffer : {kView_NoOptions, kView_DrawBuffer}) {
            SCOPED_TRACE(testing::Message() << parentBuffer.GetBits() << " " << childBuffer.GetBits());
            // The small content is centred, and so half of it lies under the child.
            auto& parent = fWindow.Add<Flood>(IntRect{20, 20, 120, 80}, kBlue, kView_DrawParts | parentBuffer,
                                              kBind_Scrollable, IntPoint{40, 20});
            // The frame counts from the corner of the centred 40 by 20 content, so the child
            // covers the content's right half and some of the yellow around it. It paints nothing,
            // and both colours have to show through.
            parent.Add<CPane>(IntRect{20, -5, 60, 30}, childBuffer, kBind_Fixed);
            fWindow.UpdateWholeNow();
            EXPECT_EQ(CountShown(kBlue), 800);
            EXPECT_EQ(CountShown(kYellow), 6000 - 800);
            fWindow.DeleteChildren();
            fWindow.UpdateWholeNow();
        }
    }
}

/// Scrolls over a pattern of squares in which no two have the same colour, and logs what it is asked to draw.
struct Tiles : CPane {
    static constexpr int kTile = 4;
    static constexpr IntRect kFrame{20, 10, 120, 90};

    Tiles(CView& parent, ViewOptions options)
        : CPane(parent, kFrame, options | kView_Target, kBind_Scrollable, IntPoint{400, 300}, {}) {}

    CColor GetColorAt(IntPoint contentPoint) const {
        // With 400 by 300 of content the indices end at 99 and 74, which fit a byte. A new fShade
        // changes the colour of each tile at once.
        return {static_cast<std::uint8_t>(contentPoint.x / kTile), static_cast<std::uint8_t>(contentPoint.y / kTile),
                fShade};
    }
    void OnDraw(const CDrawArea& area) override {
        const IntRect box = area.GetBounds().OffsetBy(GetFrameOffset());
        fDrawn.push_back(box);
        // Begins with the tile that the box cuts into: a top of 5 starts the loop at 4. The clip
        // keeps the excess off the screen.
        for (int y = box.top / kTile * kTile; y < box.bottom; y += kTile) {
            for (int x = box.left / kTile * kTile; x < box.right; x += kTile) {
                GetPort().FillRectWith(IntRect::At(IntPoint{x, y} - GetFrameOffset(), {kTile, kTile}),
                                       CFill{GetColorAt({x, y})});
            }
        }
    }
    void OnScrolled(const ScrollReport& report) override { fReports.push_back(report); }

    std::uint8_t fShade = 100;
    std::vector<IntRect> fDrawn;
    std::vector<ScrollReport> fReports;
};

struct ViewScrolling : ViewTest {
    /// Of the pixels that the tiles own, those that do not show the content at the scroll position.
    int CountWrongPixels(const Tiles& tiles) {
        Canvas canvas{kClient.GetSize()};
        Capture(canvas);
        const CRegion own = tiles.LocalToWindowRegion(tiles.GetOwnVisibleRegion());
        int wrong = 0;
        ForEachPixel(Tiles::kFrame, [&](IntPoint point) {
            // The window point {20, 10} is the pane's corner, so at a scroll position of {7, 13}
            // it must show the content at {7, 13}.
            const CColor color = tiles.GetColorAt(point - Tiles::kFrame.GetTopLeft() + tiles.GetScrollPosition());
            wrong += own.ContainsPoint(point) && canvas.At(point) != Canvas::ToRgb(color);
        });
        return wrong;
    }
};

TEST_F(ViewScrolling, EveryModeLeavesTheRightPixelsAroundASiblingInFront) {
    fWindow.Add<Flood>(IntRect{60, 40, 80, 60}, kRed);
    for (const ViewOptions options :
         {kView_NoOptions, kView_ChunkyScroll, kView_EntireScroll, kView_BigCoordinates, kView_DrawBuffer}) {
        auto& tiles = fWindow.Add<Tiles>(options);
        // The step from {21, 9} to {21, 89} is the view's full height, which leaves no pixels to
        // reuse. {999, 999} is held to {300, 220}, and {-5, 210} to {0, 210}.
        for (const IntPoint position : {IntPoint{7, 0}, {7, 13}, {30, 20}, {21, 9}, {21, 89}, {999, 999}, {-5, 210}}) {
            SCOPED_TRACE(testing::Message() << options.GetBits() << " to " << position.x << "," << position.y);
            tiles.ScrollTo(position, ScrollNotice::Silent);
            EXPECT_EQ(CountWrongPixels(tiles), 0);
        }
        EXPECT_EQ(tiles.GetScrollPosition(), (IntPoint{0, 210}));
        EXPECT_EQ(tiles.GetBounds().top, options == kView_BigCoordinates ? 0 : 210);
        EXPECT_TRUE(tiles.fReports.empty());

        // Each tile on the screen is now out of date. A scroll that moved those pixels and lost
        // track of what was pending would leave the old shade behind.
        ++tiles.fShade;
        tiles.InvalidateAll();
        tiles.ScrollBy({3, 3}, ScrollNotice::Silent);
        EXPECT_EQ(CountWrongPixels(tiles), 0) << "what was pending was copied stale";
        fWindow.DeleteChild(tiles);
    }
}

TEST_F(ViewScrolling, DrawsOnlyWhatComesIntoViewAndInStripsFromTheTopDown) {
    auto& tiles = fWindow.Add<Tiles>(kView_ChunkyScroll);
    fWindow.UpdateWholeNow();
    const auto scroll = [&](RealPoint distance) {
        tiles.fDrawn.clear();
        tiles.ScrollBy(distance, ScrollNotice::Notify);
        return tiles.fDrawn;
    };

    // Less than a pixel draws nothing and sends no report, as the single report expected further
    // down confirms.
    EXPECT_TRUE(scroll({0.4, -0.7}).empty());
    // The view comes to show {10, 5, 110, 85}. The strip at the right ends at 80, where the one at
    // the bottom begins, so no pixel is drawn twice.
    EXPECT_EQ(scroll({10, 5}), (std::vector<IntRect>{{100, 5, 110, 80}, {10, 80, 110, 85}}));
    EXPECT_EQ(tiles.fReports, (std::vector<ScrollReport>{{{10, 5}, {10, 5}, {300, 220}, {100, 80}}}));
    EXPECT_EQ(scroll({-4, -3}), (std::vector<IntRect>{{6, 2, 106, 5}, {6, 5, 10, 82}}));
    tiles.Hide();
    // A hidden view draws nothing but still moves, here from 2 down to 22.
    EXPECT_TRUE(scroll({0, 20}).empty());
    EXPECT_EQ(tiles.GetScrollPosition(), (IntPoint{6, 22}));
}

TEST_F(ViewScrolling, ZoomingPutsTheAnchorAtItsFractionOfTheView) {
    for (const ViewOptions options : {kView_NoOptions, kView_BigCoordinates}) {
        auto& tiles = fWindow.Add<Tiles>(options);
        // The anchor belongs at half of the view's 100 and a quarter of its 80, which is {50, 20},
        // so the scroll position is {400 - 50, 300 - 20}.
        tiles.ZoomBounds({0, 0, 800, 600}, {400, 300}, {0.5, 0.25}, FloorValue, Invalidate::Yes);
        EXPECT_EQ(tiles.GetScrollPosition(), (IntPoint{350, 280}));
        // Content 420 wide leaves a range of 320, which pulls the 350 back.
        tiles.SetContentFrame({0, 0, 420, 600}, Invalidate::Yes);
        EXPECT_EQ(tiles.GetScrollPosition(), (IntPoint{320, 280}));
    }
}

TEST_F(ViewScrolling, AViewRevealsItselfWhateverThePortWasLeftAtAndTheScrollIsReported) {
    // The frames count from group, which lies at {5, 10} in the content. The first ends at 220 +
    // 10 = 230, less the view's height of 80 gives 150; the last ends at 160 + 5 = 165, less the
    // width of 100 gives 65. An axis already in view keeps its 50.
    const struct {
        const char* why;
        IntRect frame;
        ViewBinding binding;
        IntPoint position;
    } cases[] = {
        {"below", {60, 200, 80, 220}, kBind_Fixed, {50, 150}},
        {"cut off at the top", {60, 30, 80, 50}, kBind_Fixed, {50, 40}},
        {"cut off at the right, in window coordinates", {140, 60, 160, 80}, kBind_PortCoordinates, {65, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& tiles = fWindow.Add<Tiles>(kView_NoOptions);
        auto& group = tiles.Add<CPane>(IntRect{5, 10, 400, 300}, kView_NoOptions, kBind_Fixed);
        auto& field = group.Add<Flood>(c.frame, kRed, kView_NoOptions, c.binding);
        tiles.SetScrollPosition({50, 50});
        fWindow.UpdateWholeNow();
        // If the scroll or the redraw kept to this clip of one pixel, the 400 red pixels counted
        // below would not all show.
        fWindow.SetClip(CRegion{IntRect{0, 0, 1, 1}});

        field.RevealSelf();
        EXPECT_EQ(tiles.GetScrollPosition(), c.position);
        EXPECT_EQ(tiles.fReports.size(), 1u);
        Canvas canvas{kClient.GetSize()};
        Capture(canvas);
        EXPECT_EQ(canvas.Count(kRed), 400);
        fWindow.DeleteChildren();
    }
}

}  // namespace
}  // namespace Orvix
