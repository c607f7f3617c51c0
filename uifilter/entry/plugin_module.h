#pragma once

#include "core/host_link/dispatcher.h"

namespace Project {

/// Wires the layers together for the length of a run. The one place that knows them all.
class PPluginModule final : public Orvix::IPluginModule {
public:
    void StartLayers() override;
    void StopLayers() noexcept override;
    std::unique_ptr<Orvix::CLumetraFilter> CreatePluginInstance() override;
};

}  // namespace Project
