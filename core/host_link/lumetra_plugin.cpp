#include "core/host_link/lumetra_plugin.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "core/memory/allocation.h"
#include "core/memory/virtual_heap_link.h"
#include "core/process/interface_hooks.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr WindowNaming kPluginWindowNaming{L"LXPlugin", 'PiWi', 'PiVw', 'PiCo', 'PiRp', 'PiCb'};

constexpr std::int64_t kMegabyte = 1024 * 1024;
constexpr std::int64_t kSmallestHeap = 32 * kMegabyte;
constexpr std::int64_t kLargestDefaultHeap = 512 * kMegabyte;

CLumetraPlugin* gCurrentPlugin = nullptr;

}  // namespace

CLumetraPlugin* CurrentPlugin() {
    return gCurrentPlugin;
}

CLumetraPlugin::CLumetraPlugin(PluginOptions options) : fOptions(options) {
    gCurrentPlugin = this;
}

CLumetraPlugin::~CLumetraPlugin() {
    // A run that fails while the plug-in is started must still give the host its palettes back.
    RunGuarded([this] { Stop(); });
    gCurrentPlugin = nullptr;
}

bool CLumetraPlugin::IsDialogRequested() const {
    const Lumetra::DescriptorParams* params = GetDescriptorParams();
    return !params || params->playMode == Lumetra::PlayMode::WithDialog;
}

HWND CLumetraPlugin::PassUpQuery() const {
    const HWND mainWindow = GetHostMainWindow();
    return mainWindow ? mainWindow : CProcess::PassUpQuery();
}

CStr CLumetraPlugin::GetProcessName() const {
    return CStr{"$$$/Orvix/Lumetra/Plugin/Process/Name=Lumetra Plugin"}.Localized();
}

const WindowNaming& CLumetraPlugin::GetWindowNaming() const {
    return kPluginWindowNaming;
}

bool CLumetraPlugin::Translate(CStr& text) {
    if (!fTranslator) fTranslator.emplace(*this);
    const std::optional<CStr> translation = fTranslator->Translate(text);
    if (translation) text = *translation;
    return translation.has_value();
}

void CLumetraPlugin::OnAbout() {
    const ScopedValue showingAbout{fIsShowingAbout, true};
    const ScopeExit stop{[this] { RunGuarded([this] { Stop(); }); }};
    Start();
    ShowAbout();
}

void CLumetraPlugin::OnStart() {
    if (IInterfaceHooks* hooks = GetInterfaceHooks(); hooks && !fIsShowingAbout) {
        hooks->EnableTips(GetSimpleProperty(Lumetra::kProperty_ToolTips).value_or(true) != 0);
    }
    if (!HidesPalettes()) return;
    ScopeExit restore{[this] { RestoreHostPalettes(); }};
    HideHostPalettes();
    restore.Dismiss();
}

void CLumetraPlugin::OnStop() {
    if (HidesPalettes()) RestoreHostPalettes();
}

std::optional<CLumetraPlugin::MemoryShares> CLumetraPlugin::SplitHostMemory(std::uint32_t budget) const {
    return MemoryShares{budget / 2, budget - budget / 2};
}

void CLumetraPlugin::InstallVirtualHeap() {
    if (IVirtualHeapLink* heap = GetVirtualHeapLink()) SetUpVirtualHeap(*heap, kLargestDefaultHeap);
}

void CLumetraPlugin::SetUpVirtualHeap(IVirtualHeapLink& heap, std::int32_t largestLimit) const {
    heap.SetMemoryLimit(std::max(std::min<std::int64_t>(TotalPhysicalMemory() / 2, largestLimit), kSmallestHeap));
    if (!heap.HasScratchFiles()) heap.SetUpScratchFiles(GetScratchVolumes());
}

}  // namespace Orvix
