#pragma once

#include "core/files/directory.h"
#include "panes/files/navigator.h"

#include <optional>

namespace Orvix {

/// Asks the user for a folder and a name to save under, in the system's save dialog. The caller makes the file:
///
///     CSaveFile dialog{&window, kNavigator_NoOptions, 'QH20'};
///     CStr name = "Untitled.rcv";
///     if (dialog.Run(curveFiles, folder, name)) Save(CFile{folder, name, CreateMissing::Yes});
class CSaveFile : public CNavigator {
public:
    CSaveFile(CWindow* owner, NavigatorOptions options, FourCharCode creator);

    /// A dialog template of the module's resources, laid into the dialog when Run is given a hook.
    void SetTemplateId(WORD id) { fTemplateId = id; }
    std::optional<WORD> GetTemplateId() const { return fTemplateId; }

    /// Runs the dialog modally, proposing `name` and `type`, which is offered alone when no type was added.
    /// True when the user confirmed: `folder` and `name` then hold the choice. Throws when the template is missing.
    virtual bool Run(const FileTypeRecord& type, CDirectory& folder, CStr& name, NavigatorHook hook = nullptr,
                     void* hookData = nullptr);

    /// Calls the hook once the dialog is ready; answers 0.
    virtual UINT_PTR HandleHookMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static UINT_PTR CALLBACK HookProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Counting from 1 in the filter; 0 when the filter does not list the type.
    DWORD FindFilterIndex(const FileTypeRecord& type) const;
    std::wstring ChooseDefaultExtension(const CStr& extension) const;

    NavigatorHook fHook = nullptr;
    void* fHookData = nullptr;
    std::optional<WORD> fTemplateId;
};

}  // namespace Orvix
