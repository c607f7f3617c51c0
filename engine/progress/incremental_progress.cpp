/*
 * Opens a progress view and advances it a step at a time, turning the user's cancellation into an
 * exception.
 */
#include "engine/progress/incremental_progress.h"

namespace Project {
namespace {

constexpr char kTitle[] = "$$$/Project/Brightstack/progresstitle=Tonefuse";

}  // namespace

PIncrementalProgress::PIncrementalProgress(IProgressViewFactory& owner, const Orvix::CStr& message, ProgressStyle style)
    : fView(owner.CreateProgressView(kTitle, message, style)),
      fIsCancellable(style == ProgressStyle::DialogWithCancel) {}

void PIncrementalProgress::Increment() {
    ++fDone;
    // Without a view the steps are still counted, but nothing can cancel.
    if (!fView) return;
    fView->Step(fDone, fTotal);
    if (fIsCancellable && !fView->Poll()) throw PProgressCanceledException{fDone};
}

}  // namespace Project
