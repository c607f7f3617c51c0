#pragma once

#include "core/host_interface/basic_suite.h"
#include "core/platform/win32.h"

namespace Lumetra {

/// The steps of a filter command, in the order in which the host takes them. About is a run of its own.
enum class Selector : std::int16_t { About, Parameters, Prepare, Start, Continue, Finish };

/// The plug-in's one export. `record` is an AboutRecord for About and a FilterBlock otherwise;
/// `data` is a word that the host keeps for the plug-in.
using EntryPoint = void(Selector selector, void* record, std::intptr_t* data, Result* result);

struct PlatformData {
    HWND mainWindow{};
};

struct AboutRecord {
    const PlatformData* platformData{};
    const BasicSuite* basicSuite{};
    PluginRef pluginRef{};
};

}  // namespace Lumetra
