/*
 * Runs the real preview pane in a real window, over fakes of the plug-in object, the merge dialog
 * and the host. The fixture computes a document and publishes its fake through gPlugin, from which
 * the test's builder creates the pane when a PreviewWindow generates its layout. The fakes count
 * the calls that the pane makes, and tone mapping paints a pattern of columns and rows, so a test
 * can tell from a colour which pixel it sees. Tests act through the pane's methods or through
 * mouse and keyboard input, then compare counters, pixmaps and points of the screen.
 */
#include "uifilter/preview/preview_pane.h"

#include "core/host_link/lumetra_filter.h"
#include "core/time/clock.h"
#include "engine/histogram/histogram_data.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "tests/engine/fake_plugin.h"
#include "tests/support/fake_host.h"
#include "tests/support/scoped_virtual_heap.h"
#include "tests/uifilter/plugin_view_fixture.h"
#include "windows/views/pane_builder.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;
using Lumetra::ToningParams;

/// The host's colour management lifts every level, by which a test sees that pixels went through it.
constexpr int kLift = 0x08;

// Stands in for the host's display call: it reads one byte per pixel from each of three planes and
// puts the area's top left corner at `at`. RGB keeps only the low byte of each sum, so a colour
// check needs levels of at most 247.
Lumetra::Result Display(const Lumetra::PixelRecord* pixels, const Lumetra::Rect32* area, Lumetra::Point32 at, HDC dc) {
    for (int y = area->top; y < area->bottom; ++y) {
        for (int x = area->left; x < area->right; ++x) {
            const int offset = (y - pixels->bounds.top) * pixels->rowBytes + x - pixels->bounds.left;
            const auto level = [&](int channel) {
                return static_cast<const BYTE*>(pixels->planes[channel])[offset] + kLift;
            };
            ::SetPixelV(dc, at.horizontal + x - area->left, at.vertical + y - area->top,
                        RGB(level(0), level(1), level(2)));
        }
    }
    return Lumetra::kResult_NoError;
}

/// Forwards to the engine's fake, counts the tone mappings and paints each with a known pattern: red is the column,
/// green the row, blue a constant.
class CountingPlugin final : public IMergePlugin {
public:
    explicit CountingPlugin(IntPoint size) : fake(size) {}

    int GetSourceCount() const override { return fake.GetSourceCount(); }
    LXPiece& GetSource(int index) override { return fake.GetSource(index); }
    double GetReferenceEV() const override { return fake.GetReferenceEV(); }
    Lumetra::ImageFormat GetImageFormat() const override { return fake.GetImageFormat(); }
    std::vector<CStr> GetLayerNames() const override { return fake.GetLayerNames(); }
    void FillScaledCopy(CBasicPixmap& pixmap, std::optional<int> layer) override { fake.FillScaledCopy(pixmap, layer); }
    void FillBand(CBasicPixmap& pixmap, std::optional<int> layer) override { fake.FillBand(pixmap, layer); }
    Lumetra::Handle GetStoredDescriptor() const override { return fake.GetStoredDescriptor(); }
    void SetTempPath(const CStr& path) override { fake.SetTempPath(path); }
    void ToneMap(const ToningParams& params, IntPoint size, const RgbPlanes<const float>& radiance,
                 const RgbPlanes<std::uint8_t>& toned) override {
        // The engine's fake runs first because it notes the radius that the tests read as
        // tonedRadius; its pixels are then overwritten. Column and row are narrowed to a byte, so
        // the pattern repeats after 256: column 300 gets red 44.
        ++toneMaps;
        fake.ToneMap(params, size, radiance, toned);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * size.x + x;
                toned[0][i] = static_cast<std::uint8_t>(x);
                toned[1][i] = static_cast<std::uint8_t>(y);
                toned[2][i] = kBlue;
            }
        }
    }
    ToningParams GetToningDefaults(IntPoint size) override { return fake.GetToningDefaults(size); }
    bool LoadToningPreset(ToningParams& params, int index) override { return fake.LoadToningPreset(params, index); }
    bool SaveToningPreset(ToningParams& params) override { return fake.SaveToningPreset(params); }
    bool DeleteToningPreset(int index) override { return fake.DeleteToningPreset(index); }
    void ShowAlert(const CStr& title, const CStr& message) override { fake.ShowAlert(title, message); }
    std::unique_ptr<IProgressView> CreateProgressView(const CStr& title, const CStr& message,
                                                      ProgressStyle style) override {
        return fake.CreateProgressView(title, message, style);
    }

    static constexpr std::uint8_t kBlue = 0x60;
    FakePlugin fake;
    int toneMaps = 0;
};

