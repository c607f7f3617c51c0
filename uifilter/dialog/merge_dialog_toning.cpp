// The merge dialog's toning: sliders, depth and method, the curve, presets, response curves and undo. Every change
// lands in the document's toning record, which the result descriptor carries to the host.
#include "uifilter/dialog/merge_dialog.h"

#include "controls/buttons/check_button.h"
#include "controls/choices/radio_popup.h"
#include "controls/fields/edit_number.h"
#include "controls/sliders/edit_slider.h"
#include "core/base/scope_exit.h"
#include "core/files/file.h"
#include "core/ids/standard_ids.h"
#include "core/messages/value_message.h"
#include "panes/files/file_type_record.h"
#include "panes/files/open_file.h"
#include "panes/files/save_file.h"
#include "panes/menus/menu_popup.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/curve/gray_ramp.h"
#include "uifilter/dialog/popup_choices.h"
#include "uifilter/histogram/histogram.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/menus/plugin_menus.h"
#include "uifilter/thumbnails/thumbnails.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Project {

using namespace Orvix;
using Lumetra::ToningMethod;
using Lumetra::ToningParams;

namespace {

/// When a slider's value counts as a change: A at the end of a drag or an edit, B whenever it differs.
enum class CommitRule { A, B };

struct ToningSlider {
    const CNamedId& id;
    float ToningParams::*field;
    CommitRule rule;
};

const ToningSlider kToningSliders[] = {
    {kDialog_ToningLocalAdaptGlowExtendSlider, &ToningParams::radius, CommitRule::A},
    {kDialog_ToningLocalAdaptGlowStrengthSlider, &ToningParams::threshold, CommitRule::A},
    {kDialog_ToningLocalAdaptDynamicRangeSlider, &ToningParams::contrast, CommitRule::A},
    {kDialog_ToningLocalAdaptShadowSlider, &ToningParams::shadow, CommitRule::A},
    {kDialog_ToningLocalAdaptHighlightSlider, &ToningParams::highlights, CommitRule::A},
    {kDialog_ToningLocalAdaptDetailSlider, &ToningParams::detail, CommitRule::A},
    {kDialog_ToningLocalAdaptLAExposureSlider, &ToningParams::localExposure, CommitRule::A},
    {kDialog_ToningLocalAdaptSaturationSlider, &ToningParams::saturation, CommitRule::A},
    {kDialog_ToningLocalAdaptVibranceSlider, &ToningParams::vibrance, CommitRule::A},
    {kDialog_ToningExposureGammaExposureSlider, &ToningParams::exposure, CommitRule::B},
    {kDialog_ToningExposureGammaGammaSlider, &ToningParams::gamma, CommitRule::B},
};

/// The method pop-up's items, in order.
constexpr std::pair<const char*, ToningMethod> kMethodItems[] = {
    {"$$$/Project/BrightStack/Dialog/ToningMethod/Popup/LA=Local Adaptation", ToningMethod::LocalAdaptation},
    {"$$$/Project/BrightStack/Dialog/ToningMethod/Popup/Histogram=Equalize Histogram", ToningMethod::EqualizeHistogram},
    {"$$$/Project/BrightStack/Dialog/ToningMethod/Popup/ExposureGamma=Exposure and Gamma",
     ToningMethod::ExposureAndGamma},
    {"$$$/Project/BrightStack/Dialog/ToningMethod/Popup/HighlightComp=Highlight Compression",
     ToningMethod::HighlightCompression},
};

constexpr char kDefaultPresetText[] = "$$$/Project/BrightStack/Dialog/PresetMenu/Default=Default";
constexpr char kCustomPresetText[] = "$$$/Project/BrightStack/Dialog/PresetMenu/Custom=Custom";
constexpr std::uint32_t kDefaultPresetItem = 1;
/// The first preset's item, after Default and a separator.
constexpr std::uint32_t kFirstPresetItem = 3;
/// Of the preset menu.
constexpr std::uint32_t kSavePresetPosition = 1;
constexpr std::uint32_t kDeletePresetPosition = 2;
/// Of the response menu.
constexpr std::uint32_t kAutoResponsePosition = 0;
constexpr std::uint32_t kFileResponsePosition = 1;

constexpr char kCurveFileText[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/CurveFileDesc=Camera Response Curve (.rcv)";
constexpr char kLoadCurveTitle[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/LoadResponCurveDlg=Load Response Curve";
constexpr char kSaveCurveTitle[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/SaveResponCurveDlg=Save Response Curve";
constexpr char kSaveCurveName[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/SaveCurveDeflt=Untitled.rcv";
constexpr FourCharCode kCurveFileType = 'hRCV';
constexpr FourCharCode kCurveFileCreator = 'QZ7K';
constexpr FourCharCode kCurveFileExtension = 'rcv ';
constexpr FourCharCode kCurveDialogSignature = 'QH20';

/// The two sliders whose value falls as the thumb moves right: the offset is L / 2^value of a track of length L.
void GammaSliderMapper(std::int32_t& offset, CNumber& value, MapDirection direction, const CSliderControl& /*slider*/,
                       std::int32_t span, void* /*context*/) {
    if (direction == MapDirection::OffsetToValue) {
        value = offset > 0 ? std::log2(static_cast<double>(span) / offset) : std::numeric_limits<double>::infinity();
    } else {
        offset = static_cast<std::int32_t>(std::trunc(span / std::exp2(value)));
    }
}

bool SameCurve(const ToningParams& a, const ToningParams& b) {
    if (a.curvePointCount != b.curvePointCount) return false;
    const auto count =
        static_cast<std::size_t>(std::clamp<std::int32_t>(a.curvePointCount, 0, ToningParams::kMaxCurvePoints));
    for (std::size_t i = 0; i < count; ++i) {
        if (a.curvePoints[i].input != b.curvePoints[i].input || a.curvePoints[i].output != b.curvePoints[i].output ||
            a.isCorner[i] != b.isCorner[i])
            return false;
    }
    return true;
}

/// What undo tells apart.
bool SameToning(const ToningParams& a, const ToningParams& b) {
    const auto sameFloats = std::ranges::all_of(
        kToningSliders, [&](const ToningSlider& slider) { return a.*slider.field == b.*slider.field; });
    return a.method == b.method && sameFloats && a.smoothsEdges == b.smoothsEdges && SameCurve(a, b) &&
           a.presetIndex == b.presetIndex && a.removesGhosts == b.removesGhosts;
}

std::uint32_t ItemOf(const CValueMessage& message) {
    const auto* choice = dynamic_cast<const CValMsg<std::uint32_t>*>(&message);
    return choice ? choice->GetValue() : 0;
}

bool IsOn(const CButtonControl* box) {
    return box && box->IsOn();
}

}  // namespace

// ---- Value messages ----

bool PDialog::DoValue(const CValueMessage& message) {
    const CObjID id = message.GetId();
    PPreviewPane* const preview = GetPreviewPane();
    Lumetra::ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();

    if (id == kDialog_FPScale) {
        if (preview && preview->SetWhitePointFromMessage(message)) return true;
    } else if (id == kDialog_KRTToning) {
        SetKRTToning(IsOn(Find<CCheckButton>(kDialog_KRTToning)));
    } else if (id == kDialog_DeGhost) {
        auto* box = Find<CCheckButton>(kDialog_DeGhost);
        if (!box || !box->IsEnabled()) {
            if (box) box->TurnOff();
            return true;
        }
        SetDeGhost(box->IsOn());
        // Undo brings ghost removal back with the rest of the settings.
        params.removesGhosts = box->IsOn();
        SetCustomPreset(true);
        PushUndo();
        return true;
    } else if (id == kDialog_ToningLocalAdaptEdgeSmoothness) {
        params.smoothsEdges = IsOn(Find<CCheckButton>(kDialog_ToningLocalAdaptEdgeSmoothness));
        if (preview) preview->Render(true);
        SetCustomPreset(true);
        PushUndo();
    }

    auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve);
    const ChangeKind kind = message.GetChangeKind();
    if (id == kDialog_PresetPopup) return OnPresetChoice(message) || CDialog::DoValue(message);
    if (id == kDialog_DepthPopup) return OnDepth(message) || CDialog::DoValue(message);
    if (id == kDialog_ToningMethodPopup) return OnToningMethod(message) || CDialog::DoValue(message);
    if (id == kDialog_ToningLocalAdaptToningCurve) return OnCurveChanged(message) || CDialog::DoValue(message);
    if (id == kDialog_ToningLocalAdaptToneCurveHorzRamp) {
        if (auto* ramp = Find<CGrayRamp>(kDialog_ToningLocalAdaptToneCurveHorzRamp)) ramp->ToggleReversed();
        if (auto* ramp = Find<CGrayRamp>(kDialog_ToningLocalAdaptToneCurveVertRamp)) ramp->ToggleReversed();
        if (curve) curve->ToggleReversed();
        return true;
    }
    if (id == kDialog_ToningLocalAdaptCurveInput || id == kDialog_ToningLocalAdaptCurveOutput) {
        if (kind == ChangeKind::Stepped || kind == ChangeKind::Committed) {
            auto* field = Find<CEditNumber>(id);
            if (curve && field) {
                if (id == kDialog_ToningLocalAdaptCurveInput) {
                    curve->SetSelectedInputPercent(field->GetValue());
                } else {
                    curve->SetSelectedOutputPercent(field->GetValue());
                }
            }
            OnCurveEdited();
        }
        return true;
    }
    if (id == kDialog_ToningLocalAdaptCurveCorner) {
        if (auto* box = Find<CCheckButton>(id)) {
            if (curve) curve->SetSelectedCorner(box->IsOn());
            OnCurveEdited();
            return true;
        }
    }
    if (id == kDialog_Thumbnails) {
        UpdateControls();
        return true;
    }
    return OnSliderValue(message) || CDialog::DoValue(message);
}

bool PDialog::OnSliderValue(const CValueMessage& message) {
    const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message);
    const CNumber value = number ? number->GetValue() : std::numeric_limits<CNumber>::infinity();
    const auto slider =
        std::ranges::find_if(kToningSliders, [&](const ToningSlider& s) { return s.id == message.GetId(); });
    if (slider == std::end(kToningSliders)) return false;

    const ChangeKind kind = message.GetChangeKind();
    // The slider's field commits what the drag has already stored as it gives the keys back.
    if (fRetakingTarget && kind == ChangeKind::Committed) return true;
    float& field = fPlugin.GetMergeDocument()->GetToningParams().*slider->field;
    bool changed = false;
    if (slider->rule == CommitRule::A) {
        field = static_cast<float>(value);
        changed = kind == ChangeKind::GestureEnded || kind == ChangeKind::Committed;
    } else if (kind != ChangeKind::Typed) {
        // A value that is still being typed counts once it is committed.
        changed = static_cast<float>(value) != field;
        field = static_cast<float>(value);
    }

    if (changed) {
        if (PPreviewPane* preview = GetPreviewPane()) preview->Render(false);
        SetCustomPreset(true);
        if (kind == ChangeKind::Committed) PushUndo();
    }
    // After a drag the dialog takes the keys again; a field keeps them while the user types.
    if (kind == ChangeKind::GestureEnded) {
        fRetakingTarget = true;
        const ScopeExit retaken{[this] { fRetakingTarget = false; }};
        ActivateWindow();
        BecomeTarget(Force::Yes);
    }
    return changed;
}

bool PDialog::OnDepth(const CValueMessage& message) {
    const auto* choice = dynamic_cast<const CValMsg<std::uint32_t>*>(&message);
    if (!choice) return false;
    const OutputDepth before = fPlugin.GetOutputDepth();
    switch (choice->GetValue()) {
        case 1: fPlugin.SetOutputDepth(OutputDepth::Bits32); break;
        case 2: fPlugin.SetOutputDepth(OutputDepth::Bits16); break;
        case 3: fPlugin.SetOutputDepth(OutputDepth::Bits8); break;
        default: break;
    }
    const bool was32 = before == OutputDepth::Bits32;
    if (was32 != (fPlugin.GetOutputDepth() == OutputDepth::Bits32)) {
        if (PPreviewPane* preview = GetPreviewPane()) preview->Render(false);
        SetCustomPreset(true);
        UpdateOKLabel();
    }
    UpdateControls();
    return true;
}

void PDialog::FillMethodPopup() {
    if (auto* popup = Find<CRadioPopup>(kDialog_ToningMethodPopup)) FillPopup(*popup, kMethodItems);
}

bool PDialog::OnToningMethod(const CValueMessage& message) {
    const std::uint32_t item = ItemOf(message);
    if (item < 1 || item > std::size(kMethodItems)) return false;
    const ToningMethod method = kMethodItems[item - 1].second;
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    if (method == params.method) return false;
    params.method = method;
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(method == ToningMethod::LocalAdaptation);
    SetCustomPreset(true);
    PushUndo();
    UpdateControls();
    return true;
}

// ---- The controls from a record ----

void PDialog::ApplyToningParams(const ToningParams& params) {
    for (const ToningSlider& slider : kToningSliders) {
        if (auto* view = Find<CEditSlider>(slider.id)) view->SetValue(params.*slider.field);
    }
    if (auto* box = Find<CCheckButton>(kDialog_ToningLocalAdaptEdgeSmoothness)) box->SetChecked(params.smoothsEdges);
    if (auto* popup = Find<CRadioPopup>(kDialog_ToningMethodPopup)) {
        if (const std::uint32_t item = FindPopupItem(kMethodItems, params.method))
            popup->SetValue(item, Repaint::Later);
    }

    if (auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve)) {
        // A record from a preset file may claim any count.
        const auto count = static_cast<std::size_t>(
            std::clamp<std::int32_t>(params.curvePointCount, 0, ToningParams::kMaxCurvePoints));
        std::vector<CurvePoint> points;
        for (std::size_t i = 0; i < count; ++i) {
            points.push_back({.fInput = static_cast<float>(params.curvePoints[i].input),
                              .fOutput = static_cast<float>(params.curvePoints[i].output),
                              .fFlags = params.isCorner[i] ? CurvePoint::kFlag_Corner : 0});
        }
        curve->SetHistogram(GetHistogram());
        curve->SetPoints(points);
    }

    PMergeDocument& document = *fPlugin.GetMergeDocument();
    const bool active = document.GetDeGhostImage() != PMergeDocument::kNoGhostReference;
    const bool wanted = params.removesGhosts != 0;
    if (wanted == active) return;
    if (wanted && CountUsedSources() < 3) return;
    SetDeGhost(wanted);
    if (auto* box = Find<CCheckButton>(kDialog_DeGhost)) box->SetChecked(wanted);
}

void PDialog::InitSliders() {
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    params.radius = std::floor(params.radius);
    ApplyToningParams(params);
    for (const ToningSlider& slider : kToningSliders) {
        if (auto* view = Find<CEditSlider>(slider.id)) view->SetDefaultValue(params.*slider.field);
    }
    if (auto* box = Find<CCheckButton>(kDialog_ToningLocalAdaptEdgeSmoothness)) box->SetChecked(params.smoothsEdges);
    for (const CNamedId* id : {&kDialog_ToningLocalAdaptDynamicRangeSlider, &kDialog_ToningExposureGammaGammaSlider}) {
        if (auto* view = Find<CEditSlider>(*id)) view->SetValueMapper(GammaSliderMapper, nullptr);
    }
}

// ---- The curve ----

bool PDialog::OnCurveChanged(const CValueMessage& /*message*/) {
    auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve);
    if (curve && curve->HasSingleSelection()) {
        if (auto* input = Find<CEditNumber>(kDialog_ToningLocalAdaptCurveInput)) {
            double minimum = 0;
            double maximum = 0;
            curve->GetSelectedInputRange(minimum, maximum);
            input->SetRange(std::trunc(minimum), std::trunc(maximum));
            input->SetValue(std::trunc(curve->GetSelectedInputPercent()));
        }
        if (auto* output = Find<CEditNumber>(kDialog_ToningLocalAdaptCurveOutput))
            output->SetValue(std::trunc(curve->GetSelectedOutputPercent()));
        if (auto* corner = Find<CCheckButton>(kDialog_ToningLocalAdaptCurveCorner))
            corner->SetChecked(curve->IsSelectedCorner());
    }
    OnCurveEdited();
    SetCustomPreset(true);
    return true;
}

