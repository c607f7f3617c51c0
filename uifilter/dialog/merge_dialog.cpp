// The merge dialog's structure: construction, wiring, commands, keys, zoom, OK, Cancel and Reset.
#include "uifilter/dialog/merge_dialog.h"

#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/choices/radio_popup.h"
#include "controls/drawn_buttons/icon_button.h"
#include "controls/fields/edit_number.h"
#include "controls/sliders/velmora_slider.h"
#include "core/base/scope_exit.h"
#include "core/ids/standard_ids.h"
#include "core/input/modifier_keys.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "engine/progress/incremental_progress.h"
#include "panes/frames/frame_pane.h"
#include "panes/frames/switch_pane.h"
#include "panes/frames/tabbed_frame.h"
#include "panes/progress/system_progress.h"
#include "panes/progress/zoom_panel.h"
#include "panes/progress/zoom_progress_combo.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/dialog/popup_choices.h"
#include "uifilter/histogram/histogram.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/menus/plugin_menus.h"
#include "uifilter/thumbnails/thumb_cell.h"
#include "uifilter/thumbnails/thumbnails.h"
#include "windows/desktop/desktop.h"

#include <array>

namespace Project {

using namespace Orvix;

namespace {

// Builds the merge dialog, keeps its controls in step with the plug-in's settings and the
// document's toning record, and ends the run. RunMergeDialog constructs the dialog, loads a
// layout, runs it modally and turns its end flags into one answer. OnReady fills the views and
// menus first and calls UpdateControls afterwards, since enabling depends on what was filled.
// Commands meet in DoCommand, which hands them to the zoom, curve, preset, undo and end-of-run
// methods. Views are looked up by id when needed and may be absent, so a null result has to be
// expected.
constexpr WindowFeatures kDialogFeatures =
    kWin_CanMove | kWin_CanSize | kWin_HasSizeBox | kWin_CanTarget | kWin_CanBullseye;
constexpr double kCancelLabelInterval = 1.0 / 30;
/// Work areas up to this height get the small layout.
constexpr std::int32_t kLargestTinyScreen = 800;

constexpr char kTitleText[] = "$$$/Project/BrightstackUI/Dialog/Title=Tonefuse Pro (^0%)";
constexpr char kResetText[] = "$$$/Project/Brightstack/Dialog/ResetButton=Reset";
constexpr char kCancelText[] = "$$$/Project/Brightstack/Dialog/CancelButton=Cancel";
constexpr char kOKText[] = "$$$/Project/QH/Dialog/OKButton=OK";
constexpr char kOKKRTText[] = "$$$/Project/QH/Dialog/OKKRTButton=Tone in KRT";

/// The depth pop-up's items, in order.
constexpr std::array kDepthItems{
    std::pair{"$$$/Project/Brightstack/Dialog/Depth/Popup/B32=32 Bit", OutputDepth::Bits32},
    std::pair{"$$$/Project/Brightstack/Dialog/Depth/Popup/B16=16 Bit", OutputDepth::Bits16},
    std::pair{"$$$/Project/Brightstack/Dialog/Depth/Popup/B08= 8 Bit", OutputDepth::Bits8},
};

/// The zoom of each zoom-menu offset that sets one; Actual Pixels, Fit in View and Fit on Screen follow.
constexpr std::array kMenuZooms{0.0625, 0.125, 0.25, 1.0 / 3, 0.5,  2.0 / 3, 1.0, 2.0,
                                3.0,    4.0,   6.0,  8.0,     10.0, 12.0,    16.0};
// The offsets continue where kMenuZooms ends: its fifteen entries take 0 to 14, so adding or
// removing a zoom moves these three numbers as well.
constexpr std::uint32_t kZoomActualPixels = 15;
constexpr std::uint32_t kZoomFitInView = 16;
constexpr std::uint32_t kZoomFitOnScreen = 17;

constexpr int kLeastSourcesForDeGhost = 3;
constexpr int kScreenInset = 2;
constexpr char32_t kReturnCharacter = 13;
constexpr char32_t kEnterCharacter = 3;

// The block is half-open: the id at first + kZoomCommandCount no longer belongs to it.
// DoZoomCommand relies on this test, because it subtracts the block's start as an unsigned number
// and a lower id would wrap to a huge offset.
bool IsZoomCommand(CObjID id) {
    const std::uint32_t first = kCommand_ZoomBlock.Get().GetNumber();
    return id.GetNumber() >= first && id.GetNumber() < first + kZoomCommandCount;
}

}  // namespace

// Sets up only what needs no views; the layout is loaded later and OnReady does the rest. The zoom
// menu has to exist by then, because OnReady gives the zoom panel a bare pointer to it.
PDialog::PDialog(PBrightstackUIPlugin& plugin)
    : CDialog(&plugin, kDialogFeatures, WindowPlacement{0, {0, 0}, WindowPlacement::kCentredHigh}, kDialog),
      fPlugin(plugin),
      fTitleTemplate(kTitleText),
      fTimer(kCancelLabelInterval) {
    // The callback holds a plain pointer to this dialog, so the timer must not tick once the
    // dialog is being destroyed.
    fTimer.SetCallback([this](CTimer&, double, double) { UpdateCancelLabel(); });
    fTitleTemplate.Localize();
    fZoomMenu = std::make_unique<PZoomMenu>();
}

// The views may still call back while they go, so they go first; the menus that they show go after them.
PDialog::~PDialog() {
    // Stopped before the views go, since a tick looks up the Cancel button among them.
    fTimer.Stop();
    Close();
}

bool PDialog::IsUsable(CObjID id) const {
    const CPane* const view = FindChild(id);
    return view && view->IsUsable();
}

// ---- Lookups ----

PPreviewPane* PDialog::GetPreviewPane() const {
    return Find<PPreviewPane>(kDialog_PreviewPane);
}

PThumbnails* PDialog::GetThumbnails() const {
    return Find<PThumbnails>(kDialog_Thumbnails);
}

PHistogram* PDialog::GetHistogram() const {
    return Find<PHistogram>(kDialog_Histogram);
}

CProgressBar* PDialog::GetZoomProgress() const {
    // Find casts to the type asked for, so a view of another type under this id looks the same as
    // a missing one.
    const auto* combo = Find<CZoomProgressCombo>(kDialog_ZoomCombo);
    return combo ? combo->GetProgress() : nullptr;
}

CZoomPanel* PDialog::GetZoomPanel() const {
    const auto* combo = Find<CZoomProgressCombo>(kDialog_ZoomCombo);
    return combo ? combo->GetZoomPanel() : nullptr;
}

PHistogramData* PDialog::GetPreviewHistogram() {
    PHistogram* const histogram = GetHistogram();
    // The pointer is borrowed from what the histogram view hands out; the caller does not own it.
    return histogram ? &histogram->GetData() : nullptr;
}

void PDialog::InvalidateHistogram() {
    // The histogram and the tone curve plot are looked up separately, so a layout that lacks one
    // still gets the other repainted.
    if (PHistogram* histogram = GetHistogram()) histogram->InvalidateWhole();
    if (auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve)) curve->InvalidateWhole();
}

