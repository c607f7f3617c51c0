#pragma once

#include "core/platform/win32.h"
#include "core/process/window_naming.h"
#include "layout/vocabulary/window_constants.h"

#include <string>

namespace Orvix {

/// A native window class, registered for as long as this lives. It is registered under the host's instance, so
/// unloading the library would not remove it.
class CWinClass {
public:
    /// Throws CSystemError.
    CWinClass(WindowClassKind kind, UINT style, WNDPROC procedure);
    CWinClass(const CWinClass&) = delete;
    CWinClass& operator=(const CWinClass&) = delete;
    ~CWinClass();

    const wchar_t* GetName() const { return fName.c_str(); }

private:
    const std::wstring fName;
};

/// The class for windows of a kind. Each is a service.
const CWinClass& GetWindowClass(WindowKind kind);

}  // namespace Orvix