void PDialog::OnCurveEdited() {
    auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve);
    if (!curve) return;
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    const std::vector<CurvePoint> points = curve->GetPoints();
    const std::size_t count = std::min(points.size(), ToningParams::kMaxCurvePoints);
    params.curvePointCount = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        params.curvePoints[i].input = static_cast<std::int32_t>(std::trunc(points[i].fInput));
        params.curvePoints[i].output = static_cast<std::int32_t>(std::trunc(points[i].fOutput));
        params.isCorner[i] = points[i].IsCorner() ? 1 : 0;
    }
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(false);
    SetCustomPreset(true);
    UpdateControls();
    PushUndo();
}

// ---- Undo ----

void PDialog::PushUndo() {
    const ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    if (fUndoStack.empty() || !SameToning(fUndoStack.back(), params)) fUndoStack.push_back(params);
}

bool PDialog::CanUndo() const {
    return fUndoStack.size() > 1;
}

void PDialog::Undo() {
    if (fUndoStack.size() < 2) return;
    fUndoStack.pop_back();
    SetCustomPreset(true);
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    params = fUndoStack.back();
    ApplyToningParams(params);
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(true);
    UpdateControls();
    InvalidateWhole();
}

// ---- Presets ----

std::vector<CStr> PDialog::ReadPresetNames() {
    PPlugin::PresetNames presets = fPlugin.GetToningPresetNames();
    fBuiltInPresetCount = static_cast<std::uint32_t>(std::max(presets.builtInCount, 0));
    return std::move(presets.names);
}

