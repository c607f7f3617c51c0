// What only the plug-in's own user interface can reach. The object runs in this program, not in the built library.
#include "core/base/scope_exit.h"
#include "core/files/directory.h"
#include "engine/scripting/host_suites.h"
#include "host/scripting/json.h"
#include "tests/uifilter/watched_session.h"
#include "uifilter/entry/plugin_module.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"

namespace Project {
namespace {

using namespace StandIn;
using Lumetra::Result;
using Lumetra::Selector;
using Lumetra::ToningMethod;
using Lumetra::ToningParams;
using Lumetra::ToningSuite;

// Runs the plug-in's object inside this program, so that tests can call it between the host's
// selectors. Enter stands in for the library's entry point: it wraps a plug-in class in a module
// and dispatches one selector to it. The object made under Prepare outlives that call and is
// reached through GetPluginInstance. PluginObject sends Prepare before each test and Finish after
// it, and works on the live object in between. For cancelling, ImpatientPlugin supplies a progress
// view whose Poll turns false once half of the work is done.
class CancelledView : public IProgressView {
public:
    // With a total of 10, a step to 4 lets the work go on and a step to 5 ends it. A total of 0
    // cancels at the first step.
    void Step(double done, double total) override { fIsHalfDone = 2 * done >= total; }
    bool Poll() override { return !fIsHalfDone; }

private:
    bool fIsHalfDone = false;
};

/// Its user cancels, half way, whatever can be cancelled.
class ImpatientPlugin : public PBrightstackUIPlugin {
public:
    std::unique_ptr<IProgressView> CreateProgressView(const Orvix::CStr&, const Orvix::CStr&, ProgressStyle) override {
        return std::make_unique<CancelledView>();
    }
};

// A template, so that each plug-in class yields a plain function that a session can take as its
// entry point.
template <class Plugin>
void Enter(Selector selector, void* record, std::intptr_t*, Result* result) {
    // Made anew for every selector, so it must hold no state that a later selector needs.
    struct Module final : Orvix::IPluginModule {
        void StartLayers() override { PPluginModule{}.StartLayers(); }
        void StopLayers() noexcept override { PPluginModule{}.StopLayers(); }
        std::unique_ptr<Orvix::CLumetraFilter> CreatePluginInstance() override { return std::make_unique<Plugin>(); }
    } module;
    *result = Orvix::HostSelectorDispatch(module, selector, record);
}

TEST(CancelledExport, LeavesNoFileAndAnswersTheCancelCode) {
    WatchedSession session{Enter<ImpatientPlugin>, Command{MakeSmallBracket({.colors = Colors::Gray})}};
    ASSERT_EQ(session.Call(Selector::Prepare), 0);
    // Cancelling happens inside Start, which answers with a plain failure. The descriptor tells it
    // apart by its code of -128.
    EXPECT_EQ(session.Call(Selector::Start), Lumetra::kResult_Failed);

    const Descriptor& results = session.GetResults();
    EXPECT_EQ(results.Get<std::int32_t>('QhRS'), -128);
    EXPECT_EQ(results.Get<std::string>('QhTp'), "");
    // A finished export has this key; a cancelled one must leave it out.
    EXPECT_FALSE(results.Has('QhCV'));
    EXPECT_TRUE(session.GetAlerts().empty());
    // The failed Start has already destroyed the object, though Finish was never sent.
    EXPECT_EQ(GetPluginInstance(), nullptr);
}

/// A run that has got through Prepare.
class PluginObject : public testing::Test {
protected:
    // If this fails, the test body is skipped, so GetPlugin does not follow a null pointer there.
    void SetUp() override { ASSERT_EQ(fSession.Call(Selector::Prepare), 0); }
    void TearDown() override { fSession.Call(Selector::Finish); }

    static PBrightstackUIPlugin& GetPlugin() { return *GetPluginInstance(); }

