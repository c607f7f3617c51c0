// What the plug-in object answers while the merge dialog runs: the keys that zoom the preview, Return and Escape, the
// items that the menu bar may offer, and who owns the windows that open meanwhile. The object runs in this program.
#include "controls/native/system_control.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "host/session/session.h"
#include "panes/frames/tabbed_frame.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/user_script.h"
#include "tests/uifilter/in_process_plugin.h"
#include "tests/uifilter/watched_session.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"
#include "uifilter/preview/preview_pane.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Lumetra::Selector;
using Orvix::UserStep;

/// Where each zoom key starts from: within the limits of every preview.
constexpr double kStart = 0.5;

Command AttendedCommand() {
    Command command{MakeSmallBracket()};
    command.playMode = Lumetra::PlayMode::WithDialog;
    return command;
}

PBrightstackUIPlugin& Plugin() {
    return *GetPluginInstance();
}
PDialog& Dialog() {
    return *Plugin().GetMergeDialog();
}
PPreviewPane& Preview() {
    return *Dialog().GetPreviewPane();
}

/// Remembers whether its menu message enabled it.
class ItemState final : public Orvix::IMenuItem {
public:
    void SetEnabled(bool enabled, Orvix::CMenu*, std::uint32_t) override { fEnabled = enabled; }
    void SetText(const Orvix::CStr&, Orvix::CMenu*, std::uint32_t) override {}

    bool fEnabled = false;
};

/// An attended run that got through Prepare, whose dialog the user works and then cancels.
class DialogCommands : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fSession.Call(Selector::Prepare), 0); }
    void TearDown() override { fSession.Call(Selector::Finish); }

    /// Runs Start while the user takes the steps once the dialog is up, and then clicks Cancel.
    void WhileTheDialogRuns(std::vector<UserStep> steps) {
        steps.insert(steps.begin(), [] {
            PDialog* dialog = Plugin().GetMergeDialog();
            return dialog && dialog->IsVisible() && dialog->IsActive() && dialog->GetPreviewPane();
        });
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back([] { Dialog().HandleCommandMessage(Orvix::CCommandMessage{kDialog_CancelButton}); });
        // One step of the list at each turn of the script, so that what a step sent is handled before the next.
        std::size_t next = 0;
        const Orvix::UserScript user{[&] {
            if (next < steps.size()) {
                UserStep& step = steps[next];
                if (!step.fCondition || step.fCondition()) {
                    if (step.fAction) step.fAction();
                    ++next;
                }
            }
            return next == steps.size();
        }};
        EXPECT_EQ(fSession.Call(Selector::Start), Lumetra::kResult_Failed);
    }

    WatchedSession fSession{EnterInProcess<PBrightstackUIPlugin>, AttendedCommand()};
};

/// Ctrl held around one key.
std::vector<UserStep> CtrlKey(WORD key, bool shift = false) {
    std::vector<UserStep> steps{Orvix::KeyDown(VK_CONTROL)};
    if (shift) steps.push_back(Orvix::KeyDown(VK_SHIFT));
    steps.push_back(Orvix::Type(key));
    if (shift) steps.push_back(Orvix::KeyUp(VK_SHIFT));
    steps.push_back(Orvix::KeyUp(VK_CONTROL));
    return steps;
}

/// Where the dialog's window lies on the screen, with its frame.
RECT OuterFrame() {
    RECT frame{};
    ::GetWindowRect(Dialog().GetWindowHandle(), &frame);
    return frame;
}