CMenu* PDialog::GetZoomMenu() {
    return fZoomMenu.get();
}

int PDialog::CountUsedSources() const {
    int used = 0;
    for (int i = 0; i < fPlugin.GetSourceCount(); ++i) {
        if (fPlugin.GetSource(i).IsUsed()) ++used;
    }
    return used;
}

// ---- Construction ----

void PDialog::OnReady() {
    CDialog::OnReady();
    PMergeDocument& document = *fPlugin.GetMergeDocument();
    PPreviewPane* const preview = GetPreviewPane();
    // True asks for a fit without enlarging, as the parameter of FitOnScreen shows, so a small
    // merge is not blown up to fill the pane.
    if (preview) preview->ZoomToFit(true);
    if (CZoomPanel* panel = GetZoomPanel()) panel->SetMenu(fZoomMenu.get());
    // Follows the fit, because the title shows the zoom that the fit has just chosen.
    UpdateTitle();

    // The bin found here becomes the white point's starting value, its slider's default and the
    // value that OnReset goes back to. Without a histogram view or a merged pixmap it stays 0.
    if (PHistogram* histogram = GetHistogram(); histogram && document.GetMergedPixmap()) {
        histogram->Compute(*document.GetMergedPixmap());
        fDefaultWhitePointBin = static_cast<std::uint32_t>(histogram->GetPercentileBin());
    }
    if (auto* whitePoint = Find<CVelmoraSlider>(kDialog_FPScale)) {
        whitePoint->ChangeValue(fDefaultWhitePointBin, true);
        whitePoint->SetDefaultValue(fDefaultWhitePointBin);
    }
    if (auto* deGhost = Find<CCheckButton>(kDialog_DeGhost)) deGhost->TurnOff();
    // Set on the document directly, as SetDeGhost would also merge the preview again.
    document.SetDeGhost(false);

    FillDepthPopup();
    SetupResponseMenu();
    FillMethodPopup();
    FillThumbnails();
    InitSliders();
    FillPresetPopup();
    SetupPresetControl();

    if (fPlugin.IsKRTFilterAvailable()) {
        // This looks like a round trip, but the call carries the stored setting into the check
        // box, the white point settings and the OK label.
        SetKRTToning(fPlugin.GetKRTToning());
    } else {
        // Without the filter the setting is forced off, so a value left on cannot keep the white
        // point settings disabled behind a hidden box.
        SetKRTToning(false);
        if (auto* box = Find<CCheckButton>(kDialog_KRTToning)) {
            box->Disable();
            box->Hide();
        }
    }
    UpdateControls();
    fTimer.Start();
    PushUndo();
}

