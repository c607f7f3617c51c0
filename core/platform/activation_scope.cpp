#include "core/platform/activation_scope.h"

#include "core/platform/module.h"
#include "core/platform/unique_handle.h"

namespace Orvix {
namespace {

using UniqueActivationContext = UniqueHandle<HANDLE, ::ReleaseActCtx>;

UniqueActivationContext CreateModuleContext() {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = GetModuleInstance();
    request.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;

    const HANDLE context = ::CreateActCtxW(&request);
    return UniqueActivationContext{context == INVALID_HANDLE_VALUE ? nullptr : context};
}

/// Made on first use and released when the module is unloaded.
HANDLE GetModuleContext() {
    static const UniqueActivationContext context = CreateModuleContext();
    return context.get();
}

}  // namespace

CActivationScope::CActivationScope() noexcept {
    const HANDLE context = GetModuleContext();
    ULONG_PTR cookie = 0;
    if (context && ::ActivateActCtx(context, &cookie)) fCookie = cookie;
}

CActivationScope::~CActivationScope() {
    if (!fCookie) return;
    const DWORD lastError = ::GetLastError();
    ::DeactivateActCtx(0, *fCookie);
    ::SetLastError(lastError);
}

}  // namespace Orvix
