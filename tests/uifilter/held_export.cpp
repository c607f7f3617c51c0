#include "tests/uifilter/held_export.h"

#include "core/platform/win32.h"
#include "panes/progress/progress_dialog.h"
#include "uifilter/progress/progress_views.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace Project {
namespace {

using namespace std::chrono_literals;

/// What the clock of the progress window may lag behind this one's.
constexpr auto kClockSlack = 50ms;

std::chrono::duration<double> Seconds(double seconds) {
    return std::chrono::duration<double>{seconds};
}

/// Answers the messages that other threads send meanwhile, as a user's program would: the user asks the windows for
/// their titles. Messages posted wait for the export's own loop.
void Await(const std::function<bool()>& condition) {
    while (!condition()) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        MSG message{};
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void Pause(std::chrono::duration<double> length) {
    const auto end = std::chrono::steady_clock::now() + length;
    Await([&] { return std::chrono::steady_clock::now() >= end; });
}

struct Search {
    std::wstring_view title;
    bool found = false;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM search) {
    auto& [title, found] = *reinterpret_cast<Search*>(search);
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    found = ::IsWindowVisible(window) && std::wstring_view{text} == title;
    return !found;
}

}  // namespace

StandIn::CallLog::Judge ExportHold::GetJudge() {
    return [this](std::string_view name) {
        if (name == "channelPorts.read") Hold();
        return Lumetra::Result{};
    };
}

void ExportHold::Hold() {
    switch (fStage) {
        case Stage::Idle:
        case Stage::Done: return;
        case Stage::Armed:
            // The window opens at the first step of the work after its delay, which began before this read.
            Pause(Seconds(PDialogProgressView::kDelaySeconds) + kClockSlack);
            fStage = Stage::AwaitingWindow;
            return;
        case Stage::AwaitingWindow:
            if (!IsProgressShown()) return;
            Await(fHasCancelled);
            // The click waits in the queue until the window next lets the event loop run.
            Pause(Seconds(Orvix::CProgressDialog::kPollSeconds) + kClockSlack);
            fStage = Stage::Done;
            return;
    }
}

bool ExportHold::IsProgressShown() const {
    Search search{fProgressTitle};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace Project