void PDialog::FillThumbnails() {
    PThumbnails* const strip = GetThumbnails();
    if (!strip) return;
    // A change of the sources in use merges the preview again.
    strip->SetRemerge([this] {
        if (PPreviewPane* preview = GetPreviewPane()) preview->Remerge();
    });
    // Images are loaded at the height that a cell has left beyond its label, scaled by the
    // resolution factor: a cell of 100 with a label of 20 and a factor of 1.5 asks for images 120
    // high. The cast below drops any fraction.
    const double height =
        static_cast<double>(strip->GetCellSize().y - PThumbCell::kLabelHeight) * fPlugin.GetResolutionFactor();
    strip->SetImages(fPlugin.GetMergeDocument()->LoadSourceImages(static_cast<int>(height), FitSide::Height));

    std::vector<float> exposures;
    for (int i = 0; i < fPlugin.GetSourceCount(); ++i)
        exposures.push_back(fPlugin.GetRelativeEV(i));
    // The exposures stand in source order, one for each source. The vector is given away here and
    // must not be read afterwards.
    strip->SetExposures(std::move(exposures));
    strip->ReloadCells(Repaint::Later);
    strip->ApplyUse(false);
}

void PDialog::FillDepthPopup() {
    auto* popup = Find<CRadioPopup>(kDialog_DepthPopup);
    if (!popup) return;
    FillPopup(*popup, kDepthItems);
    // OnReset calls this again after changing the depth, so the item is found from the plug-in's
    // current depth. A zero item leaves the selection alone.
    if (const std::uint32_t item = FindPopupItem(kDepthItems, fPlugin.GetOutputDepth()))
        popup->SetValue(item, Repaint::Now);
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(false);
}

// ---- Timer and title ----

bool PDialog::IsAltDown() {
    // Asks for the key's state at this moment, since the timer tick that leads here carries no key
    // message.
    return CModifierKeys::Read(KeyReading::Asynchronous).Has(kModifier_Alt);
}

void PDialog::UpdateCancelLabel() {
    const bool held = IsAltDown();
    // The button is touched only when the key has gone down or come up, not on each tick.
    if (held == fAltHeld) return;
    // DoCommand decides between Reset and Cancel by this flag and not by the keyboard, so what the
    // button does matches what it says.
    fAltHeld = held;
    if (auto* cancel = Find<CPushButton>(kDialog_CancelButton)) {
        cancel->SetText(CStr{held ? kResetText : kCancelText}.Localized());
        cancel->UpdateWholeNow();
    }
}

void PDialog::UpdateTitle() {
    const PPreviewPane* const preview = GetPreviewPane();
    const double percent = preview ? preview->GetZoom() * 100 : 100;
    // Works on a copy, because the replacement uses up the ^0 placeholder, which the template
    // needs for the next zoom. A zoom of 1/3 gives 33.333 percent and is shown with one decimal,
    // as 33.3 in an English locale.
    CStr title = fTitleTemplate;
    title.ReplacePlaceholders(0, CStr::FromNumberLocalized(percent, 1, NumberFormat::Fixed));
    SetTitle(title);
}

