// Showing, hiding and enabling a window, and what a modal one does to its owner.
#include "core/process/process.h"
#include "windows/desktop/desktop.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

bool gInitialShowCommandUsed = false;

/// Only the application's first main window gets it.
std::optional<int> TakeInitialShowCommand() {
    // The flag is set before the process is looked up, so the first call uses up the command even
    // when there is no process or it has none to give.
    if (std::exchange(gInitialShowCommandUsed, true)) return std::nullopt;
    const CProcess* const process = CurrentProcess();
    return process ? process->GetInitialShowCommand() : std::nullopt;
}

// An empty command equals none of these, so a window without one takes the activating path.
bool ShowsWithoutActivating(std::optional<int> command) {
    return command == SW_SHOWNOACTIVATE || command == SW_SHOWMINNOACTIVE || command == SW_SHOWNA;
}

}  // namespace

// BeginModality comes before ShowNative, so the owner is already disabled when the window appears.
void CWindow::Show() {
    if (!fOpen.handle) return;
    WhileAlive([&] { BeginModality(); }, [&] { ShowNative(); }, [&] { CContext::Show(); },
               [&] { NotifyChildrenNative(); });
}

void CWindow::ShowNative() {
    if (fPlacement.fState == kWinState_Zoomed) Zoom();
    if (!::IsWindowVisible(fOpen.handle)) ::ShowWindow(fOpen.handle, GetShowCommand());
}

int CWindow::GetShowCommand() const {
    // An empty optional compares less than any value, so the dereference happens only when a
    // command is held. SW_HIDE is 0, so a pending hide also falls through to the placement, while
    // a pending SW_SHOWMINIMIZED (2) wins even over a maximized placement.
    if (fOpen.pendingShowCommand > SW_HIDE) return *fOpen.pendingShowCommand;
    if (fPlacement.fState == kWinState_Minimized) return SW_SHOWMINIMIZED;
    if (fPlacement.fState == kWinState_Maximized) return SW_SHOWMAXIMIZED;
    // SW_SHOW would activate the window, which a disabled one must not be.
    return ::IsWindowEnabled(fOpen.handle) ? SW_SHOW : SW_SHOWNOACTIVATE;
}

void CWindow::Hide() {
    // First the owner, or the system would find nothing of this application to activate.
    WhileAlive([&] { RestoreOwner(); }, [&] { CMessenger::Activate(false); }, [&] { SwitchOn(false); },
               [&] { SavePlacement(); }, [&] { HideNative(); }, [&] { CContext::Hide(); }, [&] { Deactivate(); },
               [&] { Unzoom(); }, [&] { EndModality(); });
}

void CWindow::HideNative() {
    const HWND handle = fOpen.handle;
    if (!::IsWindowVisible(handle)) return;
    // The parent can take the activation because Hide has run RestoreOwner before this step.
    if (!IsMDIDocument() && IsActive() && IsEnabled() && fOpen.parent) ::SetActiveWindow(fOpen.parent);
    ::ShowWindow(handle, SW_HIDE);
}

void CWindow::ShowAndSelect() {
    const bool isMainWindow = !IsModal() && !IsFloatingKind() && fKind != kWin_Popup;
    // The command is taken only for a main window, so a dialog or palette that is shown first does
    // not use it up.
    fOpen.pendingShowCommand = isMainWindow ? TakeInitialShowCommand() : std::nullopt;
    // Runs last on both paths, so that a later Show goes by the placement again and not by the
    // startup command.
    const auto finish = [&] { fOpen.pendingShowCommand.reset(); };

    if (ShowsWithoutActivating(fOpen.pendingShowCommand)) {
        // Select is left out here because it activates the window.
        WhileAlive([&] { Show(); }, [&] { UpdateWholeNow(); }, finish);
    } else {
        WhileAlive([&] { Activate(); }, [&] { Show(); }, [&] { Select(); }, [&] { UpdateWholeNow(); },
                   [&] { TargetDefaultTabStop(); }, finish);
    }
}

void CWindow::TargetDefaultTabStop() {
    if (!IsOrdinaryKind() || !IsEnabled()) return;
    if (CView* const stop = DefaultTabStop()) {
        stop->TakeTabTarget(TabDirection::Forward);
    } else if (IsEngaged()) {
        BecomeTarget(Force::No);
    }
}

void CWindow::Select() {
    WhileAlive(
        [&] {
            if (!IsVisible()) Show();
        },
        [&] { BringToTop(); }, [&] { Enable(); }, [&] { Activate(); });
}

void CWindow::BringToTop() {
    if (IsMDIDocument()) {
        ::SendMessageW(fOpen.parent, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(fOpen.handle), 0);
    } else {
        ::BringWindowToTop(fOpen.handle);
    }
}

void CWindow::Enable() {
    ::EnableWindow(fOpen.handle, TRUE);
    CContext::Enable();
}

void CWindow::Disable() {
    WhileAlive([&] { CContext::Disable(); }, [&] { ::EnableWindow(fOpen.handle, FALSE); });
}

// Changes only the recorded style. The owner's state and the desktop's count stay as they are
// until BeginModality or EndModality runs.
void CWindow::SetModal(bool modal) {
    fOpen.style.fModal = modal;
    fOpen.style.fFeatures.Set(kWin_DisableOwner, modal);
}

void CWindow::BeginModality() {
    // The flag lets a window that is shown twice count once.
    if (IsModal() && !std::exchange(fOpen.countedAsModal, true)) TheDesktop().BeginModal();
    if (GetFeatures().Has(kWin_DisableOwner)) DisableOwner();
}

void CWindow::EndModality() {
    RestoreOwner();
    // Goes by the flag and not by IsModal, so the count is given back even if SetModal(false) came
    // in between.
    if (std::exchange(fOpen.countedAsModal, false)) TheDesktop().EndModal();
}

void CWindow::DisableOwner() {
    if (std::exchange(fOpen.blocksOwner, true)) return;
    // Remembers whether this window did the disabling. If a first dialog has already disabled the
    // shared owner, a second one records false here, and hiding the second leaves the owner
    // disabled for the first.
    fOpen.disabledOwner = fOpen.parent && ::IsWindowEnabled(fOpen.parent);
    if (fOpen.disabledOwner) ::EnableWindow(fOpen.parent, FALSE);
}

// Hide reaches this twice, at its start and through EndModality; with the flag cleared, the second
// call does not enable the owner again.
void CWindow::RestoreOwner() {
    fOpen.blocksOwner = false;
    if (std::exchange(fOpen.disabledOwner, false)) ::EnableWindow(fOpen.parent, TRUE);
}

}  // namespace Orvix
