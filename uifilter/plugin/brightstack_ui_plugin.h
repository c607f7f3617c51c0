#pragma once

#include "core/host_link/lumetra_filter.h"

namespace Project {

/// The plug-in object: the process of one run of the Tonefuse command.
class PBrightstackUIPlugin : public Orvix::CLumetraFilter {
public:
    Orvix::CStr GetProcessName() const override;
    /// Creates the folder when it is missing.
    Orvix::CDirectory GetAppDataFolder() const override;
    bool UsesUIFontFace() const override { return true; }

protected:
    bool DoParameters() override;
    std::optional<MemoryShares> SplitHostMemory(std::uint32_t budget) const override;
};

}  // namespace Project
