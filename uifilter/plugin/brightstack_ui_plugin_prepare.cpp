// Prepare: from the command's parameters to a computed merge.
#include "uifilter/plugin/brightstack_ui_plugin.h"

#include "core/host_interface/command_keys.h"
#include "engine/progress/incremental_progress.h"
#include "engine/scripting/action_descriptor.h"
#include "uifilter/exposure/set_ev_dialog.h"
#include "uifilter/plugin/source_records.h"

namespace Project {

using namespace Lumetra;

namespace {

constexpr std::int32_t kReservedBufferBytes = 60'000'000;

}  // namespace

// A failure ends the run, and the plug-in object's destruction then stops the process and gives everything back.
bool PBrightstackUIPlugin::DoPrepare() {
    fDocument.reset();
    PPlugin::DoPrepare();
    ReserveBufferSpace(kReservedBufferBytes);

    fDocument = std::make_unique<PMergeDocument>(*this);
    Start();
    if (!fDocument->PrepareSources()) return false;
    // A silent run has nobody to ask.
    if (NeedsManualExposure(GetSources()) && (IsSilentPlay() || !AskForExposures(*this, GetSources()))) return false;

    SortSourcesByEV(GetSources());
    fReferenceEV = ChooseReferenceEV(GetSources());
    if (!ComputeMerge()) return false;
    ApplyParameters();
    return true;
}

bool PBrightstackUIPlugin::ComputeMerge() {
    try {
        return fDocument->ComputeAll(UseDescriptor::Yes);
    } catch (const PProgressCanceledException&) {
        return false;
    }
}

void PBrightstackUIPlugin::ApplyParameters() {
    const PActionDescriptor parameters = OpenParameters();
    // An attended run leaves ghost removal to the user, whose dialog opens with it off.
    if (IsSilentPlay() && parameters.HasKey(kKey_GhostReference)) {
        fDocument->SetDeGhostImage(parameters.GetInteger(kKey_GhostReference));
    }
    if (parameters.HasKey(kKey_OutputDepth)) {
        fOutputDepth = static_cast<OutputDepth>(parameters.GetInteger(kKey_OutputDepth));
    }
    if (parameters.HasKey(kKey_RawConverterToning)) fKRTToning = parameters.GetBoolean(kKey_RawConverterToning);
}

}  // namespace Project
