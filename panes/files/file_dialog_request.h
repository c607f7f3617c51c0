#pragma once

#include "core/platform/win32.h"

#include <commdlg.h>

#include <string>
#include <string_view>

namespace Orvix {

class CNavigator;

/// Whether a message that a dialog's hook receives is the notification with that code.
bool IsFileDialogNotification(UINT message, LPARAM lParam, UINT code);

/// The record that the system's open and save dialogs take, with the buffers and texts that it points into.
/// Built from a navigator's owner, filter, start folder and title; it lives for one run.
class CFileDialogRequest {
public:
    static constexpr std::size_t kPathCapacity = 4096;
    static constexpr std::size_t kFileTitleCapacity = 1024;

    /// The name, cut to the buffer, is what the dialog proposes.
    CFileDialogRequest(const CNavigator& navigator, DWORD flags, std::wstring_view name = {});
    CFileDialogRequest(const CFileDialogRequest&) = delete;
    CFileDialogRequest& operator=(const CFileDialogRequest&) = delete;

    void SetHook(LPOFNHOOKPROC hook) { fRecord.lpfnHook = hook; }
    /// The hook then runs, over a part of the dialog made from the template.
    void EnableHookWithTemplate(const DLGTEMPLATE* dialogTemplate);
    void SetFilterIndex(DWORD index) { fRecord.nFilterIndex = index; }
    /// Empty for none.
    void SetDefaultExtension(std::wstring extension);
    /// The dialog also answers the chosen name without its folder.
    void RequestFileTitle();

    using DialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);
    /// Runs the dialog in the module's activation context. False when the user cancelled or the system failed.
    bool Run(DialogFunction dialog);

    /// With backslashes only.
    std::wstring GetChosenPath() const;
    /// The chosen path up to the name; empty when the system gave no name's place.
    std::wstring GetChosenFolder() const;
    std::wstring GetChosenFileTitle() const;

private:
    OPENFILENAMEW fRecord{};
    std::wstring fFilter;
    std::wstring fFile;
    std::wstring fFileTitle;
    std::wstring fInitialFolder;
    std::wstring fTitle;
    std::wstring fDefaultExtension;
};

}  // namespace Orvix
