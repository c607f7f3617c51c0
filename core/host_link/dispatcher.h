#pragma once

#include "core/host_interface/entry.h"

#include <memory>

namespace Orvix {

class CLumetraFilter;

/// What the dispatcher needs of the library that the framework is linked into.
class IPluginModule {
public:
    /// Readies the layers above the core. Called at the start of every run.
    virtual void StartLayers() = 0;
    /// The last step of every run. Also called when StartLayers failed, or never ran.
    virtual void StopLayers() noexcept = 0;
    /// Never null.
    virtual std::unique_ptr<CLumetraFilter> CreatePluginInstance() = 0;

protected:
    ~IPluginModule() = default;
};

/// Answers one call of the host. The first of Parameters, Prepare and Start begins a run: it starts the framework and
/// makes the plug-in object. Finish, or a failure of one of those three, ends it. About is a run of its own.
Lumetra::Result HostSelectorDispatch(IPluginModule& module, Lumetra::Selector selector, void* record) noexcept;

}  // namespace Orvix
