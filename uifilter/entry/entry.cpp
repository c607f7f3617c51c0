// The two ways into Tonefuse.dll.
#include "core/host_link/dispatcher.h"
#include "core/platform/module.h"
#include "uifilter/entry/plugin_module.h"

#include <bitset>
#include <cstddef>
#include <cstdlib>

extern "C" Lumetra::EntryPoint EntryFI;

extern "C" void EntryFI(Lumetra::Selector selector, void* record, std::intptr_t* /*data*/, Lumetra::Result* result) {
    Project::PPluginModule module;
    *result = Orvix::HostSelectorDispatch(module, selector, record);
}

namespace __gnu_cxx {
/// Gives back the reserve that the C++ runtime allocates at load for exceptions thrown when memory runs out.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

/// Set when the host unloads the library and goes on running.
bool gIsUnloading = false;

/// The thread callbacks of this library, as the system runs them for a thread that ends.
void RunThreadDetachCallbacks(HINSTANCE instance) {
    const auto* const base = reinterpret_cast<const std::byte*>(instance);
    const auto& dosHeader = *reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dosHeader.e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (entry.VirtualAddress == 0) return;
    const auto& directory = *reinterpret_cast<const IMAGE_TLS_DIRECTORY*>(base + entry.VirtualAddress);
    for (auto* callback = reinterpret_cast<const PIMAGE_TLS_CALLBACK*>(directory.AddressOfCallBacks);
         callback && *callback; ++callback) {
        (*callback)(instance, DLL_THREAD_DETACH, nullptr);
    }
}

/// The runtime keeps data for each thread that has thrown, a handle of the thread among it, in a thread-local slot
/// that it takes at the first throw; it gives the data back when the thread ends, and the slot never. The thread that
/// unloads the library goes on, so once the library's statics are gone it is detached from the library as though it
/// ended, and the slots that this empties, which only the library's runtime can have filled, are freed. The runtime's
/// reserve for exceptions goes too.
void DetachUnloadingThread() {
    if (!gIsUnloading) return;
    // Beside the slots that every thread has, the system can give this many more.
    constexpr DWORD kExpansionSlotCount = 1024;
    constexpr DWORD kSlotCount = TLS_MINIMUM_AVAILABLE + kExpansionSlotCount;
    std::bitset<kSlotCount> filled;
    for (DWORD slot = 0; slot < kSlotCount; ++slot) {
        filled[slot] = ::TlsGetValue(slot) != nullptr;
    }
    RunThreadDetachCallbacks(Orvix::GetModuleInstance());
    for (DWORD slot = 0; slot < kSlotCount; ++slot) {
        if (filled[slot] && !::TlsGetValue(slot)) ::TlsFree(slot);
    }
    __gnu_cxx::__freeres();
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        Orvix::SetModuleInstance(instance);
        // The statics made on first use register later, so their destructors run before it.
        std::atexit(DetachUnloadingThread);
    }
    if (reason == DLL_PROCESS_DETACH) gIsUnloading = reserved == nullptr;
    return TRUE;
}
