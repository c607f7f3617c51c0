#include "core/host_link/dispatcher.h"

#include "core/host_interface/result_codes.h"
#include "core/host_link/lumetra_filter.h"
#include "core/memory/virtual_heap_link.h"
#include "core/platform/activation_scope.h"
#include "core/platform/os_version.h"
#include "core/platform/ui_thread.h"
#include "core/platform/unique_handle.h"
#include "core/services/service.h"

#include <commctrl.h>

#include <utility>

namespace Orvix {

using Lumetra::kResult_NoError;
using Lumetra::Result;
using Lumetra::Selector;

namespace {

constexpr DWORD kControlClasses = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES;

/// Owns the plug-in object from one call of the host to the next. Not a smart pointer: when the host exits in the
/// middle of a run, the object's destructor must not call into what is left of it.
CLumetraFilter* gRunningFilter = nullptr;

void DeclareDPIAwareness() {
    if (!IsWindowsVistaOrLater()) return;
    const UniqueLibrary user32{::LoadLibraryW(L"user32.dll")};
    if (const auto setAware = FindExport<BOOL WINAPI()>(user32.get(), "SetProcessDPIAware")) setAware();
}

void PrepareSystem() {
    const CActivationScope ownManifest;
    DeclareDPIAwareness();
    const INITCOMMONCONTROLSEX controls{sizeof controls, kControlClasses};
    ::InitCommonControlsEx(&controls);
}

void StartFramework(IPluginModule& module) {
    PrepareSystem();
    SetUIThreadId(::GetCurrentThreadId());
    module.StartLayers();
}

void ShutdownFramework(IPluginModule& module) noexcept {
    DestroyAllServices();
    // Only now: the virtual heap, one of the services, has just given its chunks back through it.
    if (IVirtualHeapLink* heap = GetVirtualHeapLink()) heap->SetChunkAllocator(nullptr);
    module.StopLayers();
}

CLumetraFilter& JoinOrBeginRun(IPluginModule& module) {
    if (!gRunningFilter) {
        StartFramework(module);
        gRunningFilter = module.CreatePluginInstance().release();
    }
    return *gRunningFilter;
}

/// Deletes the plug-in object and shuts the framework down; answers `result`, so that a selector can end with it.
Result EndRun(IPluginModule& module, Result result) noexcept {
    delete std::exchange(gRunningFilter, nullptr);
    ShutdownFramework(module);
    return result;
}

Result EndRunOnFailure(IPluginModule& module, Result result) noexcept {
    return result == kResult_NoError ? result : EndRun(module, result);
}

Result Dispatch(IPluginModule& module, Selector selector, void* record) {
    auto* block = static_cast<Lumetra::FilterBlock*>(record);
    switch (selector) {
        case Selector::About:
            // There can be only one process, and the running one is not to be disturbed.
            if (gRunningFilter) return kResult_NoError;
            return EndRun(module, JoinOrBeginRun(module).CallAbout(static_cast<Lumetra::AboutRecord*>(record)));
        case Selector::Parameters: return EndRunOnFailure(module, JoinOrBeginRun(module).CallParameters(block));
        case Selector::Prepare: return EndRunOnFailure(module, JoinOrBeginRun(module).CallPrepare(block));
        case Selector::Start: return EndRunOnFailure(module, JoinOrBeginRun(module).CallStart(block));
        case Selector::Continue: return gRunningFilter ? gRunningFilter->CallContinue(block) : kResult_NoError;
        case Selector::Finish:
            return EndRun(module, gRunningFilter ? gRunningFilter->CallFinish(block) : kResult_NoError);
    }
    return kResult_NoError;
}

}  // namespace

Result HostSelectorDispatch(IPluginModule& module, Selector selector, void* record) noexcept {
    try {
        return Dispatch(module, selector, record);
    } catch (...) {
        return EndRun(module, Lumetra::kResult_Failed);
    }
}

}  // namespace Orvix
