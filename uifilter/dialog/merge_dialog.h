#pragma once

#include "core/host_interface/toning_suite.h"
#include "core/text/str.h"
#include "core/time/timer.h"
#include "uifilter/preview/preview_pane.h"
#include "windows/window/dialog.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Orvix {
class CMenu;
class CProgressBar;
class CZoomPanel;
}  // namespace Orvix

namespace Project {

class PBrightstackUIPlugin;
class PHistogram;
class PPresetControl;
class PResponseMenu;
class PThumbnails;
class PZoomMenu;

/// What the response menu asks for.
enum class ResponseCurveCommand { Automatic, Load, Save };
/// Where the response curve in use last came from.
enum class ResponseCurveState { Automatic, Loaded, Saved };

/// The modal dialog in which the user looks at the merge and decides how it goes back to the host: which sources
/// take part, whether ghosts are removed, the output depth, the toning method and its settings, presets and the
/// camera response curve. Whoever runs it constructs it, loads "PDialog.qel" or "PDialogTiny.qel" into it, runs it
/// and reads its two end flags.
///
/// The toning record that it edits is the document's, which the result descriptor carries to the host.
class PDialog : public Orvix::CDialog, public IPreviewDialog {
public:
    /// Of the process's plug-in object, which must hold a computed merge.
    explicit PDialog(PBrightstackUIPlugin& plugin);
    ~PDialog() override;

    /// The dialog ended through OK.
    bool IsAccepted() const { return fAccepted; }
    /// The writing of the result was cancelled after OK, which cancels the command.
    bool IsResultCancelled() const { return fResultCancelled; }
    /// Throws what made the writing of the result fail after OK, if anything did.
    void RethrowWriteError() const;

    // ---- Structure, zoom, OK, Cancel and Reset ----

    /// Set by the layout's builder from the layout's width and height.
    virtual void SetNaturalSize(Orvix::IntPoint size) { fNaturalSize = size; }
    Orvix::IntPoint GetNaturalSize() const { return fNaturalSize; }

    PPreviewPane* GetPreviewPane() const;
    PThumbnails* GetThumbnails() const;
    PHistogram* GetHistogram() const;
    /// The zoom combo's progress bar; null without the combo.
    Orvix::CProgressBar* GetZoomProgress() const;
    Orvix::CZoomPanel* GetZoomPanel() const;

    /// Moves and sizes the dialog to the primary work area, 2 pixels in, and fits the preview into it.
    virtual void FitOnScreen(bool noEnlarging);
    virtual void DoZoomCommand(Orvix::CObjID command);
    /// Whether the curve editor is the case on show, and so may take keys.
    bool IsToneCurveShown() const;
    int CountUsedSources() const;

    // The preview's view of the dialog.
    PHistogramData* GetPreviewHistogram() override;
    void InvalidateHistogram() override;
    Orvix::CMenu* GetZoomMenu() override;
    void UpdateZoomControls(bool paintNow) override;
    void UpdateTitle() override;

protected:
    void OnReady() override;
    bool DoCommand(const Orvix::CCommandMessage& message) override;
    bool DoValue(const Orvix::CValueMessage& message) override;
    bool DoKeyboard(const Orvix::CKeyboardMessage& message) override;
    bool DoMenu(const Orvix::CMenuMessage& message) override;

    virtual void FillThumbnails();
    virtual bool OnDepth(const Orvix::CValueMessage& message);
    virtual void UpdateControls();
    virtual void UpdateOKLabel();
    virtual void SetKRTToning(bool isOn);
    virtual void SetDeGhost(bool isOn);
    /// Writes the result and ends the run; answers whether the dialog counts as accepted.
    virtual bool OnOK();
    virtual void EndCancelled();
    /// Cancel with Alt held: every setting as it first was, and the dialog stays open.
    virtual void OnReset();

    // ---- Toning settings, presets, response curves and undo ----

    virtual void DoResponseCurveCommand(ResponseCurveCommand command);
    virtual void DoPresetCommand(Orvix::CObjID command);
    virtual void Undo();
    virtual bool OnPresetChoice(const Orvix::CValueMessage& message);
    virtual bool OnCurveChanged(const Orvix::CValueMessage& message);
    virtual bool OnToningMethod(const Orvix::CValueMessage& message);
    virtual bool OnSliderValue(const Orvix::CValueMessage& message);
    virtual void FillDepthPopup();
    virtual void FillMethodPopup();
    virtual void InitSliders();
    virtual void SetupResponseMenu();
    virtual void FillPresetPopup();
    virtual void SetupPresetControl();
    virtual void OnCurveEdited();
    virtual void PushUndo();
    virtual bool CanUndo() const;

    /// Sets the controls from a record, without reporting.
    virtual void ApplyToningParams(const Lumetra::ToningParams& params);
    virtual void SetCustomPreset(bool isCustom);
    /// After a preset was loaded or saved; `index` counts the user presets.
    virtual void AfterPresetChange(bool select, int index, const Lumetra::ToningParams* params);
    virtual bool CanDeletePreset() const;
    bool HasPresetSeparator(std::size_t nameCount) const;

private:
    template <class View>
    View* Find(Orvix::CObjID id) const;
    void UpdateCancelLabel();
    /// Whether the modifier keys read now hold Alt.
    static bool IsAltDown();
    /// The host's preset names, refreshing the built-in count.
    std::vector<Orvix::CStr> ReadPresetNames();
    std::uint32_t GetCustomItem(std::size_t nameCount) const;
    /// Whether the view is there and the user could press it.
    bool IsUsable(Orvix::CObjID id) const;

    PBrightstackUIPlugin& fPlugin;
    Orvix::CStr fTitleTemplate;
    std::unique_ptr<PZoomMenu> fZoomMenu;
    std::unique_ptr<PResponseMenu> fResponseMenu;
    std::vector<Lumetra::ToningParams> fUndoStack;
    std::unique_ptr<PPresetControl> fPresetMenu;
    Orvix::CTimer fTimer;
    Orvix::IntPoint fNaturalSize{};
    std::uint32_t fDefaultWhitePointBin = 0;
    std::uint32_t fBuiltInPresetCount = 0;
    std::uint32_t fPresetItem = 1;
    bool fAltHeld = false;
    bool fAccepted = false;
    bool fResultCancelled = false;
    ResponseCurveState fResponseCurveState = ResponseCurveState::Automatic;
    /// While the dialog takes the keys back after a slider's drag.
    bool fRetakingTarget = false;
    /// Kept for whoever runs the dialog: the modal loop would only report it and go on.
    std::exception_ptr fWriteError;
};

template <class View>
View* PDialog::Find(Orvix::CObjID id) const {
    return dynamic_cast<View*>(FindChild(id));
}

/// Runs the merge dialog for the plug-in's document; answers whether it ended with OK and a written result.
bool RunMergeDialog(PBrightstackUIPlugin& plugin);

}  // namespace Project
