// From a native key message to the target, and the keys that come back up to the window.
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "windows/interfaces/button_control.h"
#include "windows/tracking/tracker.h"
#include "windows/views/pane.h"
#include "windows/window/key_history.h"
#include "windows/window/thread_windows.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

// One history for all windows, so a key stays known when its character arrives at another window.
constinit CKeyHistory gKeyHistory;

bool PressIfAny(CButtonControl* button) {
    return button && button->Press();
}

}  // namespace

bool CWindow::DispatchKeyMessage(const NativeMessage& message) {
    // Recorded before anything else, so that keys which go to a tracker count too.
    const KeyRepeat repeat = gKeyHistory.Record(message);
    const CKeyboardMessage key{message.fId, message.fWParam, message.fLParam, repeat};
    if (CTracker* const tracker = CurrentTracker()) {
        // While a tracker runs, the target gets no keys, even if the tracker does not want them.
        if (!tracker->WantsKeys()) return false;
        tracker->TrackKey(key);
        return true;
    }
    if (gKeyHistory.IsCharacterOfTakenKey(message)) return true;

    // Taken until known otherwise: a handler may run a modal window, whose loop then fetches this key's character.
    gKeyHistory.SetTaken(message, true);
    CMessenger* const target = CurrentTarget();
    if (target && target->HandleKeyboardMessage(key)) return true;
    // Nobody wanted the key, so its character must not be swallowed when it arrives.
    gKeyHistory.SetTaken(message, false);
    return false;
}

void CWindow::ResetKeyRepeat() {
    gKeyHistory = {};
}

bool CWindow::DoKeyboard(const CKeyboardMessage& message) {
    const WeakRef self{this};
    if (IsUsable() && TakeWindowKey(message)) return true;
    // Pressing a button may have destroyed the window, so the inherited handling needs the test.
    return self && CContext::DoKeyboard(message);
}

// Return and Escape are settled here even when no button takes them, and are not tried as shortcut
// or mnemonic. Floating windows get their mnemonics through TakeKeyAsFloater instead.
bool CWindow::TakeWindowKey(const CKeyboardMessage& message) {
    if (message.IsEnterKey()) return PressIfAny(GetEnterButton());
    if (message.IsEscapeKey()) return PressIfAny(GetCancelButton());
    if (IsCloseShortcut(message)) {
        SendCloseBox();
        return true;
    }
    return !IsFloatingKind() && DispatchHotKey(message);
}

bool CWindow::IsCloseShortcut(const CKeyboardMessage& message) const {
    // The modifier that goes with F4 depends on whether the window has a native parent.
    return GetFeatures().Has(kWin_CanClose) &&
           message.MatchesShortcut(KeyCode::F4, fOpen.parent ? kModifier_Command : kModifier_Alt);
}

void CWindow::SendCloseBox() {
    HandleCommandMessage(CCommandMessage{this, kId_WindowCloseBox});
}

bool CWindow::DoCommand(const CCommandMessage& message) {
    if (message.GetId() != kId_WindowCloseBox) return false;
    // Only requests the stop; the window is not destroyed inside its own command handler.
    SetStopRequest(true);
    return true;
}

bool CWindow::DispatchHotKey(const CKeyboardMessage& message) {
    if (!ShowsKeyboardCues()) return false;
    // A copy of weak references, because TakeTarget may run code that alters the list or destroys
    // panes. If a pane refuses the target, the next one with the same mnemonic gets its chance.
    const std::vector<WeakRef<CPane>> panes{fOpen.hotKeyPanes.begin(), fOpen.hotKeyPanes.end()};
    for (const WeakRef<CPane>& pane : panes) {
        if (pane && pane->IsUsable() && message.IsAltMnemonic(pane->GetHotKeyId()) && pane->TakeTarget()) return true;
    }
    return false;
}

bool CWindow::TakeKeyAsFloater(const CKeyboardMessage& message) {
    return IsFloatingKind() && IsUsable() && DispatchHotKey(message);
}

bool CWindow::PassKeyToOwnedFloaters(const CKeyboardMessage& message) {
    return AnyThreadWindow([&message, owner = fOpen.handle](CWindow& other) {
        return other.IsFloatingOver(owner) && other.TakeKeyAsFloater(message);
    });
}

// Calls itself for the floaters of this window, but goes no deeper, since a floating window
// returns before the loop.
void CWindow::SetKeyboardCues(bool show) {
    SetCues(UISF_HIDEACCEL, show);
    if (IsFloatingKind()) return;
    ForEachThreadWindow([show, owner = fOpen.handle](CWindow& other) {
        if (other.IsFloatingOver(owner)) other.SetKeyboardCues(show);
    });
}

bool CWindow::ShowsCues(WORD hidingFlag) const {
    // The system's flags say what is hidden, so a cue shows when its flag is clear.
    return fOpen.handle && !(::SendMessageW(fOpen.handle, WM_QUERYUISTATE, 0, 0) & hidingFlag);
}

void CWindow::SetCues(WORD hidingFlag, bool show) {
    if (fOpen.handle)
        ::SendMessageW(fOpen.handle, WM_UPDATEUISTATE, MAKEWPARAM(show ? UIS_CLEAR : UIS_SET, hidingFlag), 0);
}

}  // namespace Orvix
