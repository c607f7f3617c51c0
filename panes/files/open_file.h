#pragma once

#include "core/files/file.h"
#include "panes/files/navigator.h"

namespace Orvix {

/// Asks the user for an existing file, in the system's open dialog.
///
///     COpenFile dialog{&window, kNavigator_NoOptions, 'QH20'};
///     dialog.AddFileType(curveFiles);
///     CFile file;
///     if (dialog.Run(file)) Load(file);
class COpenFile : public CNavigator {
public:
    COpenFile(CWindow* owner, NavigatorOptions options, FourCharCode creator);

    /// Kept for the hook, which the open dialog leaves off.
    void SetHook(NavigatorHook hook, void* data);

    /// Runs the dialog modally. True when the user chose a file, which `file` then names.
    virtual bool Run(CFile& file);

    /// Answers true for the notification that asks whether to list an item, and false for everything else.
    virtual bool HandleHookMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static UINT_PTR CALLBACK HookProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    NavigatorHook fHook = nullptr;
    void* fHookData = nullptr;
};

}  // namespace Orvix
