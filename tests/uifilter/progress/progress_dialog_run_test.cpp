// The progress that a run of the built library shows, and what its Cancel button does.
#include "host/sample/sample_scene.h"
#include "host/session/plugin_library.h"
#include "tests/support/cancel_clicker.h"
#include "tests/uifilter/held_export.h"
#include "tests/uifilter/watched_session.h"

#include <optional>

namespace Project {
namespace {

using namespace StandIn;

TEST(ProgressDialogRun, ASilentMergeOfALargeBracketShowsItsExportAndCancelLeavesNoFile) {
    const PluginLibrary library;
    // Large enough to be written in bands, which the hold needs.
    const Command command{PhotographBracket(RenderSampleScene(2400, 1600))};
    WatchedSession session{library.GetEntryPoint(), command};
    std::optional<Orvix::CancelClicker> user;
    ExportHold hold{L"Tonefuse", [&] { return user && user->HasClicked(); }};
    session.GetCalls().SetJudge(hold.GetJudge());
    // A silent run reads the sources only to export them, once Prepare has merged its copies.
    ASSERT_EQ(session.Call(Lumetra::Selector::Parameters), 0);
    ASSERT_EQ(session.Call(Lumetra::Selector::Prepare), 0);
    user.emplace(::GetCurrentThreadId(), L"Tonefuse");
    hold.Arm();
    EXPECT_NE(session.Call(Lumetra::Selector::Start), 0);
    EXPECT_TRUE(user->HasClicked());
    EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), -128) << "cancelled";
    EXPECT_TRUE(session.GetResultPath().empty());
    EXPECT_TRUE(session.GetAlerts().empty());
}

}  // namespace
}  // namespace Project