bool PDialog::HasPresetSeparator(std::size_t nameCount) const {
    return fBuiltInPresetCount != 0 && fBuiltInPresetCount < nameCount;
}

std::uint32_t PDialog::GetCustomItem(std::size_t nameCount) const {
    return static_cast<std::uint32_t>(nameCount) + 4 + (HasPresetSeparator(nameCount) ? 1 : 0);
}

void PDialog::FillPresetPopup() {
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    if (!popup) return;
    const std::vector<CStr> names = ReadPresetNames();
    popup->RemoveAllItems(SyncNative::Yes, Repaint::Later);
    popup->AppendItem(CStr{kDefaultPresetText}.Localized());
    popup->AppendSeparator();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (fBuiltInPresetCount != 0 && i == fBuiltInPresetCount) popup->AppendSeparator();
        popup->AppendItem(names[i]);
    }
    popup->AppendSeparator();
    popup->AppendItem(CStr{kCustomPresetText}.Localized());
    popup->EnableItem(popup->CountItems(), false, Repaint::Later);
    popup->SyncSelection(Repaint::Later);
    popup->SetValue(kDefaultPresetItem, Repaint::Now);
    fPresetItem = popup->GetValue();
}

void PDialog::SetupPresetControl() {
    if (!fPresetMenu) fPresetMenu = std::make_unique<PPresetControl>();
    if (auto* flyout = Find<CMenuPopup>(kDialog_PresetControl)) {
        flyout->SetMenu(fPresetMenu.get());
        flyout->SetPlacement({.popupX = 0, .popupY = 1.0, .menuX = 0, .menuY = 0});
        flyout->Enable();
    }
}