/// Notes where it pops up.
class CountingMenu final : public CMenu {
public:
    CountingMenu() : CMenu(CObjID{}, kMenu_NoMessage) {
        // The right-click test waits for a visible menu window, so the menu needs an item to show.
        Add<CCommandItem>("100%", RegisterCommandId("test/zoom/100"), kItem_DefaultEnabled);
    }

    void TrackPopup(CMessenger* target, const CMouseEventInfo& event, double fractionX, double fractionY) override {
        ++popups;
        point = event.fPoint;
        EXPECT_EQ(std::pair(fractionX, fractionY), std::pair(0.0, 0.5));
        CMenu::TrackPopup(target, event, fractionX, fractionY);
    }

    int popups = 0;
    RealPoint point;
};

/// The plug-in object and the merge dialog, as the preview sees them, over a computed document.
class FakePreviewPlugin final : public IPreviewPlugin, public IPreviewDialog {
public:
    // The order matters: the display procedure is in the block before the filter receives it, and
    // the sources are prepared and merged before the histogram reads the merged pixmap. A failed
    // step shows up as a failure of whichever test is running.
    explicit FakePreviewPlugin(IntPoint size) : merge(size) {
        host.block.displayProc = Display;
        filter.CallParameters(&host.block);
        EXPECT_TRUE(document.PrepareSources());
        EXPECT_TRUE(document.ComputeAll(UseDescriptor::Yes));
        histogram.Compute(*document.GetMergedPixmap());
    }

    PMergeDocument& GetMergeDocument() override { return document; }
    IMergePlugin& GetMergePlugin() override { return merge; }
    const CLumetraFilter& GetFilter() const override { return filter; }
    OutputDepth GetOutputDepth() const override { return depth; }
    void CallToningProc3() override { ++toningResets; }
    // The pane must cope with a null dialog, which a test gets by clearing hasDialog.
    IPreviewDialog* GetMergeDialog(const CView&) override { return hasDialog ? this : nullptr; }

    PHistogramData* GetPreviewHistogram() override { return &histogram; }
    // Only counts. The histogram keeps what the constructor computed, so bins and values stay the
    // same throughout a test.
    void InvalidateHistogram() override { ++histogramInvalidations; }
    CMenu* GetZoomMenu() override { return zoomMenu; }
    void UpdateZoomControls(bool paintNow) override {
        EXPECT_FALSE(paintNow);
        ++zoomUpdates;
    }
    void UpdateTitle() override { ++titleUpdates; }

    // Members are built from the top down and destroyed from the bottom up. The heap therefore
    // outlives the document and its pixmaps, and `merge` exists before the document that is given
    // a reference to it.
    ScopedVirtualHeap heap;
    FakeHost host;
    CLumetraFilter filter;
    CountingPlugin merge;
    PMergeDocument document{merge};
    PHistogramData histogram;
    OutputDepth depth = OutputDepth::Bits16;
    bool hasDialog = true;
    CMenu* zoomMenu = nullptr;
    int toningResets = 0;
    int histogramInvalidations = 0;
    int zoomUpdates = 0;
    int titleUpdates = 0;
};

// The registry knows a builder by its type and name alone, so the plug-in object reaches it
// through this pointer. The fixture sets it and clears it again; a PreviewWindow can be made only
// in between.
FakePreviewPlugin* gPlugin = nullptr;

/// Builds the real pane, over the test's plug-in object.
class TestPreviewBuilder final : public CPaneBuilder<PPreviewPane> {
protected:
    CPane& Create(CView& parent, CViewBuildContext& context) const override {
        return parent.Add<PPreviewPane>(context, *gPlugin);
    }
};

