#include "panes/progress/progress_dialog.h"

#include "controls/buttons/push_button.h"
#include "controls/static_text/static_text.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"
#include "core/time/clock.h"
#include "drawing/tools/draw_tools.h"
#include "panes/progress/system_progress.h"
#include "windows/cursors/standard_cursors.h"

namespace Orvix {
namespace {

constexpr char kCancelTitle[] = "$$$/Orvix/ProgressDialog/Cancel=Cancel";

constexpr std::int32_t kMargin = 13;
constexpr std::int32_t kMessageBottom = 46;
constexpr std::int32_t kBarTop = 30;
constexpr std::int32_t kBarBottom = 16;
/// From the right edge to the bar's end, beside the Cancel button.
constexpr std::int32_t kBarRight = 126;
constexpr std::int32_t kButtonLeft = 113;
constexpr std::int32_t kButtonTop = 33;
/// How far the bar reaches further without the Cancel button.
constexpr std::int32_t kButtonRoom = kBarRight - kMargin;

constexpr ViewBinding kBarBinding = kBind_XSizeable | kBind_Bottom;
constexpr ViewBinding kButtonBinding = kBind_Right | kBind_Bottom;

// The messages of a key, from its press to its last character.
constexpr UINT kFirstKeyMessage = WM_KEYDOWN;
constexpr UINT kLastKeyMessage = WM_UNICHAR;

}  // namespace

CProgressDialog::CProgressDialog(CMessenger* owner, const CStr& title, const CStr& message, double delaySeconds,
                                 bool busyCursor, bool cancellable)
    : CWindow(owner, kWin_Dialog, kWin_CanMove | kWin_CanBullseye,
              {kMonitor_Main, kSize, WindowPlacement::kCentredHigh}, {}),
      fTitle(title.Localized()),
      fMessage(message.Localized()),
      fStartTime(GetTickTime()),
      fDelay(delaySeconds),
      fBusyCursor(busyCursor),
      fCancellable(cancellable),
      fLastPollTime(fStartTime),
      fLastCursorTime(fStartTime) {}

// Close stops the window as well, and lets nothing out.
CProgressDialog::~CProgressDialog() {
    Close();
}

// ---- What the computation calls ----

void CProgressDialog::Begin() {
    fCancelRequested = false;
    fStartTime = GetTickTime();
    if (fDelay <= 0) ShowWindowNow();
    if (fBusyCursor) GetWaitCursor().Restart();
}

void CProgressDialog::Step(double done, double total) {
    if (ShowIfDue()) fProgressBar->SetCounts(done, total, Repaint::Now);
    if (!fBusyCursor) return;
    const double now = GetTickTime();
    if (now - fLastCursorTime <= kCursorSeconds) return;
    fLastCursorTime = now;
    GetWaitCursor().Show();
}

bool CProgressDialog::Poll(StepFlags flags) {
    CProcess* const process = CurrentProcess();
    if (!process || !IsRunning()) return true;
    const double now = GetTickTime();
    if (now - fLastPollTime <= kPollSeconds) return true;
    fLastPollTime = now;
    while (!fCancelRequested && process->ProcessEventStep(flags)) {
    }
    // A quit cancels the work, and is left to the loop outside.
    if (process->GetTakenQuit()) {
        fCancelRequested = true;
        process->RepostQuit();
    }
    return !fCancelRequested;
}

void CProgressDialog::Complete() {
    if (IsRunning() && fProgressBar) fProgressBar->SetFull(Repaint::Now);
    if (fBusyCursor) GetWaitCursor().Show();
}

void CProgressDialog::End() {
    if (fCancelRequested) SetStopRequest(true);
    fCancelRequested = false;
    Stop();
    if (fBusyCursor) GetArrowCursor().Show();
}

bool CProgressDialog::ShowIfDue() {
    if (!IsRunning() && GetTickTime() - fStartTime >= fDelay) ShowWindowNow();
    if (!IsRunning() || !fProgressBar) return false;
    if (fBusyCursor) {
        fBusyCursor = false;
        GetArrowCursor().Show();
    }
    return true;
}

void CProgressDialog::ShowWindowNow() {
    Start();
    UpdateWholeNow(Repaint::Now);
}

void CProgressDialog::Start() {
    MSG key{};
    ::PeekMessageW(&key, nullptr, kFirstKeyMessage, kLastKeyMessage, PM_REMOVE);
    CWindow::Start();
}

// ---- The window ----

void CProgressDialog::OnOpened() {
    CWindow::OnOpened();
    BuildContents();
}

void CProgressDialog::BuildContents() {
    const CFont& font = TheDrawTools()->GetUIFont();
    const IntRect bounds = GetContentFrame();
    const IntRect messageFrame{bounds.left + kMargin, bounds.top + kMargin, bounds.right - kMargin,
                               bounds.bottom - kMessageBottom};
    fMessagePane = &Add<CStaticText>(messageFrame, kView_NoOptions, kBind_Sizeable, CObjID{}, fMessage, font);

    IntRect barFrame{bounds.left + kMargin, bounds.bottom - kBarTop, bounds.right - kBarRight,
                     bounds.bottom - kBarBottom};
    if (!fCancellable) barFrame.right += kButtonRoom;
    fProgressBar = &Add<CSystemProgress>(barFrame, kView_NoOptions, kBarBinding, CObjID{}, false);

    const IntRect buttonFrame{bounds.right - kButtonLeft, bounds.bottom - kButtonTop, bounds.right - kMargin,
                              bounds.bottom - kMargin};
    fCancelButton = &Add<CPushButton>(buttonFrame, kView_NoOptions, kButtonBinding, kId_DefaultCancel, font,
                                      CStr{kCancelTitle}.Localized(), false, false);
    fCancelButton->SetShown(fCancellable);

    if (!fTitle.IsEmpty()) SetTitle(fTitle);
}

void CProgressDialog::OnTakingDown() {
    DisposeContents();
    CWindow::OnTakingDown();
}

void CProgressDialog::DisposeContents() noexcept {
    const auto remove = [this](auto*& part) {
        if (CPane* const pane = std::exchange(part, nullptr)) DeleteChild(*pane);
    };
    remove(fCancelButton);
    remove(fProgressBar);
    remove(fMessagePane);
}

CButtonControl* CProgressDialog::GetCancelButton() {
    if (!fCancelButton || !fCancelButton->IsUsable()) return nullptr;
    return &fCancelButton->GetButtonControl();
}

bool CProgressDialog::DoCommand(const CCommandMessage& message) {
    if (message.GetId() == kId_DefaultCancel) {
        fCancelRequested = true;
        return true;
    }
    return CWindow::DoCommand(message);
}

bool CProgressDialog::DoMenu(const CMenuMessage& message) {
    if (message.GetId() != kMenu_Apple) return false;
    message.SendToMenu(true);
    return true;
}

}  // namespace Orvix
