#pragma once

#include "host/images/float_map.h"
#include "host/session/command.h"
#include "host/session/document.h"
#include "host/suites/suite_state.h"
#include "host/system/com.h"

#include <map>

namespace StandIn {

/// The host's side of one command: the parameter block and all that it points to. One session lives at a time.
///
///     const PluginLibrary plugin;
///     Session session{plugin.GetEntryPoint(), Command{PhotographBracket(RenderSampleScene(300, 200))}};
///     session.GetCalls().Fail("channelPorts.read", 20);
///     if (session.Run() == kResult_NoError) Show(session.ReadRadiance());
class Session {
public:
    Session(Lumetra::EntryPoint& entryPoint, const Command& command);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    /// Finishes a run that is still open, and deletes the result file.
    ~Session();

    /// To be changed before a selector, for what a Command cannot say: another image mode, a missing table.
    Lumetra::FilterBlock& GetBlock() { return fBlock; }
    CallLog& GetCalls() { return fSuites.calls; }
    /// For what the host would ask its user or its system: preset folder and answers, features.
    SuiteState& GetSuiteState() { return fSuites; }
    /// In place of the user's. It ends in a backslash.
    void SetTemporaryFolder(std::wstring_view folder);
    /// In place of what the temporary folder's volume really has.
    void SetFreeSpace(std::int64_t byteCount) { fSuites.freeSpace = byteCount; }

    /// Parameters to Finish, stopping at the first result that is not 0.
    Lumetra::Result Run();
    /// Lets go of the sources' pixels, which a plug-in no longer reads once its run is over. The command's copies of
    /// them are its own.
    void ReleaseSources();
    Lumetra::Result Call(Lumetra::Selector selector);
    /// How long the selector's last call took; 0 before the first.
    double GetSeconds(Lumetra::Selector selector) const;

    /// How the camera that took the command's photographs renders colour, as they tell it: the preview's and the
    /// written picture's.
    const CameraColour& GetCameraColour() const { return fSuites.camera; }
    /// The darkest tone that the command's longest photograph shows, as they tell it: the preview's and the written
    /// picture's.
    const std::optional<ShadowFloor>& GetShadowFloor() const { return fSuites.shadowFloor; }
    /// How bright the command's scene was at its key, as its photographs tell it: the preview's and the written
    /// picture's.
    const std::optional<KeyLight>& GetKeyLight() const { return fSuites.keyLight; }

    /// What the plug-in stored last; empty until it does.
    const Descriptor& GetResults() const { return fResults; }
    /// Empty when the results name no file.
    std::wstring GetResultPath() const;
    FloatMap ReadRadiance() const { return ReadFloatMap(GetResultPath(), RowOrder::TopDown); }

    /// The texts of the alerts that a silent run has dismissed.
    const std::vector<std::string>& GetAlerts() const { return fAlerts; }
    Holdings GetHoldings() const { return fSuites.GetHoldings(); }

private:
    void FillBlock();
    void TakeResults();
    void DeleteResultFile() const;

    Lumetra::EntryPoint& fEntryPoint;
    OleScope fOle;
    SuiteState fSuites;
    Document fDocument;

    Lumetra::Handle fParameters;
    Lumetra::PlatformData fPlatformData;
    Lumetra::DescriptorParams fDescriptorParams;
    Lumetra::LargeDocumentRecord fLargeDocument;
    Lumetra::FilterBlock fBlock;
    std::intptr_t fPluginData = 0;

    bool fIsRunOpen = false;
    Descriptor fResults;
    std::vector<std::string> fAlerts;
    std::map<Lumetra::Selector, double> fSeconds;
};

}  // namespace StandIn
