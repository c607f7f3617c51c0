// A hold on the plug-in's export, so that a user can cancel it on any machine, however fast.
#pragma once

#include "host/suites/call_log.h"

#include <functional>
#include <string>

namespace Project {

/// Judges the host's calls, and lets every one pass. Once armed, it holds the reads of the sources, which the export
/// makes band by band, so that the export cannot end before its progress window has shown and been cancelled: the
/// first read waits until the window is due, and the first read after the window shows waits until `hasCancelled`,
/// and then until the window will look at its Cancel button again. The export needs two bands or more.
class ExportHold {
public:
    ExportHold(std::wstring progressTitle, std::function<bool()> hasCancelled)
        : fProgressTitle(std::move(progressTitle)), fHasCancelled(std::move(hasCancelled)) {}

    /// From the next read on. The export must begin before it.
    void Arm() { fStage = Stage::Armed; }
    StandIn::CallLog::Judge GetJudge();

private:
    enum class Stage { Idle, Armed, AwaitingWindow, Done };

    void Hold();
    bool IsProgressShown() const;

    std::wstring fProgressTitle;
    std::function<bool()> fHasCancelled;
    Stage fStage = Stage::Idle;
};

}  // namespace Project