void PDialog::SetupResponseMenu() {
    if (!fResponseMenu) {
        fResponseMenu = std::make_unique<PResponseMenu>();
        fResponseMenu->SetItemCheckedAt(kAutoResponsePosition, true);
    }
    if (auto* flyout = Find<CMenuPopup>(kDialog_ResponseCurveFlyoutMenu)) {
        flyout->SetMenu(fResponseMenu.get());
        flyout->SetPlacement({.popupX = 0, .popupY = 1.0, .menuX = 0, .menuY = 0});
        flyout->Enable();
    }
}

void PDialog::SetCustomPreset(bool isCustom) {
    const std::vector<CStr> names = ReadPresetNames();
    fPresetItem = GetCustomItem(names.size());
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    if (isCustom) {
        if (popup) {
            popup->EnableItem(fPresetItem, true, Repaint::Later);
            popup->SetValue(fPresetItem, Repaint::Later);
        }
        if (fPresetMenu) {
            fPresetMenu->SetItemEnabledAt(kDeletePresetPosition, false);
            fPresetMenu->SetItemEnabledAt(kSavePresetPosition, true);
        }
    } else {
        if (popup) popup->EnableItem(fPresetItem, false, Repaint::Later);
        if (fPresetMenu) fPresetMenu->SetItemEnabledAt(kDeletePresetPosition, CanDeletePreset());
    }
    if (fPresetMenu && popup)
        fPresetMenu->SetItemEnabledAt(kSavePresetPosition, popup->GetValue() != kDefaultPresetItem);
}

