/*
 * Ties a run of the plug-in to the host's parameters. DoPrepare acquires the suites before it
 * opens the descriptor, then turns its sources string into the records that the engine later asks
 * for by index. StoreResults puts the result's handle in the field from which GetStoredDescriptor
 * reads, so after it the input is no longer reachable there. Both directions go through
 * RequireDescriptorParams, which throws kResult_BadParameter when there are no descriptor
 * parameters.
 */
#include "uifilter/plugin/plugin.h"

#include "core/base/numbers.h"
#include "core/files/directory.h"
#include "core/host_interface/command_keys.h"
#include "engine/scripting/action_descriptor.h"
#include "uifilter/plugin/source_records.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr double kHeapShareOfMemory = 0.8;

}  // namespace

CStr PPlugin::GetProcessName() const {
    return CStr{"$$$/Project/Brightstack/Process/Name=Tonefuse"}.Localized();
}

CDirectory PPlugin::GetAppDataFolder() const {
    return CDirectory::CDirectoryChild(CProcess::GetAppDataFolder(), "$$$/private/Prefs/Directory/Velmora=Velmora",
                                       CreateMissing::Yes);
}

std::optional<CLumetraPlugin::MemoryShares> PPlugin::SplitHostMemory(std::uint32_t budget) const {
    // Only the heap's share is rounded; the other is what remains, so the two add up to the budget
    // exactly. A budget of 1001 gives 801 and 200.
    const auto heap = static_cast<std::uint32_t>(RoundHalfAwayFromZero(budget * kHeapShareOfMemory));
    return MemoryShares{heap, budget - heap};
}

bool PPlugin::DoParameters() {
    SetLargeDocument(true);
    return true;
}

bool PPlugin::DoPrepare() {
    AcquireSuites();
    SetLargeDocument(true);
    fSources = ParseSourceRecords(OpenParameters().GetString(Lumetra::kKey_Sources));
    return true;
}

Lumetra::Handle PPlugin::GetStoredDescriptor() const {
    return RequireDescriptorParams().descriptor;
}

PActionDescriptor PPlugin::OpenParameters() const {
    return PActionDescriptor::HandleToDescriptor(GetStoredDescriptor());
}

void PPlugin::StoreResults(const PActionDescriptor& results) {
    // First, so that no handle is made that has nowhere to go.
    Lumetra::DescriptorParams& params = RequireDescriptorParams();
    params.descriptor = results.AsHandle();
}

Lumetra::DescriptorParams& PPlugin::RequireDescriptorParams() const {
    Lumetra::DescriptorParams* const params = GetDescriptorParams();
    if (!params) throw CLumetraError{Lumetra::kResult_BadParameter};
    return *params;
}

}  // namespace Project