/// As the main dialog's layout gives it, 400 × 300.
constexpr const char* kLayout =
    "TestPreviewPane(view_id: 'test/preview', width: 400, height: 300, view_binding: kBind_Scrollable, "
    "zoom_min: '0.001', zoom_max: '2.000', fit_in_view_cushion: 3);";

class PreviewWindow : public TestWindow {
public:
    // The pane exists once Generate returns; Settle then lets the window come to rest before a
    // test looks at sizes or sends input.
    explicit PreviewWindow(const std::string& layout = kLayout) {
        CViewBuildContext context{{.parent = this, .rootView = this}};
        context.Generate(layout);
        Settle();
    }
    // The layout must contain the id 'test/preview': the result of FindChild is dereferenced
    // unchecked, and a view of another type makes the cast throw.
    PPreviewPane& Pane() const { return dynamic_cast<PPreviewPane&>(*FindChild(RegisterObjectId("test/preview"))); }
};

// Owns the plug-in object for one test. As a fixture member it outlives the window that a test
// creates in its body, and with it the pane that refers to it.
class PreviewPane : public PluginViewTest {
protected:
    explicit PreviewPane(IntPoint size = {320, 240}) : plugin(size) {
        gPlugin = &plugin;
        BuilderRegistry::Register<TestPreviewBuilder>("TestPreviewPane");
    }
    ~PreviewPane() override { gPlugin = nullptr; }

    FakePreviewPlugin plugin;
};

// This name comes from the plug-in's own registration in the base fixture. The other tests use a
// builder under a different name, so they would not notice if it were missing.
TEST_F(PreviewPane, IsRegisteredUnderItsClassName) {
    EXPECT_NE(BuilderRegistry::Find("PPreviewPane"), nullptr);
}

// Steps lead from 1 to 2 and back through 1 to 2/3, where 320 columns become 213. The step tried
// at the maximum changes nothing and tells the dialog nothing, hence three updates for four calls.
// The layout's minimum of 0.001 is raised to 1/240, at which the shorter side still has one pixel.
TEST_F(PreviewPane, ZoomsByStepsAndFitsWithoutRenderingAgain) {
    PreviewWindow window;
    PPreviewPane& pane = window.Pane();
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 1.0);
    EXPECT_DOUBLE_EQ(pane.GetZoomMinimum(), 0.001);
    EXPECT_DOUBLE_EQ(pane.GetEffectiveMinimum(), 1.0 / 240) << "the document keeps one pixel";
    EXPECT_DOUBLE_EQ(pane.GetEffectiveMaximum(), 2.0);
    EXPECT_EQ(pane.GetSourcePixmap().GetSize(), (IntPoint{320, 240}));
    EXPECT_EQ(pane.GetSourcePixmap().GetPlaneCount(), 4);
    pane.Render(false);
    const int toneMaps = plugin.merge.toneMaps;

    pane.ZoomIn(std::nullopt);
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0);
    EXPECT_EQ(pane.GetDisplayPixmap().GetSize(), (IntPoint{640, 480}));
    pane.ZoomIn(std::nullopt);
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0) << "at the maximum";
    pane.ZoomOut(std::nullopt);
    pane.ZoomOut(std::nullopt);
    EXPECT_DOUBLE_EQ(pane.GetZoom(), 2.0 / 3);
    EXPECT_EQ(pane.GetDisplayPixmap().GetSize(), (IntPoint{213, 160}));
    EXPECT_EQ(plugin.zoomUpdates, 3);
    EXPECT_EQ(plugin.titleUpdates, 3);

    // What the pane shows, less a cushion of 3 on every side.
    pane.ZoomToFit(false);
    // The cushion leaves 394 × 294 of the pane's 400 × 300. Height is the tighter limit: 294/240
    // is 1.225, while 394/320 is about 1.231.
    EXPECT_DOUBLE_EQ(pane.GetZoom(), std::min(394.0 / 320, 294.0 / 240));
    EXPECT_EQ(pane.GetDisplayPixmap().GetSize(), pane.GetContentFrame().GetSize());
    EXPECT_EQ(plugin.zoomUpdates, 4);
    EXPECT_EQ(plugin.merge.toneMaps, toneMaps) << "zooming scales what was rendered";

    plugin.hasDialog = false;
    pane.SetZoom(1.0, std::nullopt);
    EXPECT_EQ(plugin.zoomUpdates, 4) << "no dialog to tell";
    EXPECT_EQ(pane.GetDisplayPixmap().GetSize(), (IntPoint{320, 240}));
}

