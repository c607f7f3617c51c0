/*
 * Keeps the state that all windows share: nested counts for modal and full-screen use, the window
 * under a drag, and the monitors. Full screen is in force only while its count is above zero and
 * the application is active, so each change to either passes through ApplyFullScreen.
 */
#include "windows/desktop/desktop.h"

#include "core/process/process.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

void UpdateMenuBar() {
    if (CProcess* process = CurrentProcess()) process->UpdateMenuBar();
}

/// The window that the active palette or pop-up belongs to; else the active window.
HWND FindMainWindow() {
    const HWND active = ::GetActiveWindow();
    // Climbs from the active window through parents and owners to the first ordinary window that
    // is no pop-up. Native windows without a CWindow are climbed through too.
    for (HWND handle = active; handle;) {
        const CWindow* const window = CWindow::FromHandle(handle);
        if (window && window->IsOrdinaryKind() && window->GetKind() != kWin_Popup) return handle;
        // The system's answer leaves out the owner of a window with a caption.
        handle = window ? window->GetNativeParent() : ::GetParent(handle);
    }
    return active;
}

}  // namespace

CDesktop* CDesktop::Get(IfMissing ifMissing) {
    static CServiceT<CDesktop> service;
    return service.Get(ifMissing);
}

CDesktop::CDesktop() : CMonitorSet(ReadMonitors()), fAppActive(!CurrentProcess() || CurrentProcess()->IsAppActive()) {}

void CDesktop::BeginModal() {
    // Only the outermost bracket changes the menu bar: counts 0 to 1 here, and 1 to 0 in EndModal.
    if (++fModalCount == 1) UpdateMenuBar();
}

void CDesktop::EndModal() {
    if (fModalCount > 0 && --fModalCount == 0) UpdateMenuBar();
}

void CDesktop::BeginFullScreen() {
    ++fFullScreenCount;
    ApplyFullScreen();
}

void CDesktop::EndFullScreen() {
    if (fFullScreenCount > 0) --fFullScreenCount;
    ApplyFullScreen();
}

void CDesktop::SetAppActive(bool active) {
    fAppActive = active;
    ApplyFullScreen();
}

void CDesktop::ApplyFullScreen() {
    const bool on = fAppActive && fFullScreenCount > 0;
    // Stores the new state and stops if it equals the old one, so nested brackets neither activate
    // a window nor read the monitors again.
    if (std::exchange(fFullScreen, on) == on) return;
    if (const HWND window = on ? nullptr : FindMainWindow()) ::SetActiveWindow(window);
    Refresh();
}

void CDesktop::SetDragWindow(CWindow* window) {
    fDragWindow = window;
}

CWindow* CDesktop::GetDragWindow() const {
    return fDragWindow.Get();
}

}  // namespace Orvix