bool PDialog::CanDeletePreset() const {
    const auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    if (!popup) return false;
    const std::uint32_t item = popup->GetValue();
    if (item == kDefaultPresetItem || item < fBuiltInPresetCount + kFirstPresetItem) return false;
    return item < popup->CountItems();
}

bool PDialog::OnPresetChoice(const CValueMessage& message) {
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    const std::vector<CStr> names = ReadPresetNames();
    const std::uint32_t separator = HasPresetSeparator(names.size()) ? 1 : 0;
    const std::uint32_t item = ItemOf(message);
    PMergeDocument& document = *fPlugin.GetMergeDocument();

    bool changed = false;
    if (item == kDefaultPresetItem) {
        document.ResetToningParams();
        InitSliders();
        SetCustomPreset(false);
        changed = true;
    } else if (item >= kFirstPresetItem && item <= names.size() + separator + 2) {
        std::uint32_t index = item - kFirstPresetItem;
        if (fBuiltInPresetCount != 0 && index > fBuiltInPresetCount) --index;
        if (const ToningParams* params = document.LoadToningPreset(static_cast<int>(index))) {
            ApplyToningParams(*params);
            SetCustomPreset(false);
            changed = true;
        } else if (popup) {
            // The host could not read it: the choice before stays.
            popup->SetValue(fPresetItem, Repaint::Now);
        }
    }
    if (changed) {
        PushUndo();
        if (popup) fPresetItem = popup->GetValue();
        InvalidateWhole();
        if (PPreviewPane* preview = GetPreviewPane()) preview->Render(true);
        UpdateControls();
    }
    return changed;
}