void PDialog::UpdateZoomControls(bool paintNow) {
    CZoomPanel* const panel = GetZoomPanel();
    const PPreviewPane* const preview = GetPreviewPane();
    if (!panel || !preview) return;
    const double zoom = preview->GetZoom();
    // Each button is enabled only while there is room in its direction: at the effective maximum
    // the increase button goes off, at the minimum the decrease button.
    if (CIconButton* in = panel->GetIncButton()) in->SetEnabled(zoom < preview->GetEffectiveMaximum());
    if (CIconButton* out = panel->GetDecButton()) out->SetEnabled(zoom > preview->GetEffectiveMinimum());
    panel->SetZoom(zoom);
    if (paintNow && panel->IsVisible()) panel->RedrawWhole(Repaint::Now);
}

// ---- Zoom ----

void PDialog::DoZoomCommand(CObjID command) {
    PPreviewPane* const preview = GetPreviewPane();
    if (!preview) return;
    const std::uint32_t offset = command.GetNumber() - kCommand_ZoomBlock.Get().GetNumber();
    // The size test also keeps the index inside the table: offset 3 sets 1/3 and offset 14 sets
    // 16. An offset beyond the named ones does nothing.
    if (offset < kMenuZooms.size()) {
        preview->SetZoom(kMenuZooms[offset], std::nullopt);
    } else if (offset == kZoomActualPixels) {
        preview->SetZoom(1.0, std::nullopt);
    } else if (offset == kZoomFitInView) {
        preview->ZoomToFit(true);
    } else if (offset == kZoomFitOnScreen) {
        // Unlike Fit in View, this passes false, so the preview may be enlarged to fill the
        // resized dialog.
        FitOnScreen(false);
    }
}

void PDialog::FitOnScreen(bool noEnlarging) {
    CDesktop& desktop = TheDesktop();
    // Refreshed before the work area is read, as monitors can change while the dialog is open.
    desktop.Refresh();
    const IntRect area = desktop.GetMainMonitor().fWorkArea;
    // A work area from (0, 0) to (1920, 1040) gives a frame from (2, 2) to (1918, 1038). The
    // preview is fitted after this, since the fit depends on the new size.
    SetOuterFrame(
        {area.left + kScreenInset, area.top + kScreenInset, area.right - kScreenInset, area.bottom - kScreenInset});
    if (PPreviewPane* preview = GetPreviewPane()) preview->ZoomToFit(noEnlarging);
}

bool PDialog::IsToneCurveShown() const {
    // The comparison relies on OutputDepth ascending with the number of bits, so that 8 and 16 get
    // past it.
    if (fPlugin.GetOutputDepth() >= OutputDepth::Bits32) return false;
    if (fPlugin.GetMergeDocument()->GetToningParams().method != Lumetra::ToningMethod::LocalAdaptation) return false;
    const auto* tabs = Find<CTabbedFrame>(kDialog_ToningLocalAdaptSwitch);
    return tabs && tabs->GetCurrentId() == kDialog_ToningLocalAdaptToneCurveCase;
}

// ---- Commands, menus and keys ----

bool PDialog::DoCommand(const CCommandMessage& message) {
    // True means that the command has been dealt with, even when nothing happened because a view
    // was missing or a control was disabled. Ids not known here go to the base class.
    const CObjID id = message.GetId();
    PPreviewPane* const preview = GetPreviewPane();
    if (IsZoomCommand(id)) {
        DoZoomCommand(id);
    } else if (id == kId_ZoomPanelIncButton) {
        if (preview) preview->ZoomIn(std::nullopt);
    } else if (id == kId_ZoomPanelDecButton) {
        if (preview) preview->ZoomOut(std::nullopt);
    } else if (id == kDialog_ToningLocalAdaptCurveReset) {
        // With the button absent or disabled the command is swallowed, so the curve is neither
        // reset nor reported as edited.
        if (!IsUsable(id)) return true;
        if (auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve)) curve->Reset();
        OnCurveEdited();
    } else if (id == kCommand_ResponseAuto || id == kCommand_ResponseLoad || id == kCommand_ResponseSave) {
        DoResponseCurveCommand(id == kCommand_ResponseAuto   ? ResponseCurveCommand::Automatic
                               : id == kCommand_ResponseLoad ? ResponseCurveCommand::Load
                                                             : ResponseCurveCommand::Save);
    } else if (id == kCommand_LoadPreset || id == kCommand_SavePreset || id == kCommand_DeleteCurrentPreset) {
        // A shortcut reaches here whatever the menu shows.
        if (id == kCommand_DeleteCurrentPreset && !CanDeletePreset()) return true;
        DoPresetCommand(id);
    } else if (id == kCommand_Undo) {
        Undo();
    } else if (id == kDialog_OKButton) {
        // OnOK answers true in each of its outcomes, so acceptance alone does not mean a written
        // result; fResultCancelled and fWriteError tell the rest.
        fAccepted = OnOK();
    } else if (id == kDialog_CancelButton) {
        if (fAltHeld) {
            OnReset();
        } else {
            fAccepted = false;
            EndCancelled();
        }
    } else {
        return CDialog::DoCommand(message);
    }
    return true;
}