TEST_F(PreviewPane, TonesAtTheWorkingSizeOnlyWhenAsked) {
    PreviewWindow window;
    PPreviewPane& pane = window.Pane();
    EXPECT_EQ(plugin.merge.toneMaps, 0) << "the dialog asks for the first rendering";
    pane.Render(true);
    EXPECT_EQ(plugin.merge.toneMaps, 1);
    EXPECT_FLOAT_EQ(plugin.merge.fake.tonedRadius, 320) << "copies at full size keep the radius";
    // Plane 0 holds the column and plane 1 the row, so column 5 of row 7 reads 5 and 7. Exchanged
    // axes or a wrong row length would show here.
    EXPECT_EQ(pane.GetSourcePixmap().GetRow<std::uint8_t>(0, 7)[5], 5);
    EXPECT_EQ(pane.GetSourcePixmap().GetRow<std::uint8_t>(1, 7)[5], 7);

    pane.Remerge();
    EXPECT_EQ(plugin.toningResets, 1);
    EXPECT_EQ(plugin.histogramInvalidations, 1);
    EXPECT_EQ(plugin.merge.toneMaps, 2);
    EXPECT_GT(plugin.histogram.GetPeak(), 0);
}

// An image wider than the working copies, so that document and copy differ in size.
class WidePreviewPane : public PreviewPane {
protected:
    WidePreviewPane() : PreviewPane({1600, 40}) {}
};

TEST_F(WidePreviewPane, ScalesTheRadiusToTheWorkingCopies) {
    PreviewWindow window;
    window.Pane().Render(false);
    EXPECT_EQ(window.Pane().GetSourcePixmap().GetWidth(), PMergeDocument::kCopySize);
    // The copies are 1280/1600 = 0.8 of the full width, so a radius of 1280 must reach the tone
    // mapper as 1024. Unscaled, it would cover too much of the smaller copy.
    EXPECT_FLOAT_EQ(plugin.merge.fake.tonedRadius, 1280 * (1280.0f / 1600));
}

/// The level that the 32-bit preview shows for a radiance.
std::uint8_t ExpectedLevel(float radiance, float minimum, float scale) {
    // The scaled radiance is cut to a whole index from 0 to 1020, then raised to 1/2.2 and
    // stretched to 255. Index 510 gives 186. Index 1019 still gives 254, so 255 appears only at
    // the white point or above it.
    const float scaled = (radiance - minimum) * scale;
    const float index = scaled > 0 ? std::trunc(std::min(scaled, 1020.0f)) : 0;
    return static_cast<std::uint8_t>(255 * std::pow(index / 1020, 1 / 2.2f));
}