void PDialog::DoPresetCommand(CObjID command) {
    const std::vector<CStr> names = ReadPresetNames();
    PMergeDocument& document = *fPlugin.GetMergeDocument();
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);

    if (command == kCommand_LoadPreset) {
        if (const ToningParams* params = document.LoadToningPreset(Lumetra::ToningSuite::kAskUserForPreset))
            AfterPresetChange(true, params->presetIndex, params);
    } else if (command == kCommand_SavePreset) {
        ToningParams& params = document.GetToningParams();
        params.removesGhosts = IsOn(Find<CCheckButton>(kDialog_DeGhost));
        const bool saved = document.SaveToningPreset();
        AfterPresetChange(saved, document.GetToningParams().presetIndex, nullptr);
    } else if (command == kCommand_DeleteCurrentPreset) {
        const std::uint32_t separator = HasPresetSeparator(names.size()) ? 1 : 0;
        const int index = static_cast<int>(fPresetItem) - static_cast<int>(kFirstPresetItem + separator);
        if (document.DeleteToningPreset(index)) {
            FillPresetPopup();
            SetCustomPreset(true);
        } else if (popup) {
            popup->SetValue(fPresetItem, Repaint::Later);
        }
    }
    if (popup) fPresetItem = popup->GetValue();
    InvalidateWhole();
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(true);
    UpdateControls();
}

