#pragma once

#include "engine/progress/progress_view.h"

#include <memory>

namespace Project {

/// Unwinds the work that the user has cancelled. It is no failure: whoever began the work catches it.
struct PProgressCanceledException {
    /// The steps made until then.
    double done = 0;
};

/// Counts the steps of a long piece of work, and shows them for as long as it lives.
class PIncrementalProgress {
public:
    static constexpr double kDefaultTotal = 10;

    PIncrementalProgress(IProgressViewFactory& owner, const Orvix::CStr& message, ProgressStyle style);

    void SetTotal(double steps) { fTotal = steps; }
    /// Throws PProgressCanceledException.
    void Increment();

private:
    std::unique_ptr<IProgressView> fView;
    double fTotal = kDefaultTotal;
    double fDone = 0;
    bool fIsCancellable;
};

}  // namespace Project