TEST_F(PreviewPane, ShowsThirtyTwoBitsUpToTheWhitePoint) {
    plugin.depth = OutputDepth::Bits32;
    PreviewWindow window;
    PPreviewPane& pane = window.Pane();
    const CMemoryPixmap& merged = *plugin.document.GetMergedPixmap();
    const float minimum = pane.GetLuminanceRange().minimum;
    const auto number = [](double value) {
        return CValMsg<CNumber>{nullptr, CObjID{}, ChangeKind::Changed, {value, value, value}};
    };

    EXPECT_FALSE(
        pane.SetWhitePointFromMessage(CValMsg<unsigned int>{nullptr, CObjID{}, ChangeKind::Changed, {3u, 3u, 3u}}));
    // The pane starts at bin 255, and 254.5 rounds up to that. The message counts as handled, yet
    // the pixmap stays at zero because the bin did not change.
    EXPECT_TRUE(pane.SetWhitePointFromMessage(number(254.5))) << "rounds to the bin it has";
    EXPECT_EQ(pane.GetSourcePixmap().GetRow<std::uint8_t>(0, 0)[0], 0) << "and so renders nothing";

    const struct {
        double value;
        std::uint32_t bin;
    } cases[] = {{180.4, 180}, {40.5, 41}, {-3, 0}, {900, 255}};
    for (const auto& [value, bin] : cases) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(pane.SetWhitePointFromMessage(number(value)));
        EXPECT_EQ(pane.GetWhitePointBin(), bin);
        const float range = plugin.histogram.ValueOfBin(pane.GetWhitePointBin()) - minimum;
        // If the white point falls on the minimum there is no range to divide by. The largest
        // float then turns whatever is above the minimum white, while the minimum itself stays 0.
        const float scale = range > 0 ? 1020 / range : std::numeric_limits<float>::max();
        int whites = 0;
        for (int plane = 0; plane < 3; ++plane) {
            for (int y = 0; y < merged.GetHeight(); y += 7) {
                for (int x = 0; x < merged.GetWidth(); x += 5) {
                    // The same x and y serve both pixmaps because a document of 320 × 240 is
                    // copied at full size.
                    const float radiance = merged.GetRow<float>(plane, y)[x];
                    const std::uint8_t level = pane.GetSourcePixmap().GetRow<std::uint8_t>(plane, y)[x];
                    ASSERT_EQ(level, ExpectedLevel(radiance, minimum, scale)) << plane << " " << x << " " << y;
                    whites += level == 255;
                }
            }
        }
        EXPECT_GT(whites, 0) << "what is brighter than the white point is white";
    }
    // The 32-bit preview computes its levels without the plug-in's tone mapping.
    EXPECT_EQ(plugin.merge.toneMaps, 0);
}

/// With TONEFUSE_SCREENSHOTS naming a folder, the screenshot is kept there for a person to look at.
void SaveForPeople(const CWindow& window, const char* state) {
    if (std::getenv("TONEFUSE_SCREENSHOTS")) TakeScreenshot(window)->KeepForPeople(std::string{"preview-"} + state);
}

/// The colour of the screen at a point of the pane's pixels.
CColor ColorAt(const PPreviewPane& pane, IntPoint offset) {
    const IntPoint at = PointIn(pane, offset);
    const Canvas::Rgb rgb = TakeScreenshot(IntRect{at.x, at.y, at.x + 1, at.y + 1})->At({0, 0});
    return CColor{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb)};
}

TEST_F(PreviewPane, DrawsTheRenderingThroughTheHostAndPansWithSpace) {
    PreviewWindow window;
    PPreviewPane& pane = window.Pane();
    pane.Render(false);
    Settle();
    SaveForPeople(window, "zoom-1");
    // The content need not start at the pane's corner, so its offset is added before a pixel is
    // picked. Column 30 and row 20 should then show red 38 and green 28, each lifted by 8.
    const IntPoint origin = pane.GetContentFrame().GetTopLeft() - pane.GetBounds().GetTopLeft();
    EXPECT_EQ(ColorAt(pane, origin + IntPoint{30, 20}),
              (CColor{30 + kLift, 20 + kLift, CountingPlugin::kBlue + kLift}));

    // At zoom 2 the content is 640 × 480, larger than the pane, which gives the drag room to
    // scroll.
    pane.SetZoom(2.0, RealPoint{0, 0});
    Settle();
    const IntPoint before = pane.GetScrollPosition();
    const int toneMaps = plugin.merge.toneMaps;
    Drag(PointIn(pane, {200, 150}), PointIn(pane, {150, 110}), kModifier_Space);
    // The drag arrives as window messages, so the new position may come later than the call.
    // Content follows the mouse: 50 to the left and 40 up raise the scroll position by (50, 40).
    WaitUntil([&] { return pane.GetScrollPosition() != before; });
    EXPECT_EQ(pane.GetScrollPosition() - before, (IntPoint{50, 40}));
    Settle();
    SaveForPeople(window, "panned");
    // The pattern's red is the document's column, its green the row.
    const IntPoint offset{40, 30};
    const RealPoint document = pane.PixelToDocument(RealPointFromInt(pane.GetBounds().GetTopLeft() + offset));
    const CColor shown = ColorAt(pane, offset);
    // Two screen pixels share one document column at this zoom, so the position can lie between
    // whole columns; hence the tolerance of 1.
    EXPECT_NEAR(shown.GetRed(), document.x + kLift, 1);
    EXPECT_NEAR(shown.GetGreen(), document.y + kLift, 1);
    EXPECT_EQ(plugin.merge.toneMaps, toneMaps) << "panning renders nothing";
}