void PDialog::AfterPresetChange(bool select, int index, const ToningParams* params) {
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    if (!select) {
        if (popup) popup->SetValue(fPresetItem, Repaint::Later);
        return;
    }
    index += static_cast<int>(fBuiltInPresetCount) + (fBuiltInPresetCount != 0 ? 1 : 0);
    if (params) {
        ApplyToningParams(*params);
        PushUndo();
    }
    FillPresetPopup();
    if (popup) popup->SetValue(static_cast<std::uint32_t>(index) + kFirstPresetItem, Repaint::Now);
    SetCustomPreset(false);
}

// ---- Response curves ----

void PDialog::DoResponseCurveCommand(ResponseCurveCommand command) {
    const FileTypeRecord fileType{kCurveFileText, kCurveFileType, kCurveFileCreator, kCurveFileExtension};
    PMergeDocument& document = *fPlugin.GetMergeDocument();
    const auto showFromFile = [this] {
        if (!fResponseMenu) return;
        fResponseMenu->SetItemCheckedAt(kAutoResponsePosition, false);
        fResponseMenu->SetItemCheckedAt(kFileResponsePosition, true);
    };

    if (command == ResponseCurveCommand::Automatic) {
        // Already automatic: nothing to merge again.
        if (fResponseCurveState == ResponseCurveState::Automatic) return;
        if (fResponseMenu) {
            fResponseMenu->SetItemCheckedAt(kAutoResponsePosition, true);
            fResponseMenu->SetItemCheckedAt(kFileResponsePosition, false);
        }
        document.ReadParameters(Refit::Yes);
        fResponseCurveState = ResponseCurveState::Automatic;
    } else if (command == ResponseCurveCommand::Load) {
        COpenFile dialog{this, kNavigator_NoOptions, kCurveDialogSignature};
        dialog.SetTitle(kLoadCurveTitle);
        dialog.AddFileType(fileType);
        dialog.SetDirectory(fPlugin.GetResponseCurveFolder());
        CFile file;
        if (dialog.Run(file) && document.LoadResponseCurve(file)) {
            fResponseCurveState = ResponseCurveState::Loaded;
            showFromFile();
        }
    } else {
        CSaveFile dialog{this, kNavigator_NoOptions, kCurveDialogSignature};
        dialog.SetTitle(kSaveCurveTitle);
        dialog.AddFileType(fileType);
        dialog.SetDirectory(fPlugin.GetResponseCurveFolder());
        CDirectory folder = fPlugin.GetResponseCurveFolder();
        CStr name = CStr{kSaveCurveName}.Localized();
        if (dialog.Run(fileType, folder, name)) {
            document.SaveResponseCurve(CFile{folder, name, CreateMissing::Yes}, Refit::Yes);
            fResponseCurveState = ResponseCurveState::Saved;
            showFromFile();
        }
    }
    if (PPreviewPane* preview = fPlugin.GetDialogPreviewPane()) preview->Remerge();
}

}  // namespace Project