bool PDialog::DoMenu(const CMenuMessage& message) {
    const CObjID id = message.GetId();
    if (IsZoomCommand(id)) {
        // Zoom items are live only with a preview, matching DoZoomCommand, which does nothing
        // without one.
        message.SendToMenu(GetPreviewPane() != nullptr);
    } else if (id == kCommand_ResponseAuto || id == kCommand_ResponseLoad || id == kCommand_ResponseSave ||
               id == kCommand_LoadPreset || id == kCommand_SavePreset) {
        message.SendToMenu(true);
    } else if (id == kCommand_Undo) {
        message.SendToMenu(CanUndo());
    } else if (id == kCommand_DeleteCurrentPreset) {
        message.SendToMenu(CanDeletePreset());
    } else if (id == kCommand_Redo) {
        // Redo is answered as disabled here, so the base class is not asked about it.
        message.SendToMenu(false);
    } else {
        return CDialog::DoMenu(message);
    }
    return true;
}

bool PDialog::DoKeyboard(const CKeyboardMessage& message) {
    if (IsVisible() && IsActive() && IsEnabled()) {
        if (message.IsCharacter(kReturnCharacter) || message.IsCharacter(kEnterCharacter) || message.IsEnterKey()) {
            // Return is held back only while an edit field or a pop-up has the keys; with another
            // target it carries on to the code below.
            CMessenger* const target = CurrentTarget();
            if (dynamic_cast<CEditString*>(target) || dynamic_cast<CRadioPopup*>(target)) {
                // Return commits the field and leaves the dialog open.
                if (IsEngaged() && !IsTarget()) BecomeTarget(Force::No);
                return true;
            }
        }
        // Undo is caught ahead of the curve and the base class, so neither sees this shortcut
        // while the dialog is active.
        if (message.MatchesShortcut(KeyCode::Z, kModifier_Command)) {
            Undo();
            return true;
        }
    }
    const CMessenger* const target = CurrentTarget();
    // Keys typed in the curve's input and output fields belong to those fields; without this test
    // the plot would be offered them first.
    const bool inCurveField = target && (target == FindChild(kDialog_ToningLocalAdaptCurveInput) ||
                                         target == FindChild(kDialog_ToningLocalAdaptCurveOutput));
    // The curve takes keys only while the user can see it.
    if (!inCurveField && IsToneCurveShown()) {
        if (auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve); curve && curve->TakeKey(message))
            return true;
    }
    return CDialog::DoKeyboard(message);
}

// ---- Enabling ----

