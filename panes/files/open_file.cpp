/*
 * Runs the system's open dialog for one navigator and returns the chosen path as a CFile. The
 * system's hook is a plain function without an object, so Run first publishes itself in
 * gCurrentOpenFile, and HookProcedure forwards from there to the virtual HandleHookMessage.
 */
#include "panes/files/open_file.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "panes/files/file_dialog_request.h"

namespace Orvix {
namespace {

constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
static_assert(kOpenFlags == 0x81804);

/// The dialog that is running, for the hook; null between runs.
COpenFile* gCurrentOpenFile = nullptr;

}  // namespace

COpenFile::COpenFile(CWindow* owner, NavigatorOptions options, FourCharCode creator)
    : CNavigator(owner, options, creator) {}

void COpenFile::SetHook(NavigatorHook hook, void* data) {
    fHook = hook;
    fHookData = data;
}

bool COpenFile::Run(CFile& file) {
    const ScopedValue<COpenFile*> current{gCurrentOpenFile, this};
    CFileDialogRequest request{*this, kOpenFlags};
    request.SetHook(HookProcedure);
    // On this path `file` keeps the value that the caller passed in.
    if (!request.Run(::GetOpenFileNameW)) return false;

    file = CFile::AtPath(request.GetChosenPath());
    return true;
}

bool COpenFile::HandleHookMessage(HWND /*window*/, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    return IsFileDialogNotification(message, lParam, CDN_INCLUDEITEM);
}

UINT_PTR CALLBACK COpenFile::HookProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!gCurrentOpenFile) return 0;
    // The system calls this function, so no exception may leave it.
    return RunGuarded(false, [&] { return gCurrentOpenFile->HandleHookMessage(window, message, wParam, lParam); });
}

}  // namespace Orvix
