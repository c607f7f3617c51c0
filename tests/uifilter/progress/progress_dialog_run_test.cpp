// The progress that a run of the built library shows, and what its Cancel button does.
#include "host/sample/sample_scene.h"
#include "host/session/plugin_library.h"
#include "tests/uifilter/watched_session.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace Project {
namespace {

using namespace StandIn;

/// Watches, on a thread of its own, for a progress window of the given thread that offers Cancel, and then clicks
/// Cancel as a user would.
class CancelClicker {
public:
    explicit CancelClicker(DWORD threadId)
        : fThread([this, threadId](std::stop_token stop) { Watch(stop, threadId); }) {}

    bool HasClicked() const { return fClicked; }

private:
    struct Search {
        HWND button = nullptr;
    };

    static BOOL CALLBACK FindCancel(HWND window, LPARAM found) {
        wchar_t title[64]{};
        ::GetWindowTextW(window, title, std::size(title));
        if (!::IsWindowVisible(window) || std::wstring_view{title} != L"Tonefuse") return TRUE;
        const HWND button = ::FindWindowExW(window, nullptr, L"BUTTON", L"Cancel");
        if (!button || !::IsWindowVisible(button)) return TRUE;
        reinterpret_cast<Search*>(found)->button = button;
        return FALSE;
    }

    void Watch(const std::stop_token& stop, DWORD threadId) {
        while (!stop.stop_requested()) {
            Search search;
            ::EnumThreadWindows(threadId, FindCancel, reinterpret_cast<LPARAM>(&search));
            if (search.button) {
                Click(search.button);
                fClicked = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    static void Click(HWND button) {
        RECT frame{};
        ::GetWindowRect(button, &frame);
        ::SetCursorPos((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
        INPUT inputs[2]{};
        inputs[0].type = inputs[1].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(2, inputs, sizeof(INPUT));
    }

    std::atomic<bool> fClicked = false;
    std::jthread fThread;
};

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
    const CancelClicker user{::GetCurrentThreadId()};
    EXPECT_NE(session.Run(), 0);
    EXPECT_TRUE(user.HasClicked()) << "the export ran for " << session.GetSeconds(Lumetra::Selector::Start) << " s";
    EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), -128) << "cancelled";
    EXPECT_TRUE(session.GetResultPath().empty());
    EXPECT_TRUE(session.GetAlerts().empty());
}

}  // namespace
}  // namespace Project