void PDialog::UpdateControls() {
    const bool is32Bit = fPlugin.GetOutputDepth() >= OutputDepth::Bits32;
    if (auto* method = Find<CRadioPopup>(kDialog_ToningMethodPopup)) method->SetEnabled(!is32Bit);
    if (auto* flyout = FindChild(kDialog_ResponseCurveFlyoutMenu)) flyout->Enable();
    if (auto* flyout = FindChild(kDialog_PresetControl)) flyout->Enable();

    if (auto* deGhost = Find<CCheckButton>(kDialog_DeGhost)) {
        // With two sources in use the box is disabled and cleared. A third source makes it
        // available again but does not tick it.
        const bool possible = CountUsedSources() >= kLeastSourcesForDeGhost;
        deGhost->SetEnabled(possible);
        if (!possible) deGhost->TurnOff();
    }

    auto* methodSwitch = Find<CSwitchPane>(kDialog_TMethodContainerSwitch);
    auto* presets = Find<CRadioPopup>(kDialog_PresetPopup);
    auto* presetFlyout = FindChild(kDialog_PresetControl);
    if (is32Bit) {
        if (methodSwitch) {
            // Needed after a toning method that left the switch disabled further down, since the
            // white point case must be usable at 32 bits.
            methodSwitch->Enable();
            methodSwitch->SelectCaseById(kDialog_TMethodContainerWPHistogram);
        }
        if (presets) presets->Disable();
        if (presetFlyout) presetFlyout->Disable();
        // The rest deals with the toning methods, whose pop-up was disabled above for this depth.
        return;
    }

    const Lumetra::ToningMethod method = fPlugin.GetMergeDocument()->GetToningParams().method;
    using enum Lumetra::ToningMethod;
    if (methodSwitch) {
        // A method without settings of its own gets the blank case, and the switch is disabled for
        // it below.
        methodSwitch->SelectCaseById(method == ExposureAndGamma  ? kDialog_TMethodContainerExposureGamma
                                     : method == LocalAdaptation ? kDialog_TMethodContainerLocalAdapt
                                                                 : kDialog_TMethodContainerBlank);
    }
    if (method == LocalAdaptation) {
        const auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve);
        // The input and output fields and the corner box describe one point, so with none or
        // several selected they are disabled, and the corner box is cleared as well.
        const bool selected = curve && curve->HasSingleSelection();
        if (auto* reset = FindChild(kDialog_ToningLocalAdaptCurveReset))
            reset->SetEnabled(curve && !curve->IsDefault());
        if (auto* input = FindChild(kDialog_ToningLocalAdaptCurveInput)) input->SetEnabled(selected);
        if (auto* output = FindChild(kDialog_ToningLocalAdaptCurveOutput)) output->SetEnabled(selected);
        if (auto* corner = Find<CCheckButton>(kDialog_ToningLocalAdaptCurveCorner)) {
            if (!selected) corner->TurnOff();
            corner->SetEnabled(selected);
        }
    }
    if (methodSwitch) methodSwitch->SetEnabled(method == LocalAdaptation || method == ExposureAndGamma);
    if (presets) presets->Enable();
    if (presetFlyout) presetFlyout->Enable();
}

void PDialog::UpdateOKLabel() {
    // All three conditions must hold: at 16 bits the button reads OK even with KRT toning on. Code
    // that changes one of them has to call this method again.
    const bool toneInKRT =
        fPlugin.GetOutputDepth() == OutputDepth::Bits32 && fPlugin.IsKRTFilterAvailable() && fPlugin.GetKRTToning();
    if (auto* ok = Find<CPushButton>(kDialog_OKButton)) ok->SetText(CStr{toneInKRT ? kOKKRTText : kOKText}.Localized());
}

void PDialog::SetKRTToning(bool isOn) {
    // Stored first, because UpdateOKLabel at the end reads the setting back from the plug-in.
    fPlugin.SetKRTToning(isOn);
    if (auto* box = Find<CCheckButton>(kDialog_KRTToning)) box->SetChecked(isOn);
    auto* settings = FindChild(kDialog_FPSettings);
    if (isOn) {
        const LuminanceRange range = fPlugin.GetMergeDocument()->GetLuminanceRange();
        auto* whitePoint = Find<CVelmoraSlider>(kDialog_FPScale);
        if (const PHistogram* histogram = GetHistogram(); histogram && whitePoint)
            whitePoint->ChangeValue(histogram->BinOfValue(range.minimum), true);
        if (settings) settings->Disable();
    } else if (settings) {
        settings->Enable();
    }
    UpdateOKLabel();
}

void PDialog::SetDeGhost(bool isOn) {
    // The flag goes into the document before the preview merges again, so that the new merge can
    // take it into account.
    fPlugin.GetMergeDocument()->SetDeGhost(isOn);
    if (PPreviewPane* preview = GetPreviewPane()) preview->Remerge();
    if (PThumbnails* strip = GetThumbnails()) {
        strip->ApplyUse(true);
        strip->InvalidateWhole();
    }
}

// ---- The end of the run ----

