/*
 * Runs the system's save dialog and splits the user's choice into a folder and a name. Run keeps
 * the hook, makes sure that a file type is there, and fills a request from the proposed name and
 * type. While the dialog is up, gCurrentSaveFile leads HookProcedure back to the object, whose
 * HandleHookMessage calls the caller's hook at CDN_INITDONE. The caller's folder and name are
 * written only after the dialog has succeeded and given a folder.
 */
#include "panes/files/save_file.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "core/errors/system_error.h"
#include "core/platform/module.h"
#include "panes/files/file_dialog_request.h"

namespace Orvix {
namespace {

constexpr DWORD kSaveFlags = OFN_ENABLESIZING | OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
static_assert(kSaveFlags == 0x808804);

/// The dialog that is running, for the hook; null between runs.
CSaveFile* gCurrentSaveFile = nullptr;

const DLGTEMPLATE* LoadDialogTemplate(WORD id) {
    const HMODULE module = GetModuleInstance();
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
    ThrowLastErrorIfFalse(resource != nullptr);
    const HGLOBAL loaded = ::LoadResource(module, resource);
    ThrowLastErrorIfFalse(loaded != nullptr);
    // The template lies in the module's own resource data, so the caller has nothing to free, and
    // the pointer holds while the module stays loaded.
    return static_cast<const DLGTEMPLATE*>(::LockResource(loaded));
}

}  // namespace

CSaveFile::CSaveFile(CWindow* owner, NavigatorOptions options, FourCharCode creator)
    : CNavigator(owner, options, creator) {}

bool CSaveFile::Run(const FileTypeRecord& type, CDirectory& folder, CStr& name, NavigatorHook hook, void* hookData) {
    const ScopedValue<CSaveFile*> current{gCurrentSaveFile, this};
    fHook = hook;
    fHookData = hookData;
    // Comes before the request and FindFilterIndex, which both read the list. The type stays in
    // the object, so a second Run does not add another.
    if (CountFileTypes() == 0) AddFileType(type);

    DWORD flags = kSaveFlags;
    if (!GetOptions().Has(kNavigator_NoReplacePrompt)) flags |= OFN_OVERWRITEPROMPT;
    CFileDialogRequest request{*this, flags, name.ToStdWString()};
    request.RequestFileTitle();
    request.SetFilterIndex(FindFilterIndex(type));
    request.SetDefaultExtension(ChooseDefaultExtension(name.SplitExtension().extension));
    request.SetHook(HookProcedure);
    // Both are needed: without a hook the template is not even loaded.
    if (fHook && fTemplateId) request.EnableHookWithTemplate(LoadDialogTemplate(*fTemplateId));

    if (!request.Run(::GetSaveFileNameW)) return false;
    const std::wstring chosenFolder = request.GetChosenFolder();
    if (chosenFolder.empty()) return false;

    folder = CDirectory::AtPath(chosenFolder);
    name = CStr::CStrFromStdWString(request.GetChosenFileTitle());
    return true;
}

UINT_PTR CSaveFile::HandleHookMessage(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (fHook && IsFileDialogNotification(message, lParam, CDN_INITDONE)) fHook(window, fHookData, message, *this);
    return 0;
}

UINT_PTR CALLBACK CSaveFile::HookProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!gCurrentSaveFile) return 0;
    return RunGuarded(UINT_PTR{0},
                      [&] { return gCurrentSaveFile->HandleHookMessage(window, message, wParam, lParam); });
}

// Counts only the types that BuildFilter lists. If the second of three types has no extension, a
// match on the third answers 2, not 3.
DWORD CSaveFile::FindFilterIndex(const FileTypeRecord& type) const {
    DWORD position = 0;
    for (std::size_t index = 0; const FileTypeRecord* candidate = GetFileType(index); ++index) {
        if (!IsInFilter(*candidate)) continue;
        ++position;
        if (candidate->HasType(type.GetFirstType()) && candidate->HasExtension(type.GetFirstExtension())) {
            return position;
        }
    }
    return 0;
}

// The proposed name's own extension wins over that of the first file type. Passing it through a
// code cuts it to four characters, so "curve" becomes "curv".
std::wstring CSaveFile::ChooseDefaultExtension(const CStr& extension) const {
    if (extension.HasText()) return FourCharCodeToText(TextToFourCharCode(extension)).ToStdWString();
    const FileTypeRecord* first = GetFileType(0);
    if (first && first->GetFirstExtension() != 0) return FourCharCodeToText(first->GetFirstExtension()).ToStdWString();
    return {};
}

}  // namespace Orvix
