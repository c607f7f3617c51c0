// The plug-in's three layouts, built as the plug-in builds them: every class they name has a builder, every id they
// name is made, and the dialogs' code finds every view that it looks up.
#include "core/platform/module.h"
#include "host/session/session.h"
#include "layout/building/builder_registry.h"
#include "panes/frames/switch_pane.h"
#include "tests/support/window_driver.h"
#include "tests/uifilter/in_process_plugin.h"
#include "tests/uifilter/watched_session.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/exposure/set_ev_dialog.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"
#include "windows/views/pane.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

/// A layout resource's text, as the library carries it.
std::string LoadLayoutText(const char* name) {
    const HMODULE module = GetModuleInstance();
    const HRSRC found = ::FindResourceA(module, name, "QELf");
    if (!found) return {};
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
    return {bytes, ::SizeofResource(module, found)};
}

/// The layout text without its quoted texts, which may hold anything.
std::string WithoutTexts(const std::string& text) {
    return std::regex_replace(text, std::regex{"'[^']*'"}, "''");
}

/// Every name that stands before "(": the view classes, and the language's own functions and statements.
std::set<std::string> ClassNames(const std::string& text) {
    static const std::set<std::string> kLanguage{"step", "align_centers", "min", "max", "dim", "in"};
    const std::string code = WithoutTexts(text);
    std::set<std::string> names;
    const std::regex header{R"(([A-Za-z_][A-Za-z0-9_]*)\s*\()"};
    for (auto match = std::sregex_iterator{code.begin(), code.end(), header}; match != std::sregex_iterator{};
         ++match) {
        if (!kLanguage.contains((*match)[1])) names.insert((*match)[1]);
    }
    return names;
}

/// The texts of one key, wherever it stands.
std::set<std::string> ValuesOf(const std::string& text, const char* key) {
    std::set<std::string> values;
    const std::regex property{std::string{key} + R"(\s*:\s*'([^']*)')"};
    for (auto match = std::sregex_iterator{text.begin(), text.end(), property}; match != std::sregex_iterator{};
         ++match)
        values.insert((*match)[1]);
    return values;
}

/// The ids of the view and of all views under it.
void CollectIds(const CView& view, std::set<std::uint32_t>& ids) {
    if (view.GetId()) ids.insert(view.GetId().GetNumber());
    for (const CPane* child : view.GetChildren())
        CollectIds(*child, ids);
}

/// With the title bar and the borders.
int WindowHeight(const CWindow& window) {
    RECT frame{};
    ::GetWindowRect(window.GetWindowHandle(), &frame);
    return frame.bottom - frame.top;
}

/// A run of the plug-in object in this program that has got through Prepare: the dialogs are built for it, as its
/// Prepare and Start build them, but not run.
class DialogLayouts : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fSession.Call(Lumetra::Selector::Prepare), 0); }
    void TearDown() override { fSession.Call(Lumetra::Selector::Finish); }

    static std::unique_ptr<CDialog> Build(const char* layout, CObjID id) {
        PBrightstackUIPlugin& plugin = *GetPluginInstance();
        std::unique_ptr<CDialog> dialog;
        if (id == kSetEV)
            dialog = std::make_unique<PSetEVDialog>(plugin);
        else
            dialog = std::make_unique<PDialog>(plugin);
        dialog->LoadLayoutResource(layout);
        return dialog;
    }

    WatchedSession fSession{EnterInProcess<PBrightstackUIPlugin>, StandIn::Command{MakeSmallBracket()}};
};

const char* const kMergeLayouts[] = {"PDialog.qel", "PDialogTiny.qel"};

TEST_F(DialogLayouts, EveryClassHasABuilderAndEveryIdIsMade) {
    const struct {
        const char* layout;
        CObjID id;
    } cases[] = {{"PDialog.qel", kDialog}, {"PDialogTiny.qel", kDialog}, {"PSetEVDialog.qel", kSetEV}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::string text = LoadLayoutText(c.layout);
        ASSERT_FALSE(text.empty());
        for (const std::string& name : ClassNames(text))
            EXPECT_NE(BuilderRegistry::Find(name), nullptr) << name;

        const std::unique_ptr dialog = Build(c.layout, c.id);
        std::set<std::uint32_t> built;
        CollectIds(*dialog, built);
        EXPECT_TRUE(built.contains(c.id.GetNumber()));
        for (const char* key : {"view_id", "hotkey_id", "case_id"}) {
            for (const std::string& name : ValuesOf(text, key))
                EXPECT_TRUE(built.contains(RegisterObjectId(name).GetNumber())) << key << " " << name;
        }
    }
}

