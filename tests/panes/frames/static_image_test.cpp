/*
 * Checks the size of an image pane, where its image lands, and which image it shows as its state
 * changes. The sizes are read from panes built out of layout text, while position and state are
 * judged from screenshots. InkIn reduces a screenshot to the rectangle that holds the image's
 * visible pixels, in coordinates of the view itself, so results from different panes can be
 * compared.
 */
#include "panes/frames/static_image.h"
#include "tests/panes/frames/frame_window.h"
#include "tests/support/canvas.h"

#include <string>
#include <vector>

namespace Orvix {
namespace {

using StaticImage = PaneTest;

/// Around all that differs from the pixel at the corner.
IntRect InkIn(const CView& view) {
    const IntPoint size = view.GetFrame().GetSize();
    const std::unique_ptr<Canvas> shot = TakeScreenshot(IntRect::At(PointIn(view, {}), size));
    // The corner stands for the background, so an image measured this way must not reach it.
    const Canvas::Rgb background = shot->At({});
    // Starts empty and stays so when the view shows a single colour, which is how the tests
    // recognise that no image is drawn.
    IntRect ink;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (shot->At({x, y}) != background) ink = ink.Union(IntRect::At({x, y}, {1, 1}));
        }
    }
    return ink;
}

TEST_F(StaticImage, MeasuresItsInteriorAndTheFramesMargins) {
    // The image is 12 by 12 and the interior 32 by 32 unless the layout says otherwise. In the
    // third case the width is 5 + 20 + 3 = 28 and the natural width 5 + 12 + 3 = 20. The natural
    // size follows the image and the frame, not the interior that was asked for.
    const struct {
        const char* properties;
        IntPoint frame;
        IntPoint natural;
    } cases[] = {
        {"", {32, 32}, {12, 12}},
        {", frame_style: kFrameSolidGray", {34, 34}, {14, 14}},
        {", frame_size: 3, frame_size_left: 5, interior_width: 20", {28, 38}, {20, 18}},
        {", width: 50, interior_height: 10", {50, 10}, {12, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        FrameWindow window{std::string{"CStaticImage(view_id: 'test/a', icon: 'P_Reset_SM.png'"} + c.properties + ");"};
        const auto& image = window.Find<CStaticImage>("test/a");
        EXPECT_EQ(image.GetFrame().GetSize(), c.frame);
        EXPECT_EQ(image.GetMinimumSize(), c.natural);
    }
}

TEST_F(StaticImage, CentresTheImageInItsInteriorAndLetsALargerOneOverhangEvenly) {
    // Interiors of 22 and 7 pixels at (5, 5): the 12-pixel image begins 5 in, or 2 out with the odd pixel
    // overhanging on the right and bottom.
    FrameWindow window{R"(
        CPane(placement: place_row, margin: 10, spacing: 10) {
            CStaticImage(view_id: 'test/a', icon: 'P_Reset_SM.png', frame_size: 5, interior_width: 22,
                         interior_height: 22);
            CStaticImage(view_id: 'test/b', icon: 'P_Reset_SM.png', frame_size: 5, interior_width: 7,
                         interior_height: 7);
            CStaticImage(view_id: 'test/c', frame_size: 5);
        })"};
    const IntRect roomy = InkIn(window.Find<CStaticImage>("test/a"));
    ASSERT_FALSE(roomy.IsEmpty());
    EXPECT_TRUE(IntRect::At({10, 10}, {12, 12}).Contains(roomy));
    // The image starts at 5 + 5 = 10 in the first pane and at 5 - 2 = 3 in the second, hence the
    // shift of 7. Equal extents also show that the overhang is not cut off at the interior's edge.
    EXPECT_EQ(InkIn(window.Find<CStaticImage>("test/b")), roomy.OffsetBy({-7, -7}));
    EXPECT_TRUE(InkIn(window.Find<CStaticImage>("test/c")).IsEmpty()) << "without an icon only the background";
}

TEST_F(StaticImage, ShowsTheImageOfItsStateAndTakesANewOne) {
    FrameWindow window{"CStaticImage(view_id: 'test/a', icon: 'Dial.png', interior_width: 36, interior_height: 36);"};
    auto& image = window.Find<CStaticImage>("test/a");
    // Returns the pixels row by row, so that two states can be compared as a whole.
    const auto shoot = [&] {
        const IntPoint size = image.GetFrame().GetSize();
        const std::unique_ptr<Canvas> shot = TakeScreenshot(IntRect::At(PointIn(image, {}), size));
        std::vector<Canvas::Rgb> pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                pixels.push_back(shot->At({x, y}));
        }
        return pixels;
    };
    const std::vector active = shoot();
    image.Deactivate();
    Settle();
    EXPECT_NE(shoot(), active) << "the inactive dial";
    image.Activate();
    Settle();
    EXPECT_EQ(shoot(), active);

    // Settle is not called here, because this call asks for the repaint at once.
    image.SetImage({}, Repaint::Now);
    EXPECT_TRUE(InkIn(image).IsEmpty());
}

}  // namespace
}  // namespace Orvix
