// The process's life, its activation, what it owns and its answers as a messenger.
#include "core/process/process.h"

#include "core/ids/standard_ids.h"
#include "core/locale/language.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/process/interface_hooks.h"

namespace Orvix {
namespace {

constexpr double kWakeInterval = 0.1;

CProcess* gCurrentProcess = nullptr;

}  // namespace

CProcess* CurrentProcess() {
    return gCurrentProcess;
}

HWND GetProcessOwnerWindow() {
    const CProcess* process = CurrentProcess();
    return process ? process->PassUpQuery() : nullptr;
}

CProcess::CProcess() : CExecutable(nullptr, kExecutable_Activated | kExecutable_SwitchedOn), fWakeTimer(kWakeInterval) {
    fWakeTimer.Start();
    MakeTarget(true);
    // Last, because the destructor does not run when the constructor throws.
    gCurrentProcess = this;
}

CProcess::~CProcess() {
    // These go while the process is still the current one.
    fTasks.Clear();
    fUndoHandler.reset();
    fMenuBar.reset();
    fPixmapCache.reset();
    if (gCurrentProcess == this) gCurrentProcess = nullptr;
}

void CProcess::IdleAll() {
    if (!fAppActive) return;
    CExecutable::IdleAll();
    fAppActive = false;
    if (IInterfaceHooks* hooks = GetInterfaceHooks()) {
        hooks->SetAppActive(false);
        hooks->ClearMouseView();
    }
}

void CProcess::BroadcastChange() {
    if (fAppActive) return;
    fAppActive = true;
    CExecutable::BroadcastChange();
    RefocusTarget();
    if (IInterfaceHooks* hooks = GetInterfaceHooks()) hooks->SetAppActive(true);
    UpdateMenuBar();
}

void CProcess::BringToFront() const {
    const HWND window = PassUpQuery();
    if (!window) return;
    if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
    if (::GetForegroundWindow() != window) ::SetForegroundWindow(window);
}

void CProcess::RefocusTarget() const {
    if (CMessenger* target = CurrentTarget()) target->OnTargetFocus();
}

double CProcess::GetActivityFactor(ActivityLevel level) const {
    struct Factors {
        double active;
        double inactive;
    };
    constexpr Factors kNormal{1, 2};
    constexpr Factors kLow{0, 0.5};

    const Factors factors = level == ActivityLevel::Low ? kLow : kNormal;
    return fAppActive ? factors.active : factors.inactive;
}

IMenuBar* CProcess::GetMenuBar() {
    if (!fMenuBar) fMenuBar = CreateMenuBar();
    return fMenuBar.get();
}

IUndoHandler* CProcess::GetUndoHandler() {
    if (!fUndoHandler) fUndoHandler = CreateUndoHandler();
    return fUndoHandler.get();
}

CPixmapCache& CProcess::GetPixmapCache() {
    if (!fPixmapCache) fPixmapCache = std::make_unique<CPixmapCache>();
    return *fPixmapCache;
}

void CProcess::UpdateMenuBar() {
    if (fMenuBar) fMenuBar->UpdateAll(MenuUpdateCause::Display);
}

void CProcess::ForwardToPaneWindow(const CStr& text, CView* view) const {
    if (IInterfaceHooks* hooks = GetInterfaceHooks(); hooks && view) hooks->SetStatusText(text, *view);
}

CStr CProcess::GetLanguage() const {
    return GetFrameworkLanguage();
}

bool CProcess::IsTranslationDisabled() {
    if (!fTranslationDisabled) fTranslationDisabled = QueryTranslationDisabled();
    return *fTranslationDisabled;
}

bool CProcess::DoCommand(const CCommandMessage& message) {
    if (message.GetId() == kCommand_Quit) {
        CExecutable* const current = CurrentExecutable();
        (current ? current : this)->RequestStop(true);
        return true;
    }
    IUndoHandler* const undoHandler = GetUndoHandler();
    return undoHandler && PerformUndoCommand(*undoHandler, message);
}

bool CProcess::DoMenu(const CMenuMessage& message) {
    const IInterfaceHooks* const hooks = GetInterfaceHooks();
    if (!fAppActive || (hooks && hooks->IsModal())) return false;
    const IUndoHandler* const undoHandler = GetUndoHandler();
    return undoHandler && UpdateUndoItem(*undoHandler, message);
}

bool CProcess::DoKeyboard(const CKeyboardMessage& message) {
    IInterfaceHooks* const hooks = GetInterfaceHooks();
    if (!hooks) return false;
    CMessenger* const target = CurrentTarget();
    if (message.IsEnterKey() && target && hooks->LeaveFloatingWindow(*target)) return true;
    return hooks->OfferKeyToThreadWindows(message);
}

}  // namespace Orvix
