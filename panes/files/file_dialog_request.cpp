#include "panes/files/file_dialog_request.h"

#include "core/files/path.h"
#include "core/platform/activation_scope.h"
#include "panes/files/navigator.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

/// Up to the first NUL.
std::wstring TextOf(const std::wstring& buffer) {
    return buffer.substr(0, buffer.find(L'\0'));
}

}  // namespace

bool IsFileDialogNotification(UINT message, LPARAM lParam, UINT code) {
    return message == WM_NOTIFY && lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == code;
}

CFileDialogRequest::CFileDialogRequest(const CNavigator& navigator, DWORD flags, std::wstring_view name)
    : fFilter(navigator.BuildFilter()), fFile(kPathCapacity + 1, L'\0') {
    fFile.replace(0, std::min(name.size(), kPathCapacity - 1), name.substr(0, kPathCapacity - 1));

    fRecord.lStructSize = sizeof fRecord;
    fRecord.hwndOwner = navigator.GetOwner() ? navigator.GetOwner()->GetWindowHandle() : nullptr;
    fRecord.lpstrFilter = fFilter.c_str();
    fRecord.lpstrFile = fFile.data();
    fRecord.nMaxFile = static_cast<DWORD>(kPathCapacity);
    // The dialogs run inside the host's process: they must leave its current folder where it was.
    fRecord.Flags = flags | OFN_NOCHANGEDIR;
    if (navigator.GetDirectory()) {
        fInitialFolder = navigator.GetDirectory()->GetWidePath();
        fRecord.lpstrInitialDir = fInitialFolder.c_str();
    }
    if (navigator.GetTitle()) {
        fTitle = navigator.GetTitle()->ToStdWString();
        fRecord.lpstrTitle = fTitle.c_str();
    }
}

void CFileDialogRequest::EnableHookWithTemplate(const DLGTEMPLATE* dialogTemplate) {
    // With a template handle the system reads the template from this memory, not from a module.
    fRecord.hInstance = reinterpret_cast<HINSTANCE>(const_cast<DLGTEMPLATE*>(dialogTemplate));
    fRecord.Flags |= OFN_EXPLORER | OFN_ENABLETEMPLATEHANDLE | OFN_ENABLEHOOK;
}

void CFileDialogRequest::SetDefaultExtension(std::wstring extension) {
    fDefaultExtension = std::move(extension);
    fRecord.lpstrDefExt = fDefaultExtension.empty() ? nullptr : fDefaultExtension.c_str();
}

void CFileDialogRequest::RequestFileTitle() {
    fFileTitle.assign(kFileTitleCapacity + 1, L'\0');
    fRecord.lpstrFileTitle = fFileTitle.data();
    fRecord.nMaxFileTitle = static_cast<DWORD>(kFileTitleCapacity);
}

bool CFileDialogRequest::Run(DialogFunction dialog) {
    bool confirmed = false;
    {
        const CActivationScope scope;
        confirmed = dialog(&fRecord) != FALSE;
    }
    // Cancelling and failing look alike to the caller; the system's reason is read only to clear it.
    if (!confirmed) static_cast<void>(::CommDlgExtendedError());
    return confirmed;
}

std::wstring CFileDialogRequest::GetChosenPath() const {
    return SlashesToBackslashes(TextOf(fFile));
}

std::wstring CFileDialogRequest::GetChosenFolder() const {
    if (fRecord.nFileOffset == 0) return {};
    return AppendBackslash(SlashesToBackslashes(fFile.substr(0, fRecord.nFileOffset)));
}

std::wstring CFileDialogRequest::GetChosenFileTitle() const {
    return TextOf(fFileTitle);
}

}  // namespace Orvix
