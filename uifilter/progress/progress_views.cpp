/*
 * Turns the engine's progress reports into calls on either a delayed dialog that the view owns or
 * a bar that it borrows. MakeProgressView picks one by style; Step then feeds it, and the
 * destructor ends the display, so the view's lifetime is the span of work shown.
 */
#include "uifilter/progress/progress_views.h"

#include "core/errors/guard.h"
#include "panes/progress/progress_bar.h"
#include "panes/progress/progress_dialog.h"

namespace Project {

using namespace Orvix;

PDialogProgressView::PDialogProgressView(CMessenger* owner, const CStr& title, const CStr& message, bool cancellable)
    : fDialog(std::make_unique<CProgressDialog>(owner, title, message, kDelaySeconds, true, cancellable)) {
    fDialog->Begin();
}

PDialogProgressView::~PDialogProgressView() {
    // A destructor is noexcept by default, so an exception leaving it would end the process; both
    // calls therefore run inside the guard.
    RunGuarded([&] {
        fDialog->Complete();
        fDialog->End();
    });
}

void PDialogProgressView::Step(double done, double total) {
    fDialog->Step(done, total);
}

bool PDialogProgressView::Poll() {
    return fDialog->Poll(kStep_NoWait);
}

PBarProgressView::PBarProgressView(CProgressBar& bar) : fBar(&bar) {}

PBarProgressView::~PBarProgressView() {
    RunGuarded([&] {
        // The weak reference tests false once the bar is gone, and there is then nothing to fill.
        if (fBar) fBar->SetFull(Repaint::Now);
    });
}

void PBarProgressView::Step(double done, double total) {
    if (fBar) fBar->SetCounts(done, total, Repaint::Now);
}

std::unique_ptr<IProgressView> MakeProgressView(CMessenger* owner, CProgressBar* bar, const CStr& title,
                                                const CStr& message, ProgressStyle style) {
    switch (style) {
        case ProgressStyle::Bar: return bar ? std::make_unique<PBarProgressView>(*bar) : nullptr;
        case ProgressStyle::Dialog: return std::make_unique<PDialogProgressView>(owner, title, message, false);
        case ProgressStyle::DialogWithCancel: return std::make_unique<PDialogProgressView>(owner, title, message, true);
    }
    return nullptr;
}

}  // namespace Project
