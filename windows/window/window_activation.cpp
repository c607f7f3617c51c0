// Activation, which a window shares with its floating windows.
#include "windows/window/thread_windows.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

/// One floats over the other, or both over the same window.
bool AreFamily(const CWindow& a, const CWindow& b) {
    // Ownership is tested in both directions, so the order of the arguments does not matter. Two
    // floating windows for which FindOwner gives null also compare equal in the last test and
    // count as family.
    if (a.IsFloatingKind() && a.FindOwner() == &b) return true;
    if (b.IsFloatingKind() && b.FindOwner() == &a) return true;
    return a.IsFloatingKind() && b.IsFloatingKind() && a.FindOwner() == b.FindOwner();
}

// A popup on either side never costs the other window its active look. In all other cases the
// activated window must be one of ours, hence the null test, and the deactivated one must still be
// enabled and of the same family.
bool StaysActive(const CWindow& deactivated, const CWindow* activated) {
    if (deactivated.GetKind() == kWin_Popup || (activated && activated->GetKind() == kWin_Popup)) return true;
    return activated && ::IsWindowEnabled(deactivated.GetWindowHandle()) && AreFamily(deactivated, *activated);
}

}  // namespace

void CWindow::Activate() {
    WhileAlive([&] { DrawFrameActive(true); }, [&] { CContext::Activate(); }, [&] { UpdateWholeNow(); });
}

void CWindow::Deactivate() {
    WhileAlive([&] { CContext::Deactivate(); }, [&] { DrawFrameActive(false); }, [&] { UpdateWholeNow(); });
}

void CWindow::ActivateWindow() {
    WhileAlive([&] { Activate(); }, [&] { ResumeTarget(); });
}

void CWindow::ResumeTarget() {
    // At the leaf: a view that takes the target gives this window the native focus, and must not lose it for that.
    if (IsOrdinaryKind() && IsVisible() && IsEnabled()) TakeTargetAtLeaf(Force::No);
}

// WM_NCACTIVATE changes only how the frame is drawn, not which window the system holds active, so
// a window and its floaters can look active together.
void CWindow::DrawFrameActive(bool active) {
    if (::IsWindowVisible(fOpen.handle)) ::SendMessageW(fOpen.handle, WM_NCACTIVATE, active, 0);
}

void CWindow::BroadcastActivation(HWND previous) {
    if (fKind == kWin_Alert) {
        ::SetWindowPos(fOpen.handle, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    // Read before SetActive, whose handlers may change the state or destroy the window. A disabled
    // window that is activated is set inactive, and its family is left as it was.
    const bool enabled = ::IsWindowEnabled(fOpen.handle);
    const WeakRef self{this};
    SetActive(enabled);
    if (self && enabled) SetFamilyActive(true, previous);
}

void CWindow::BroadcastDeactivation(HWND next) {
    const bool stays = StaysActive(*this, FromHandle(next));
    const WeakRef self{this};
    SetActive(stays);
    if (self && !stays) SetFamilyActive(false, next);
}

void CWindow::SetFamilyActive(bool active, HWND except) {
    const WeakRef self{this};
    ForEachThreadWindow([&](CWindow& other) {
        // An earlier SetActive may have destroyed this window, so `self` is tested first, for each
        // window, before `this` is used.
        if (self && &other != this && other.fOpen.handle != except && AreFamily(*this, other)) other.SetActive(active);
    });
}

void CWindow::OnIdle() {
    if (fKind == kWin_TopmostPalette) return;
    // Both states are recorded before Deactivate and Hide change them; OnChange reads them to
    // restore the window. The local copy of the second spares a read of fOpen after Deactivate.
    fOpen.deactivatedBySuspension = IsActive();
    fOpen.hiddenBySuspension = IsFloatingKind() && IsVisible();
    const bool hide = fOpen.hiddenBySuspension;

    const WeakRef self{this};
    if (IsActive()) Deactivate();
    if (self && hide) Hide();
}

void CWindow::OnChange() {
    // The flags are cleared as they are read, so a second call restores nothing.
    const bool show = std::exchange(fOpen.hiddenBySuspension, false);
    const bool activate = std::exchange(fOpen.deactivatedBySuspension, false);

    const WeakRef self{this};
    if (show) Show();
    if (self && activate) Activate();
}

bool CWindow::IsFloatingOver(HWND owner) const {
    return IsFloatingKind() && fOpen.parent == owner;
}

void CWindow::EnableOwnedFloaters(bool enable) {
    if (IsFloatingKind()) return;
    // The system does not disable owned windows along with their owner, so each floater is enabled
    // or disabled by itself.
    ForEachThreadWindow([enable, owner = fOpen.handle](CWindow& other) {
        if (other.IsFloatingOver(owner)) ::EnableWindow(other.fOpen.handle, enable);
    });
}

}  // namespace Orvix
