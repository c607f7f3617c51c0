// The progress that a run of the built library shows, and what its Cancel button does.
#include "host/sample/sample_scene.h"
#include "host/session/plugin_library.h"
#include "tests/support/cancel_clicker.h"
#include "tests/uifilter/watched_session.h"

#include <cmath>

namespace Project {
namespace {

using namespace StandIn;

TEST(ProgressDialogRun, ASilentMergeOfALargeBracketShowsItsExportAndCancelLeavesNoFile) {
    const PluginLibrary library;
    // Large enough that writing the file takes well over the dialog's delay of a second.
    const FloatMap scene = RenderSampleScene(3000, 2000);
    std::vector<Exposure> exposures;
    for (int step = 0; step < 16; ++step) {
        exposures.push_back(Camera{}.Photograph(scene, 4 * std::exp2(-step / 3.0)));
    }
    const Command command{exposures};
    WatchedSession session{library.GetEntryPoint(), command};
    const Orvix::CancelClicker user{::GetCurrentThreadId(), L"Tonefuse"};
    EXPECT_NE(session.Run(), 0);
    EXPECT_TRUE(user.HasClicked()) << "the export ran for " << session.GetSeconds(Lumetra::Selector::Start) << " s";
    EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), -128) << "cancelled";
    EXPECT_TRUE(session.GetResultPath().empty());
    EXPECT_TRUE(session.GetAlerts().empty());
}

}  // namespace
}  // namespace Project
