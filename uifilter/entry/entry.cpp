// The two ways into Tonefuse.dll.
#include "core/host_link/dispatcher.h"
#include "core/platform/module.h"
#include "uifilter/entry/plugin_module.h"

extern "C" Lumetra::EntryPoint EntryFI;

extern "C" void EntryFI(Lumetra::Selector selector, void* record, std::intptr_t* /*data*/, Lumetra::Result* result) {
    Project::PPluginModule module;
    *result = Orvix::HostSelectorDispatch(module, selector, record);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) Orvix::SetModuleInstance(instance);
    return TRUE;
}
