#include "uifilter/histogram/histogram.h"
#include "imaging/pixmaps/memory_pixmap.h"
#include "layout/building/view_build_context.h"
#include "tests/support/canvas.h"
#include "tests/uifilter/plugin_view_fixture.h"
#include "uifilter/ids/plugin_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

constexpr CColor kBlack{0, 0, 0};
constexpr CColor kGrey{160, 160, 160};
constexpr CColor kRed{204, 51, 51};

/// A one-plane 32-bit image of one row.
CMemoryPixmap ImageOf(const std::vector<float>& luminances) {
    CMemoryPixmap image(32, {static_cast<int>(luminances.size()), 1}, 1);
    std::ranges::copy(luminances, image.GetRow<float>(0, 0).begin());
    return image;
}

/// The pane as the dialog's layout makes it, in a window of its own.
class HistogramPane : public PluginViewTest {
protected:
    HistogramPane() {
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(R"(
            PHistogram(view_id: 'Project/QH/Dialog/Histogram', width: 256, height: 80);
        )");
        fWindow.MakeReady();
        Settle();
        fPane = dynamic_cast<PHistogram*>(fWindow.FindChild(kDialog_Histogram));
    }

    /// What the screen shows of the pane.
    std::unique_ptr<Canvas> Shot() {
        fPane->InvalidateWhole();
        return TakeScreenshot(IntRect::At(fPane->LocalToGlobalPoint({0, 0}), {256, 80}));
    }

    /// The colour of each row of a column, as one of '#' (bar), 'g' (dimmed bar), 'r' (tick) or '.' (anything else).
    static std::string Column(Canvas& shot, int x) {
        std::string column;
        for (int y = 0; y < 80; ++y) {
            const Canvas::Rgb at = shot.At({x, y});
            column += at == Canvas::ToRgb(kBlack)  ? '#'
                      : at == Canvas::ToRgb(kGrey) ? 'g'
                      : at == Canvas::ToRgb(kRed)  ? 'r'
                                                   : '.';
        }
        return column;
    }

    TestWindow fWindow;
    PHistogram* fPane = nullptr;
};

// Luminances 1, 3, 3 and 8 lie in bins 0, 134 (ln 3 / ln 8 of 255) and 255; the axis holds the stops 1 to 3, at bins
// 84, 169 and 254 (each a hair below the whole number), and their ticks, 10 high, stand one column to the right.
const std::vector<float> kThreeBins{1, 3, 3, 8};

std::string Rows(int dots, char ink, int inked) {
    return std::string(dots, '.') + std::string(inked, ink);
}

TEST_F(HistogramPane, DrawsEachBinToThePeakAndATickAtEveryStop) {
    ASSERT_NE(fPane, nullptr);
    fPane->Compute(ImageOf(kThreeBins));
    ASSERT_EQ(fPane->GetData().GetBin(134), 2);
    std::unique_ptr<Canvas> shot = Shot();
    shot->KeepForPeople("histogram");

    EXPECT_EQ(Column(*shot, 0), Rows(40, '#', 40)) << "half the peak";
    EXPECT_EQ(Column(*shot, 134), Rows(0, '#', 80)) << "the peak fills the height";
    EXPECT_EQ(Column(*shot, 255), Rows(40, '#', 30) + "rrrrrrrrrr") << "the last stop's tick over the last bin";
    EXPECT_EQ(Column(*shot, 85), Rows(70, 'r', 10));
    EXPECT_EQ(Column(*shot, 170), Rows(70, 'r', 10));
    EXPECT_EQ(Column(*shot, 84), Rows(80, '.', 0));
    EXPECT_EQ(shot->Count(kBlack) + shot->Count(kRed), 40 + 80 + 40 + 2 * 10);
}

TEST_F(HistogramPane, ReversingMirrorsTheBarsButNotTheTicks) {
    fPane->Compute(ImageOf(kThreeBins));
    fPane->ToggleFlag();
    std::unique_ptr<Canvas> shot = Shot();
    EXPECT_EQ(Column(*shot, 255 - 134), Rows(0, '#', 80));
    EXPECT_EQ(Column(*shot, 134), Rows(80, '.', 0));
    EXPECT_EQ(Column(*shot, 0), Rows(40, '#', 40));
    EXPECT_EQ(Column(*shot, 85), Rows(70, 'r', 10));

    fPane->ToggleFlag();
    EXPECT_EQ(Column(*Shot(), 134), Rows(0, '#', 80));
}

TEST_F(HistogramPane, ADisabledPaneDrawsGreyBarsAndRedTicks) {
    fPane->Compute(ImageOf(kThreeBins));
    fPane->Disable();
    std::unique_ptr<Canvas> shot = Shot();
    shot->KeepForPeople("histogram-disabled");
    EXPECT_EQ(Column(*shot, 134), Rows(0, 'g', 80));
    EXPECT_EQ(Column(*shot, 170), Rows(70, 'r', 10));
    EXPECT_EQ(shot->Count(kBlack), 0);
}

TEST_F(HistogramPane, ARangeWithoutAWholeStopHasNoTick) {
    // ln 1.1 / ln 2 = 0.14 and ln 1.9 / ln 2 = 0.93.
    fPane->Compute(ImageOf({1.1f, 1.5f, 1.9f}));
    std::unique_ptr<Canvas> shot = Shot();
    EXPECT_EQ(shot->Count(kRed), 0);
    EXPECT_EQ(shot->Count(kBlack), 3 * 80);
}

TEST_F(HistogramPane, ConvertsBetweenBinsAndLuminanceForTheWhitePoint) {
    fPane->Compute(ImageOf(kThreeBins));
    EXPECT_NEAR(fPane->ValueOfBin(0), 1.0f, 1e-4f);
    EXPECT_NEAR(fPane->ValueOfBin(255), 8.0f, 1e-3f);
    // 90 percent of 4 pixels is 3 (truncated), which bins 0 and 134 hold.
    EXPECT_EQ(fPane->GetPercentileBin(), 135);
    // ln(1 + 0.5) / ln 8 of 255 = 49.7, and values beyond the axis are clamped.
    EXPECT_EQ(fPane->BinOfValue(0.5f), 49);
    EXPECT_EQ(fPane->BinOfValue(1000), 255);
    EXPECT_EQ(fPane->BinOfValue(-0.9999f), 0);
}

}  // namespace
}  // namespace Project
