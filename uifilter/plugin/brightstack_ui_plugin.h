#pragma once

#include "core/base/weak_ref.h"
#include "core/errors/reporter.h"
#include "engine/document/merge_document.h"
#include "panes/progress/progress_bar.h"
#include "uifilter/plugin/plugin.h"
#include "uifilter/preferences/plugin_preferences.h"

#include <memory>
#include <optional>

namespace Project {

/// The user's settings, kept in the settings part of the preferences. It holds none: the part is stored empty.
struct PluginSettings {};

class PDialog;
class PPreviewPane;

/// The bits for each channel of the image that the host makes of the result.
enum class OutputDepth : std::uint32_t { Bits8 = 8, Bits16 = 16, Bits32 = 32 };

/// The plug-in object: the process of one run of the Tonefuse command. Prepare computes the merge; Start writes the
/// result file and describes it to the host.
///
/// An attended Start runs the merge dialog, in which the user decides how the result goes back; a silent one writes
/// it at once. When the sources do not tell their exposures, an attended Prepare asks the user for them in a dialog,
/// and a silent one fails. Long work shows its progress in a progress dialog, or in the bar that a dialog lends.
///
/// Its alerts, and the reports of the engine's failures, are the framework's message alerts; in a silent run they are
/// the system's message boxes, which a host that plays the command unattended can answer.
class PBrightstackUIPlugin : public PPlugin, public Orvix::IExceptionAlert {
public:
    PBrightstackUIPlugin();
    ~PBrightstackUIPlugin() override;

    /// Null except from the computation of the merge to the end of Start.
    PMergeDocument* GetMergeDocument() const { return fDocument.get(); }
    double GetReferenceEV() const override { return fReferenceEV; }
    const Orvix::CStr& GetTempPath() const { return fTempPath; }
    void SetTempPath(const Orvix::CStr& path) override { fTempPath = path; }

    OutputDepth GetOutputDepth() const { return fOutputDepth; }
    void SetOutputDepth(OutputDepth depth) { fOutputDepth = depth; }
    /// Whether the host's raw converter is to tone a 32-bit result.
    bool GetKRTToning() const { return fKRTToning; }
    void SetKRTToning(bool isOn) { fKRTToning = isOn; }
    bool IsKRTFilterAvailable() const { return IsFeatureAvailable("KRTFilterAvailable"); }

    /// Read on first use, which throws as ReadPreferences does.
    PluginPreferences& GetPreferences();
    /// Made from the preferences on first use.
    PluginSettings& GetSettings();
    /// Where response curves are kept unless the user chooses otherwise. Creates the folder when it is missing.
    Orvix::CDirectory GetResponseCurveFolder() const;

    void ShowAlert(const Orvix::CStr& title, const Orvix::CStr& message) override;
    /// Shows the engine's own failures; leaves the others to the reporter.
    bool ShowException(const Orvix::CException& exception) override;
    std::unique_ptr<IProgressView> CreateProgressView(const Orvix::CStr& title, const Orvix::CStr& message,
                                                      ProgressStyle style) override;
    /// A dialog that shows the work in a bar of its own lends it while it runs; null takes it back.
    void SetProgressBar(Orvix::CProgressBar* bar) { fProgressBar = bar; }

    /// The merge dialog while it runs, else null.
    PDialog* GetMergeDialog() const { return fMergeDialog; }
    void SetMergeDialog(PDialog* dialog) { fMergeDialog = dialog; }
    /// The open merge dialog's progress bar; null when no dialog is open.
    Orvix::CProgressBar* GetDialogProgress() const;
    /// The open merge dialog's preview; null when no dialog is open or it has none.
    PPreviewPane* GetDialogPreviewPane() const;

    /// While the merge dialog runs, the windows that open belong to it and its loop runs them.
    HWND PassUpQuery() const override;
    Orvix::CExecutable* GetExecutable() override;

protected:
    bool DoPrepare() override;
    bool DoStart() override;
    /// A new PMenuBar: the key shortcuts that work while the merge dialog runs.
    std::unique_ptr<Orvix::IMenuBar> CreateMenuBar() override;

    // While the merge dialog runs, these answer the menu bar's view items and the keys that zoom its preview.
    bool DoCommand(const Orvix::CCommandMessage& message) override;
    bool DoMenu(const Orvix::CMenuMessage& message) override;
    bool DoKeyboard(const Orvix::CKeyboardMessage& message) override;

private:
    bool ComputeMerge();
    void ApplyParameters();

    /// Answers 0 or the cancel code.
    Lumetra::Result ProduceResult();
    Lumetra::Result ExportSilently();
    PActionDescriptor DescribeResult(Lumetra::Result result) const;
    void DeleteResultFile() const noexcept;

    std::optional<PluginPreferences> fPreferences;
    std::optional<PluginSettings> fSettings;
    std::unique_ptr<PMergeDocument> fDocument;
    OutputDepth fOutputDepth = OutputDepth::Bits16;
    bool fKRTToning = true;
    double fReferenceEV = 0;
    /// Names the result file until the host has been told of it.
    Orvix::CStr fTempPath;
    Orvix::WeakRef<Orvix::CProgressBar> fProgressBar;
    PDialog* fMergeDialog = nullptr;
};

/// Null between runs.
PBrightstackUIPlugin* GetPluginInstance();

}  // namespace Project