bool PDialog::OnOK() {
    try {
        // The result is written while the dialog is still up; the stop is requested only once the
        // export has returned or failed.
        fPlugin.GetMergeDocument()->ExportPfm();
    } catch (const PProgressCanceledException&) {
        EndCancelled();
        // As OnOK still answers true, this flag is what makes RunMergeDialog report false.
        fResultCancelled = true;
        return true;
    } catch (...) {
        // The run ends, and the failure goes on to the host once the dialog is down.
        fWriteError = std::current_exception();
    }
    // Reached after a success and after a failed write alike. After a failure, RunMergeDialog
    // throws the kept exception before it looks at the end flags.
    SetStopRequest(true);
    return true;
}

void PDialog::RethrowWriteError() const {
    // The test is needed because rethrowing a null exception_ptr is undefined behaviour.
    if (fWriteError) std::rethrow_exception(fWriteError);
}

void PDialog::EndCancelled() {
    // A field being edited commits its text first; whatever it answers, the run ends.
    QueryCurrentTarget(Force::Yes);
    SetStopRequest(true);
}

void PDialog::OnReset() {
    if (PThumbnails* strip = GetThumbnails()) {
        strip->UseAll();
        strip->InvalidateWhole();
        strip->ApplyUse(true);
    }
    // The depth comes before SetKRTToning, whose OK label depends on it, and before
    // FillDepthPopup, which selects the item for it.
    fPlugin.SetOutputDepth(OutputDepth::Bits16);
    if (fPlugin.IsKRTFilterAvailable()) SetKRTToning(true);
    FillDepthPopup();
    FillMethodPopup();

    PMergeDocument& document = *fPlugin.GetMergeDocument();
    // A reference to the document's own record, so the assignment below replaces the settings in
    // use and not a copy.
    Lumetra::ToningParams& params = document.GetToningParams();
    params = fPlugin.GetToningDefaults(document.GetImageSize());
    ApplyToningParams(params);
    params.method = Lumetra::ToningMethod::LocalAdaptation;

    if (auto* presets = Find<CRadioPopup>(kDialog_PresetPopup)) presets->SetValue(1, Repaint::Now);
    // Comes after SetKRTToning, which moves the same slider, so the slider ends at the bin that
    // OnReady found.
    if (auto* whitePoint = Find<CVelmoraSlider>(kDialog_FPScale)) whitePoint->ChangeValue(fDefaultWhitePointBin, true);

    UpdateControls();
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(true);
    InvalidateWhole();
    PushUndo();
}

// ---- The run ----

bool RunMergeDialog(PBrightstackUIPlugin& plugin) {
    PluginPreferences& preferences = plugin.GetPreferences();
    plugin.Start();
    auto dialog = std::make_unique<PDialog>(plugin);
    // Runs on each way out once it is set up, including the rethrow below. The plug-in's pointers
    // to the bar and the dialog are cleared before the dialog is destroyed, so neither is left
    // dangling.
    const ScopeExit afterwards{[&] {
        plugin.SetProgressBar(nullptr);
        plugin.SetMergeDialog(nullptr);
        plugin.Stop();
        dialog.reset();
    }};

    // The shortest monitor decides, since the dialog can be moved to it: work areas 1040 and 768
    // high give 768, which is not above 800, so the small layout is loaded.
    std::int32_t smallestHeight = INT32_MAX;
    const CDesktop& desktop = TheDesktop();
    for (std::uint32_t i = 0; i < desktop.GetMonitorCount(); ++i)
        smallestHeight = std::min(smallestHeight, desktop.GetMonitorAt(i).fWorkArea.GetHeight());

    plugin.SetMergeDialog(dialog.get());
    dialog->SetPlacement(preferences.fPlacement);
    dialog->LoadLayoutResource(smallestHeight > kLargestTinyScreen ? "PDialog.qel" : "PDialogTiny.qel");
    // The bar is part of the layout, so it can be fetched only after loading.
    plugin.SetProgressBar(dialog->GetZoomProgress());
    // The stored placement may come from a monitor that was larger or is no longer there.
    dialog->KeepOnScreen(Shrink::ToFit);
    if (dialog->IsEngaged() && !dialog->IsTarget()) dialog->BecomeTarget(Force::No);
    dialog->Execute();
    dialog->SavePlacement();
    // Stored before the rethrow, so a failed write does not lose the window's position.
    preferences.fPlacement = dialog->GetPlacement();
    dialog->RethrowWriteError();
    // Cancel leaves the first flag false, and cancelling the export after OK sets the second, so
    // both answer false.
    return dialog->IsAccepted() && !dialog->IsResultCancelled();
}

}  // namespace Project
