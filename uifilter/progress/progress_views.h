#pragma once

#include "core/base/weak_ref.h"
#include "engine/progress/progress_view.h"

#include <memory>

namespace Orvix {
class CMessenger;
class CProgressBar;
class CProgressDialog;
}  // namespace Orvix

namespace Project {

/// Shows a piece of the engine's work in a progress dialog of its own, which opens once the work has taken a second.
/// The dialog is filled and closed when the view goes.
class PDialogProgressView final : public IProgressView {
public:
    static constexpr double kDelaySeconds = 1.0;

    /// The texts are localisable literals.
    PDialogProgressView(Orvix::CMessenger* owner, const Orvix::CStr& title, const Orvix::CStr& message,
                        bool cancellable);
    ~PDialogProgressView() override;

    void Step(double done, double total) override;
    bool Poll() override;

    Orvix::CProgressDialog& GetDialog() const { return *fDialog; }

private:
    std::unique_ptr<Orvix::CProgressDialog> fDialog;
};

/// Shows a piece of the engine's work in a bar that a dialog lends, and leaves that bar full at the end. Nothing can
/// be cancelled there. The bar may go before the view does.
class PBarProgressView final : public IProgressView {
public:
    explicit PBarProgressView(Orvix::CProgressBar& bar);
    ~PBarProgressView() override;

    void Step(double done, double total) override;
    bool Poll() override { return true; }

private:
    Orvix::WeakRef<Orvix::CProgressBar> fBar;
};

/// The view for a style: the bar, when one is lent, for the style Bar, and a dialog for the others. Null for the
/// style Bar without a bar.
std::unique_ptr<IProgressView> MakeProgressView(Orvix::CMessenger* owner, Orvix::CProgressBar* bar,
                                                const Orvix::CStr& title, const Orvix::CStr& message,
                                                ProgressStyle style);

}  // namespace Project
