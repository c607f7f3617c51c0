#pragma once

#include "core/process/process.h"
#include "core/text/str.h"
#include "windows/window/window.h"

namespace Orvix {

class CPushButton;
class CStaticText;
class CSystemProgress;

/// The small window that a long computation on the interface thread shows while it runs: a message, a progress bar
/// and, when the computation can be cancelled, a Cancel button. The computation drives it: Begin before the work,
/// Step now and then, Poll often (which lets the window repaint and Cancel be pressed), then Complete, End and delete.
/// The window opens only once the work has taken longer than the delay; until then the pointer is the busy cursor.
///
/// Whoever constructs it owns it.
class CProgressDialog : public CWindow {
public:
    static constexpr IntPoint kSize{450, 100};
    static constexpr double kPollSeconds = 0.25;
    static constexpr double kCursorSeconds = 0.1;

    /// The texts are localisable literals. A delay of 0 or less shows the window as soon as the progress begins.
    CProgressDialog(CMessenger* owner, const CStr& title, const CStr& message, double delaySeconds, bool busyCursor,
                    bool cancellable);
    ~CProgressDialog() override;

    void Begin();
    /// Moves the bar once the window shows.
    void Step(double done, double total);
    /// Lets the event loop run, at most every kPollSeconds and only while the window is up. False once the user has
    /// cancelled.
    bool Poll(StepFlags flags);
    /// Fills the bar.
    void Complete();
    /// Closes the window, and drops a cancel request.
    void End();

    /// Null until the window has built its contents.
    virtual CSystemProgress* GetProgressBar() const { return fProgressBar; }
    /// Opens the window once the delay has passed. True while the window is up with its bar.
    virtual bool ShowIfDue();

    bool IsCancellable() const { return fCancellable; }
    bool IsCancelRequested() const { return fCancelRequested; }
    /// The Cancel button, so that Escape presses it; null while it is hidden or not built.
    CButtonControl* GetCancelButton() override;

    /// Drops the key press that may have started the computation, so that it does not reach the new window.
    void Start() override;

protected:
    void OnOpened() override;
    void OnTakingDown() override;
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

private:
    void BuildContents();
    void DisposeContents() noexcept;
    void ShowWindowNow();

    CStaticText* fMessagePane = nullptr;
    CSystemProgress* fProgressBar = nullptr;
    CPushButton* fCancelButton = nullptr;
    CStr fTitle;
    CStr fMessage;
    double fStartTime;
    double fDelay;
    bool fBusyCursor;
    bool fCancellable;
    bool fCancelRequested = false;
    double fLastPollTime;
    double fLastCursorTime;
};

}  // namespace Orvix