    /// What follows the keys of every result, as a line of text.
    std::string ReportToning(const ToningParams& params) {
        // Sends its own Prepare, so that it can be called many times in one test. The settings
        // have to go in after Prepare, which the object needs to exist, and before Start, which
        // reports them.
        EXPECT_EQ(fSession.Call(Selector::Prepare), 0);
        // A 32-bit result carries no toning keys, so a smaller depth is needed to have something
        // to report.
        GetPlugin().SetOutputDepth(OutputDepth::Bits8);
        GetPlugin().GetMergeDocument()->GetToningParams() = params;
        EXPECT_EQ(fSession.Call(Selector::Start), 0);

        // A copy, so that removing keys leaves the session's own results whole.
        Descriptor toning = fSession.GetResults();
        for (const Key key : {'QhRS', 'QhTp', 'QhOD', 'QhEs', 'QhGm', 'QhWL', 'QhAT', 'QhCV'}) {
            toning.Remove(key);
        }
        std::string text = ToJson(toning);
        std::erase_if(text, [](char character) { return character == '"' || std::isspace(character); });
        return text;
    }

    // Must stay above fSession, which is built from it: members are initialised in the order of
    // their declaration.
    const Command fCommand{MakeSmallBracket()};
    WatchedSession fSession{Enter<PBrightstackUIPlugin>, fCommand};
};

TEST_F(PluginObject, ReportsTheSettingsOfTheChosenToningMethod) {
    // The numeric settings differ from one another, so a value reported under the wrong key shows
    // up in the text.
    ToningParams params{.exposure = 1,
                        .gamma = 2,
                        .radius = 3,
                        .threshold = 4,
                        .contrast = 5,
                        .vibrance = 6,
                        .highlights = 7,
                        .detail = 8,
                        .saturation = 9,
                        .localExposure = 10,
                        .shadow = 11,
                        .curvePointCount = 2,
                        .curvePoints = {{.output = 20, .input = 30}, {.output = 40, .input = 50}},
                        .isCorner = {false, true},
                        .smoothsEdges = true};
    // Each method reports its own settings and no others. Local adaptation takes both exposure and
    // brightness from localExposure, hence 10 twice, while the plain exposure of 1 belongs to
    // method 1. A curve point's input becomes Hrzn and its output Vrtc.
    const std::pair<ToningMethod, std::string> cases[] = {
        {ToningMethod::HighlightCompression, "{method:0}"},
        {ToningMethod::ExposureAndGamma, "{method:1,exposure:1,gamma:2}"},
        {ToningMethod::EqualizeHistogram, "{method:2}"},
        {ToningMethod::LocalAdaptation,
         "{method:3,exposure:10,radius:3,threshold:4,contrast:5,highlights:7,detail:8,saturation:9,vibrance:6,"
         "brightness:10,shallow:11,smooth:true,classFXShapeCurve:{Nm:Default,"
         "Crv:[{Hrzn:30,Vrtc:20,Cnty:false},{Hrzn:50,Vrtc:40,Cnty:true}]}}"},
    };
    for (const auto& [method, expected] : cases) {
        params.method = method;
        EXPECT_EQ(ReportToning(params), expected);
    }

    // A curve without points is still reported, with an empty list.
    params.curvePointCount = 0;
    EXPECT_TRUE(ReportToning(params).ends_with("{Nm:Default,Crv:[]}}"));
    params.curvePointCount = 1000;
    // One brace opens the whole, one the curve and one each point, so 18 braces mean that a count
    // of 1000 was cut to 16 points.
    EXPECT_EQ(std::ranges::count(ReportToning(params), '{'), 2 + 16);
}

TEST_F(PluginObject, WritesAndReadsTheBandThatAPixmapCovers) {
    const auto pixmap = GetPlugin().NewSourcePixmap({}, 8);
    // Left, top, right and bottom, with right and bottom outside: columns 10 to 12 of rows 20 and
    // 21.
    pixmap->SetBounds({10, 20, 13, 22});
    GetPlugin().FillBand(*pixmap, Orvix::kLayer_None);
    // Plane 1, row 1 and column 2 of the pixmap, which is the layer's channel 1 at x = 10 + 2 and
    // y = 20 + 1.
    pixmap->GetRow<std::uint8_t>(1, 1)[2] = 200;
    const Image& layer = *fCommand.layers[1].image;
    // Read before the write, to show that the column just right of the band is left alone.
    const int outside = layer.GetLevel(13, 21, 1);

    GetPlugin().WriteSourcePixels(*pixmap, 1);
    EXPECT_EQ(layer.GetLevel(12, 21, 1), 200);
    EXPECT_EQ(layer.GetLevel(10, 20, 2), 0);
    EXPECT_EQ(layer.GetLevel(13, 21, 1), outside);

    // The composite is the first layer.
    fCommand.layers[0].image->SetLevel(11, 21, 2, 123);
    GetPlugin().FillBand(*pixmap, std::nullopt);
    EXPECT_EQ(pixmap->GetRow<std::uint8_t>(2, 1)[1], 123);
    // No layer has this index, and that must throw instead of leaving the band as it was.
    EXPECT_THROW(GetPlugin().FillBand(*pixmap, 999), Orvix::CLumetraError);
}

TEST_F(PluginObject, HandsToningAndPresetsToTheHost) {
    const ToningSuite suite{
        .toneMap = [](const ToningParams* params, std::int32_t width, std::int32_t height, const float* red,
                      const float* green, const float* blue, std::uint8_t* r, std::uint8_t* g,
                      std::uint8_t* b) -> Result {
            // Works each argument into the answer, so that a swapped size or plane changes the
            // bytes: 1 * 2, 10 * 3 and 100.
            std::tie(*r, *g, *b) = std::tuple{*red * width, *green * height, *blue};
            return params->gamma > 0 ? 0 : Lumetra::kResult_OutOfMemory;
        },
        .getPresetNames = [](const char* const** names, std::int32_t* builtInCount) -> Result {
            // Static because the caller reads the names after this function has returned. The null
            // at the end is what marks the length of the list.
            static const char* const kNames[] = {"Flat",
                                                 "\xC3\x9C"
                                                 "ber",
                                                 nullptr};
            *names = kNames;
            *builtInCount = 1;
            return 0;
        },
        .deletePreset = [](std::int32_t index) { return index == 1 ? Result{0} : Lumetra::kResult_FileLocked; },
    };
    // Declared after the suite, so it goes first and its pointer never outlasts what it points to.
    const Orvix::ScopedValue offered{gSuite<ToningSuite>, &suite};

    const float radiance[] = {1, 10, 100};
    std::array<std::uint8_t, 3> toned{};
    const auto toneMap = [&](float gamma) {
        GetPlugin().ToneMap({.gamma = gamma}, {2, 3}, {&radiance[0], &radiance[1], &radiance[2]},
                            {&toned[0], &toned[1], &toned[2]});
    };
    toneMap(1);
    EXPECT_EQ(toned, (std::array<std::uint8_t, 3>{2, 30, 100}));
    EXPECT_THROW(toneMap(0), Orvix::CLumetraError);

    const PPlugin::PresetNames presets = GetPlugin().GetToningPresetNames();
    ASSERT_EQ(presets.names.size(), 2u);
    EXPECT_EQ(presets.names[1].ToStdWString(), L"\u00DCber");
    EXPECT_EQ(presets.builtInCount, 1);
    // A refused deletion comes back as false, whereas a failure in toneMap becomes an exception.
    EXPECT_FALSE(GetPlugin().DeleteToningPreset(0));
    EXPECT_TRUE(GetPlugin().DeleteToningPreset(1));
}

TEST_F(PluginObject, KeepsResponseCurvesBelowItsOwnApplicationData) {
    const Orvix::CDirectory folder = GetPlugin().GetResponseCurveFolder();
    EXPECT_TRUE(folder.Exists());
    // The paths are joined without a separator, so this relies on GetWidePath ending in a
    // backslash.
    EXPECT_EQ(folder.GetWidePath(), GetPlugin().GetAppDataFolder().GetWidePath() + L"Tonefusion\\1.0\\Settings\\");
}

}  // namespace
}  // namespace Project