TEST_F(DialogCommands, ZoomKeysReachThePreviewAndTheDialog) {
    const std::function<void()> zoomedIn = [] { EXPECT_GT(Preview().GetZoom(), kStart); };
    const std::function<void()> zoomedOut = [] { EXPECT_LT(Preview().GetZoom(), kStart); };
    const std::function<void()> actualPixels = [] { EXPECT_DOUBLE_EQ(Preview().GetZoom(), 1.0); };
    const std::function<void()> fitInView = [] {
        EXPECT_DOUBLE_EQ(Preview().GetZoom(), std::min(Preview().GetFitZoom(), 1.0));
    };
    const std::function<void()> fitOnScreen = [] {
        RECT workArea{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
        ::InflateRect(&workArea, -2, -2);
        const RECT frame = OuterFrame();
        EXPECT_TRUE(::EqualRect(&workArea, &frame));
    };
    const struct {
        const char* why;
        WORD key;
        bool shift;
        const std::function<void()>& check;
    } cases[] = {
        {"Ctrl+=", VK_OEM_PLUS, false, zoomedIn},
        {"Ctrl+keypad plus", VK_ADD, false, zoomedIn},
        {"Ctrl+;", VK_OEM_1, false, zoomedIn},
        {"Ctrl+-", VK_OEM_MINUS, false, zoomedOut},
        {"Ctrl+keypad minus", VK_SUBTRACT, false, zoomedOut},
        {"Ctrl+1", '1', false, actualPixels},
        {"Ctrl+Shift+0", '0', true, fitInView},
        {"Ctrl+0", '0', false, fitOnScreen},
    };
    std::vector<UserStep> steps;
    for (const auto& c : cases) {
        steps.push_back([] { Preview().SetZoom(kStart, std::nullopt); });
        const std::vector<UserStep> keys = CtrlKey(c.key, c.shift);
        steps.insert(steps.end(), keys.begin(), keys.end());
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back([&c] {
            SCOPED_TRACE(c.why);
            c.check();
        });
    }
    WhileTheDialogRuns(std::move(steps));
}

TEST_F(DialogCommands, ReturnAndEscapeThatReachThePluginHandTheKeysToThePreview) {
    // The dialog's window presses its buttons for these keys itself; what it passes on stops at the plug-in.
    const struct {
        const char* why;
        UINT message;
        WPARAM key;
    } cases[] = {
        {"Return going down", WM_KEYDOWN, VK_RETURN},
        {"Return typed", WM_CHAR, '\r'},
        {"Escape typed", WM_CHAR, 0x1B},
    };
    std::vector<UserStep> steps;
    for (const auto& c : cases) {
        steps.push_back([] { Dialog().BecomeTarget(Orvix::Force::Yes); });
        steps.push_back([&c] {
            SCOPED_TRACE(c.why);
            ASSERT_FALSE(Preview().IsTarget());
            EXPECT_TRUE(Plugin().HandleKeyboardMessage(Orvix::CKeyboardMessage{c.message, c.key, 1}));
            EXPECT_TRUE(Preview().IsTarget());
            EXPECT_TRUE(Dialog().IsVisible());
        });
    }
    WhileTheDialogRuns(std::move(steps));
}

TEST_F(DialogCommands, OffersTheZoomItemsThatTheZoomAllows) {
    const auto enabled = [](Orvix::CObjID id) {
        ItemState item;
        EXPECT_TRUE(
            Plugin().HandleMenuMessage(Orvix::CMenuMessage{id, &item, nullptr, 0, Orvix::MenuUpdateCause::Keyboard}));
        return item.fEnabled;
    };
    WhileTheDialogRuns({
        [&] {
            for (const Orvix::CObjID id :
                 {Orvix::kMenu_Edit.Get(), Orvix::kMenu_View.Get(), Orvix::kCommand_About.Get(),
                  kCommand_FitOnScreen.Get(), kCommand_FitInView.Get(), kCommand_ActualPixels.Get()})
                EXPECT_TRUE(enabled(id)) << id.GetNumber();

            Preview().SetZoom(Preview().GetEffectiveMaximum(), std::nullopt);
            EXPECT_FALSE(enabled(kCommand_ZoomIn));
            EXPECT_TRUE(enabled(kCommand_ZoomOut));
            Preview().SetZoom(Preview().GetEffectiveMinimum(), std::nullopt);
            EXPECT_TRUE(enabled(kCommand_ZoomIn));
            EXPECT_FALSE(enabled(kCommand_ZoomOut));
        },
    });
}

TEST_F(DialogCommands, TheDialogOwnsWhatOpensWhileItRuns) {
    EXPECT_EQ(Plugin().GetExecutable(), &Plugin());
    WhileTheDialogRuns({[&] {
        EXPECT_EQ(Plugin().PassUpQuery(), Dialog().GetWindowHandle());
        EXPECT_EQ(Plugin().GetExecutable(), &Dialog());
    }});
}

/// What the Cancel button reads now.
std::wstring CancelLabel() {
    const auto* button = dynamic_cast<Orvix::CSystemControl*>(Dialog().FindChild(kDialog_CancelButton));
    wchar_t text[32]{};
    if (button) ::GetWindowTextW(button->GetNativeControl(), text, static_cast<int>(std::size(text)));
    return text;
}

TEST_F(DialogCommands, AfterResetTheUserPresetChosenBeforeCannotBeDeleted) {
    const Orvix::TemporaryFolder presets;
    fSession.GetSuiteState().presetFolder = presets.GetPath();
    fSession.GetSuiteState().askPresetName = [] { return std::optional<std::string>{"Mine"}; };
    const auto command = [](Orvix::CObjID id) { Dialog().HandleCommandMessage(Orvix::CCommandMessage{id}); };
    WhileTheDialogRuns({
        [&] {
            command(kCommand_SavePreset);
            ASSERT_TRUE(presets.Has(L"Mine.tonepreset"));
        },
        Orvix::KeyDown(VK_MENU),
        // Pressed while it reads Reset, which is when Alt is held.
        [&] {
            if (CancelLabel() != L"Reset") return false;
            command(kDialog_CancelButton);
            return true;
        },
        Orvix::KeyUp(VK_MENU),
        [] { return CancelLabel() == L"Cancel"; },
        [&] {
            command(kCommand_DeleteCurrentPreset);
            EXPECT_TRUE(presets.Has(L"Mine.tonepreset"));
        },
    });
}

TEST_F(DialogCommands, TheCurveTakesKeysOnlyWhileItsTabIsShown) {
    const auto curve = [] {
        return dynamic_cast<CCurvePlot*>(Dialog().FindChild(kDialog_ToningLocalAdaptToningCurve));
    };
    // The keypad's plus selects the next point; Delete would then take it away.
    const auto keys = [] {
        for (const WPARAM key : {VK_ADD, VK_DELETE})
            Dialog().HandleKeyboardMessage(Orvix::CKeyboardMessage{WM_KEYDOWN, key, 1});
    };
    WhileTheDialogRuns({[&] {
        ASSERT_TRUE(curve());
        // The curve belongs to the 16-bit local adaptation.
        Plugin().SetOutputDepth(OutputDepth::Bits16);
        ASSERT_EQ(Plugin().GetMergeDocument()->GetToningParams().method, Lumetra::ToningMethod::LocalAdaptation);
        const std::size_t points = curve()->GetPoints().size();
        ASSERT_FALSE(Dialog().IsToneCurveShown());
        keys();
        EXPECT_EQ(curve()->GetSelectionCount(), 0u);
        EXPECT_EQ(curve()->GetPoints().size(), points);

        auto* tabs = dynamic_cast<Orvix::CTabbedFrame*>(Dialog().FindChild(kDialog_ToningLocalAdaptSwitch));
        ASSERT_TRUE(tabs);
        tabs->SelectTabById(kDialog_ToningLocalAdaptToneCurveCase);
        ASSERT_TRUE(Dialog().IsToneCurveShown());
        Dialog().HandleKeyboardMessage(Orvix::CKeyboardMessage{WM_KEYDOWN, VK_ADD, 1});
        EXPECT_EQ(curve()->GetSelectionCount(), 1u);
    }});
}

}  // namespace
}  // namespace Project
