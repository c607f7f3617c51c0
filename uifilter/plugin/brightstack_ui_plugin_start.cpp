// Start: from the computed merge to the result file and its descriptor.
#include "uifilter/plugin/brightstack_ui_plugin.h"

#include "core/base/scope_exit.h"
#include "core/host_interface/command_keys.h"
#include "engine/files/host_files.h"
#include "engine/histogram/histogram_data.h"
#include "engine/progress/incremental_progress.h"
#include "engine/scripting/action_descriptor.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/plugin/toning_keys.h"

namespace Project {

using namespace Lumetra;
using Orvix::ScopeExit;

namespace {

void PutMergeKeys(PActionDescriptor& descriptor, const PMergeDocument& document) {
    descriptor.PutFloat(kKey_WhitePoint, document.GetWhitePointStops());
    descriptor.PutFloat(kKey_Gamma, PMergeDocument::kDisplayGamma / document.EstimateResponseGamma());
    descriptor.PutFloat(kKey_RadianceScale, document.GetRadianceScale());
}

}  // namespace

bool PBrightstackUIPlugin::DoStart() {
    // A Start that follows a failed Prepare is a run of its own.
    AcquireSuites();
    GetPreferences();
    GetSettings();
    SetHostBusy();
    SetLargeDocument(true);
    SetHostByteFlag(false);

    // Nobody else would delete a file that the host never hears of.
    ScopeExit onFailure{[this] { DeleteResultFile(); }};
    const Result result = ProduceResult();
    Stop();
    StoreResults(DescribeResult(result));
    onFailure.Dismiss();

    fTempPath = {};
    fDocument.reset();
    return result == kResult_NoError;
}

Result PBrightstackUIPlugin::ProduceResult() {
    CallToningProc3();
    const ScopeExit afterwards{[this] { CallToningProc3(); }};
    // Without a merge, Prepare failed or was cancelled, and there is nothing to show or write.
    if (!fDocument || !fDocument->GetMergedPixmap()) return kResult_UserCanceled;
    if (IsSilentPlay()) return ExportSilently();
    return RunMergeDialog(*this) ? kResult_NoError : kResult_UserCanceled;
}

Result PBrightstackUIPlugin::ExportSilently() {
    PHistogramData histogram;
    histogram.Compute(*fDocument->GetMergedPixmap());
    fDocument->SetWhitePoint(histogram.ValueOfBin(histogram.GetPercentileBin()));
    try {
        fDocument->ExportPfm();
        return kResult_NoError;
    } catch (const PProgressCanceledException&) {
        return kResult_UserCanceled;
    }
}

PActionDescriptor PBrightstackUIPlugin::DescribeResult(Result result) const {
    PActionDescriptor descriptor;
    descriptor.PutInteger(kKey_Result, result);
    descriptor.PutString(kKey_ResultPath, fTempPath);
    descriptor.PutInteger(kKey_OutputDepth, static_cast<std::int32_t>(fOutputDepth));
    if (fDocument) PutMergeKeys(descriptor, *fDocument);
    descriptor.PutBoolean(kKey_RawConverterToning, fKRTToning);
    if (fDocument && fOutputDepth < OutputDepth::Bits32) PutToningKeys(descriptor, fDocument->GetToningParams());
    if (result == kResult_NoError) fDocument->WriteParameters(descriptor);
    return descriptor;
}

void PBrightstackUIPlugin::DeleteResultFile() const noexcept {
    if (!fTempPath.IsEmpty()) DeleteHostFile(fTempPath);
}

}  // namespace Project