TEST_F(DialogLayouts, BothMergeLayoutsMakeTheSameViewsAndHoldWhatTheDialogLooksUp) {
    const CNamedId* const lookedUp[] = {
        &kDialog_PreviewPane,
        &kDialog_ZoomCombo,
        &kDialog_OKButton,
        &kDialog_CancelButton,
        &kDialog_DepthPopup,
        &kDialog_ResponseCurveFlyoutMenu,
        &kDialog_FPSettings,
        &kDialog_Histogram,
        &kDialog_FPScale,
        &kDialog_KRTToning,
        &kDialog_Thumbnails,
        &kDialog_ToningSettings,
        &kDialog_TMethodContainerSwitch,
        &kDialog_DeGhost,
        &kDialog_TMethodContainerLocalAdapt,
        &kDialog_TMethodContainerExposureGamma,
        &kDialog_TMethodContainerWPHistogram,
        &kDialog_TMethodContainerBlank,
        &kDialog_LocalAdaptationSettings,
        &kDialog_ToningMethodPopup,
        &kDialog_ToningLocalAdaptSwitch,
        &kDialog_ToningLocalAdaptToningCurve,
        &kDialog_ToningLocalAdaptCurveInput,
        &kDialog_ToningLocalAdaptCurveOutput,
        &kDialog_ToningLocalAdaptCurveReset,
        &kDialog_ToningLocalAdaptToneCurveCase,
        &kDialog_ToningLocalAdaptCurveCorner,
        &kDialog_ToningLocalAdaptToneCurveHorzRamp,
        &kDialog_ToningLocalAdaptToneCurveVertRamp,
        &kDialog_ToningLocalAdaptGlowExtendSlider,
        &kDialog_ToningLocalAdaptGlowStrengthSlider,
        &kDialog_ToningLocalAdaptDynamicRangeSlider,
        &kDialog_ToningLocalAdaptShadowSlider,
        &kDialog_ToningLocalAdaptHighlightSlider,
        &kDialog_ToningLocalAdaptDetailSlider,
        &kDialog_ToningLocalAdaptLAExposureSlider,
        &kDialog_ToningLocalAdaptVibranceSlider,
        &kDialog_ToningLocalAdaptSaturationSlider,
        &kDialog_ToningLocalAdaptEdgeSmoothness,
        &kDialog_ToningExposureGammaExposureSlider,
        &kDialog_ToningExposureGammaGammaSlider,
        &kDialog_PresetPopup,
        &kDialog_PresetControl,
    };
    std::vector<std::set<std::uint32_t>> made;
    std::vector<int> heights;
    for (const char* layout : kMergeLayouts) {
        SCOPED_TRACE(layout);
        const std::unique_ptr dialog = Build(layout, kDialog);
        CollectIds(*dialog, made.emplace_back());
        heights.push_back(WindowHeight(*dialog));

        // The fullest case, for a person to look at.
        dynamic_cast<CSwitchPane&>(*dialog->FindChild(kDialog_TMethodContainerSwitch))
            .SelectCaseById(kDialog_TMethodContainerLocalAdapt);
        dialog->ShowAndSelect();
        ActivateAndWait(*dialog);
        TakeScreenshot(*dialog)->KeepForPeople(layout);
        for (const CNamedId* id : lookedUp)
            EXPECT_NE(dialog->FindChild(*id), nullptr) << id->Get().GetNumber();
    }
    EXPECT_EQ(made[0], made[1]);
    // The small layout is the one for screens of 800 pixels or fewer: with its title bar it fits on 768.
    EXPECT_LT(heights[1], heights[0]);
    EXPECT_LT(heights[1], 768);
}

}  // namespace
}  // namespace Project
