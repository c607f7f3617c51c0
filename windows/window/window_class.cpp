/*
 * Registers the native window classes and leads their messages to the CWindow objects.
 * GetWindowClass chooses a class by window kind, and the service behind it creates the class
 * object, whose constructor registers it. From then on the system calls WindowProc, which looks up
 * the object by handle and passes the message to it.
 */
#include "windows/window/window_class.h"

#include "core/errors/guard.h"
#include "core/errors/system_error.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"
#include "core/services/service.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

constexpr UINT kRedrawOnResize = CS_HREDRAW | CS_VREDRAW;

/// `Default` gets the messages that come while a window is being created or destroyed.
template <auto Default>
LRESULT CALLBACK WindowProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
    CWindow* const window = CWindow::FromHandle(handle);
    if (!window) return Default(handle, id, wParam, lParam);
    // This function is noexcept, so an exception that left it would end the process; hence the
    // guard around the dispatch.
    return RunGuarded(0, [&] { return window->DispatchWindowMessage({id, wParam, lParam}); });
}

struct CWindowClass : CWinClass {
    explicit CWindowClass(WindowClassKind kind = WindowClassKind::Window, UINT style = kRedrawOnResize | CS_OWNDC)
        : CWinClass(kind, style, WindowProc<::DefWindowProcW>) {}
};

struct CChildWindowClass : CWindowClass {
    CChildWindowClass() : CWindowClass(WindowClassKind::Child) {}
};

// Leaves out CS_OWNDC, which the system does not allow for layered windows.
struct CLayeredWindowClass : CWindowClass {
    CLayeredWindowClass() : CWindowClass(WindowClassKind::Layered, kRedrawOnResize) {}
};

// MDI children need DefMDIChildProcW as their default procedure; DefWindowProcW would not do their
// part of the MDI handling.
struct CMDIDocClass : CWinClass {
    CMDIDocClass() : CWinClass(WindowClassKind::MDIChild, kRedrawOnResize | CS_OWNDC, WindowProc<::DefMDIChildProcW>) {}
};

template <class Class>
const CWinClass& GetService() {
    static CServiceT<Class> service;
    return *service.Get(IfMissing::Create);
}

}  // namespace

CWinClass::CWinClass(WindowClassKind kind, UINT style, WNDPROC procedure) : fName(WindowClassNameFor(kind)) {
    WNDCLASSW description{};
    description.style = style;
    description.lpfnWndProc = procedure;
    // Reserves room for one pointer in each native window.
    description.cbWndExtra = sizeof(CWindow*);
    description.hInstance = GetHostModuleHandle();
    description.lpszClassName = GetName();

    const CActivationScope activation;
    ThrowLastErrorIfFalse(::RegisterClassW(&description) != 0);
}

// The system refuses to unregister a class while windows of it exist, so they must be gone first.
CWinClass::~CWinClass() {
    const CActivationScope activation;
    ::UnregisterClassW(GetName(), GetHostModuleHandle());
}

const CWinClass& GetWindowClass(WindowKind kind) {
    if (kind == kWin_MDIDocument) return GetService<CMDIDocClass>();
    if (kind == kWin_Layered) return GetService<CLayeredWindowClass>();
    if (kind == kWin_Child) return GetService<CChildWindowClass>();
    return GetService<CWindowClass>();
}

}  // namespace Orvix
