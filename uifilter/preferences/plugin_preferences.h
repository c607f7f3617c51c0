#pragma once

#include "core/process/process.h"
#include "windows/placement/window_placement.h"

#include <cstdint>

namespace Project {

/// What the plug-in keeps for each user, as one value of the registry.
struct PluginPreferences {
    static constexpr std::uint32_t kDefaultFlags = 3;

    /// The defaults, except that the dialog will take the size of its layout.
    void Reset();

    friend bool operator==(const PluginPreferences&, const PluginPreferences&) = default;

    /// Stored and read back; nothing depends on them.
    std::uint32_t fFlags = kDefaultFlags;
    /// Of the merge dialog.
    Orvix::WindowPlacement fPlacement{Orvix::kMonitor_Main, Orvix::WindowPlacement::kWholeWorkArea,
                                      Orvix::WindowPlacement::kCentredHigh};
};

Orvix::PreferenceLocation PreferenceKeys();

/// Changes only the fields that are stored. A value that is cut short throws CError, and keeps what was read until
/// then.
void ReadPreferences(const Orvix::CProcess& process, PluginPreferences& preferences);
/// False when the registry refuses.
bool WritePreferences(const Orvix::CProcess& process, const PluginPreferences& preferences);

}  // namespace Project
