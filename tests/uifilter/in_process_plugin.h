#pragma once

#include "uifilter/entry/plugin_module.h"

#include <cstdint>
#include <memory>

namespace Project {

/// The library's entry point, with the plug-in object of this program: a test can then reach the object itself.
template <class Plugin>
void EnterInProcess(Lumetra::Selector selector, void* record, std::intptr_t* /*data*/, Lumetra::Result* result) {
    struct Module final : Orvix::IPluginModule {
        void StartLayers() override { PPluginModule{}.StartLayers(); }
        void StopLayers() noexcept override { PPluginModule{}.StopLayers(); }
        std::unique_ptr<Orvix::CLumetraFilter> CreatePluginInstance() override { return std::make_unique<Plugin>(); }
    } module;
    *result = Orvix::HostSelectorDispatch(module, selector, record);
}

}  // namespace Project
