#include "host/session/session.h"

#include "core/host_interface/properties.h"
#include "host/session/alert_catcher.h"
#include "host/suites/suites.h"
#include "host/system/stopwatch.h"
#include "host/system/text.h"
#include "host/toning/camera_slope.h"

#include <algorithm>
#include <optional>

namespace StandIn {
namespace {

using Lumetra::Selector;

constexpr Lumetra::Fixed kResolution = 72 * Lumetra::kFixedOne;

std::int16_t Narrow(std::int32_t coordinate) {
    return static_cast<std::int16_t>(std::min<std::int32_t>(coordinate, INT16_MAX));
}

bool IsRunOpenAfter(Selector selector, Lumetra::Result result, bool wasOpen) {
    if (selector == Selector::About || selector == Selector::Continue) return wasOpen;
    return selector != Selector::Finish && result == Lumetra::kResult_NoError;
}

}  // namespace

Session::Session(Lumetra::EntryPoint& entryPoint, const Command& command)
    : fEntryPoint(entryPoint),
      fDocument(command.layers, fSuites.ports),
      fParameters(fSuites.handles.Add({.flattened = command.parameters, .isHosts = true})),
      fDescriptorParams{.playMode = command.playMode, .descriptor = fParameters} {
    SetTemporaryFolder(GetTemporaryFolder());
    FillBlock();
    fSuites.documentWidth = fDocument.GetBounds().right;
    fSuites.camera = EstimateCameraColour(command.layers);
    fSuites.shadowFloor = ShadowFloor::Estimate(command.layers);
    fSuites.keyLight = KeyLight::Estimate(command.layers);
}

Session::~Session() {
    try {
        if (fIsRunOpen) Call(Selector::Finish);
        DeleteResultFile();
    } catch (const std::exception&) {
        // There is nobody left to tell.
    }
}

void Session::FillBlock() {
    const Lumetra::Rect32 bounds = fDocument.GetBounds();
    fLargeDocument.filterRect = bounds;
    fBlock.filterRect = {0, 0, Narrow(bounds.bottom), Narrow(bounds.right)};
    fBlock.imageMode = fDocument.GetMode();
    fBlock.horizontalResolution = kResolution;
    fBlock.verticalResolution = kResolution;
    fBlock.document = &fDocument.GetRecord();
    fBlock.largeDocument = &fLargeDocument;

    fBlock.hostSignature = Lumetra::kSignature_Lumetra;
    fBlock.maxSpace = kBufferSpace;
    fBlock.platformData = &fPlatformData;
    fBlock.descriptorParams = &fDescriptorParams;
    fBlock.bufferProcs = &kBufferProcs;
    fBlock.handleProcs = &kHandleProcs;
    fBlock.displayProc = kDisplayProc;
    fBlock.basicSuite = &kBasicSuite;
    fBlock.pluginRef = reinterpret_cast<Lumetra::PluginRef>(this);
}

void Session::SetTemporaryFolder(std::wstring_view folder) {
    fSuites.temporaryFolder = ToUtf8(folder);
}

Lumetra::Result Session::Run() {
    using enum Selector;
    for (const Selector selector : {Parameters, Prepare, Start, Continue, Finish}) {
        if (const Lumetra::Result result = Call(selector)) return result;
    }
    return Lumetra::kResult_NoError;
}

void Session::ReleaseSources() {
    if (!fIsRunOpen) fSuites.ports.RemoveIf([](const Channel&) { return true; });
}

Lumetra::Result Session::Call(Selector selector) {
    std::optional<AlertCatcher> catcher;
    if (fDescriptorParams.playMode == Lumetra::PlayMode::Silent) catcher.emplace(fAlerts);

    Lumetra::AboutRecord about{fBlock.platformData, fBlock.basicSuite, fBlock.pluginRef};
    void* const record = selector == Selector::About ? static_cast<void*>(&about) : &fBlock;
    Lumetra::Result result = Lumetra::kResult_Failed;
    const Stopwatch stopwatch;
    fEntryPoint(selector, record, &fPluginData, &result);
    fSeconds[selector] = stopwatch.GetSeconds();

    fIsRunOpen = IsRunOpenAfter(selector, result, fIsRunOpen);
    TakeResults();
    return result;
}

double Session::GetSeconds(Selector selector) const {
    return fSeconds.contains(selector) ? fSeconds.at(selector) : 0;
}

/// Puts the parameters back, so that the command can be run again.
void Session::TakeResults() {
    const Lumetra::Handle stored = std::exchange(fDescriptorParams.descriptor, fParameters);
    if (stored == fParameters) return;

    DeleteResultFile();
    fResults = fSuites.handles.Get(stored).flattened.value_or(Descriptor{});
    fSuites.handles.Remove(stored);
}

std::wstring Session::GetResultPath() const {
    if (!fResults.Has(Lumetra::kKey_ResultPath)) return {};
    return ToUtf16(fResults.Get<std::string>(Lumetra::kKey_ResultPath));
}

void Session::DeleteResultFile() const {
    const std::wstring path = GetResultPath();
    if (!path.empty()) ::DeleteFileW(path.c_str());
}

}  // namespace StandIn