TEST_F(PreviewPane, ClicksZoomByTheirKeys) {
    PreviewWindow window;
    PPreviewPane& pane = window.Pane();
    const IntPoint middle = CenterOf(pane);
    const struct {
        const char* keys;
        std::function<void()> click;
        double zoom;
    } cases[] = {
        {"Ctrl zooms in",
         [&] {
             Perform({MoveTo(middle), KeyDown(VK_CONTROL), Press(), Release(), KeyUp(VK_CONTROL)});
         },
         2.0},
        {"none changes nothing",
         [&] {
             Perform({MoveTo(middle), Press(), Release()});
         },
         1.0},
        // Alt alone would leave the window in menu mode.
        {"Alt zooms out",
         [&] {
             Perform({MoveTo(middle), KeyDown(VK_MENU), Press(), Release(), KeyUp(VK_MENU), Type(VK_ESCAPE)});
         },
         2.0 / 3},
        {"Alt wins over Ctrl",
         [&] {
             Perform({MoveTo(middle), KeyDown(VK_CONTROL), KeyDown(VK_MENU), Press(), Release(), KeyUp(VK_MENU),
                      KeyUp(VK_CONTROL), Type(VK_ESCAPE)});
         },
         2.0 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case starts again from zoom 1, so its expected value is one step away whatever the
        // case before it did.
        pane.SetZoom(1.0, std::nullopt);
        Settle();
        c.click();
        EXPECT_DOUBLE_EQ(pane.GetZoom(), c.zoom);
    }
    EXPECT_EQ(plugin.merge.toneMaps, 0);
}

// #32768 is the window class of Windows menus. The search covers the whole desktop, so a menu open
// in another program would be found too. A hidden menu window does not count.
HWND FindShownMenuWindow() {
    const HWND window = ::FindWindowW(L"#32768", nullptr);
    return window && ::IsWindowVisible(window) ? window : nullptr;
}

TEST_F(PreviewPane, ARightClickOpensTheZoomMenuUnlessItClosedTheMenu) {
    PreviewWindow window;
    PPreviewPane& pane = window.Pane();
    CountingMenu menu;
    Perform({MoveTo(CenterOf(pane)), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN)});
    EXPECT_EQ(menu.popups, 0) << "no menu without one from the dialog";

    // The pane already exists here, so it has to ask the dialog for the menu at the click, not
    // when it is built.
    plugin.zoomMenu = &menu;
    const IntPoint middle = CenterOf(pane);
    // The conditions between the inputs hold Escape back until the menu is visible, and end the
    // sequence only once it has gone. Otherwise the key could arrive too early and leave the menu
    // open.
    Perform({MoveTo(middle), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN),
             [] { return FindShownMenuWindow() != nullptr; }, Type(VK_ESCAPE),
             [] { return FindShownMenuWindow() == nullptr; }});
    EXPECT_EQ(menu.popups, 1);
    EXPECT_NEAR(menu.point.x, middle.x + 4, 1) << "right of the click";
    EXPECT_NEAR(menu.point.y, middle.y, 1);

    // The press that closed the menu came before its close.
    CMouseEventInfo press{};
    press.fPoint = RealPoint{10, 10};
    // Dated back so that the press lies before the close of the menu just dismissed. Without a
    // comparison of the two times, the click that closes a menu would open it again at once, and
    // popups would be 2.
    press.fTime = GetTickTime() - 1;
    pane.OnContextDown(press);
    EXPECT_EQ(menu.popups, 1);
}

}  // namespace
}  // namespace Project
