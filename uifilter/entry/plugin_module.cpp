/*
 * Registers the layers for a run, takes down the windows and the virtual heap link when it stops,
 * and makes the plug-in object.
 */
#include "uifilter/entry/plugin_module.h"

#include "controls/registration.h"
#include "core/ids/standard_ids.h"
#include "core/memory/virtual_heap_link.h"
#include "drawing/registration.h"
#include "imaging/registration.h"
#include "panes/registration.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"
#include "uifilter/registration.h"
#include "windows/registration.h"

namespace Project {

void PPluginModule::StartLayers() {
    // Lowest layer first. Each of these runs again for every run.
    Orvix::RegisterStandardIds();
    Orvix::RegisterImaging();
    Orvix::RegisterDrawing();
    Orvix::RegisterWindows();
    Orvix::RegisterControls();
    Orvix::RegisterPanes();
    // The plug-in's own builders come last, on top of the toolkit's layers.
    RegisterPluginBuilders();
}

void PPluginModule::StopLayers() noexcept {
    Orvix::UnregisterWindows();
    Orvix::SetVirtualHeapLink(nullptr);
}

std::unique_ptr<Orvix::CLumetraFilter> PPluginModule::CreatePluginInstance() {
    // Each call makes a new object, which the caller owns.
    return std::make_unique<PBrightstackUIPlugin>();
}

}  // namespace Project
