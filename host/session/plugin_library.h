#pragma once

#include "core/host_interface/entry.h"
#include "host/system/owned.h"

#include <string>

namespace StandIn {

/// The loaded plug-in. It must outlive its sessions.
class PluginLibrary {
public:
    /// Tonefuse.dll in the folder of the running program.
    static std::wstring GetDefaultPath();

    /// Throws Failure unless the library loads and exports the entry point that its property list names.
    explicit PluginLibrary(const std::wstring& path = GetDefaultPath());

    HMODULE GetModule() const { return fModule.get(); }
    Lumetra::EntryPoint& GetEntryPoint() const { return *fEntryPoint; }

private:
    Owned<HMODULE, ::FreeLibrary> fModule;
    Lumetra::EntryPoint* fEntryPoint = nullptr;
};

}  // namespace StandIn
