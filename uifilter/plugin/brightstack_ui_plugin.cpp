#include "uifilter/plugin/brightstack_ui_plugin.h"

#include "core/base/numbers.h"
#include "core/files/directory.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr double kHeapShareOfMemory = 0.8;

}  // namespace

CStr PBrightstackUIPlugin::GetProcessName() const {
    return CStr{"$$$/Project/Brightstack/Process/Name=Tonefuse"}.Localized();
}

CDirectory PBrightstackUIPlugin::GetAppDataFolder() const {
    return CDirectory::CDirectoryChild(CLumetraFilter::GetAppDataFolder(),
                                       "$$$/private/Prefs/Directory/Velmora=Velmora", CreateMissing::Yes);
}

bool PBrightstackUIPlugin::DoParameters() {
    SetLargeDocument(true);
    return true;
}

std::optional<CLumetraPlugin::MemoryShares> PBrightstackUIPlugin::SplitHostMemory(std::uint32_t budget) const {
    const auto heap = static_cast<std::uint32_t>(RoundHalfAwayFromZero(budget * kHeapShareOfMemory));
    return MemoryShares{heap, budget - heap};
}

}  // namespace Project
