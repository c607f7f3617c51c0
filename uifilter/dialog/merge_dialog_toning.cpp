// The merge dialog's toning: sliders, depth and method, the curve and undo. Every change lands in the document's
// toning record, which the result descriptor carries to the host.
#include "uifilter/dialog/merge_dialog.h"

#include "controls/buttons/check_button.h"
#include "controls/choices/radio_popup.h"
#include "controls/fields/edit_number.h"
#include "controls/sliders/edit_slider.h"
#include "core/base/scope_exit.h"
#include "core/ids/standard_ids.h"
#include "core/messages/value_message.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/curve/gray_ramp.h"
#include "uifilter/dialog/popup_choices.h"
#include "uifilter/histogram/histogram.h"
#include "uifilter/ids/plugin_ids.h"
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

// One row ties a control to the float of the record that it sets. The pointer to member lets one
// loop or lookup serve each slider, so a row here is what storing, showing, resetting and
// comparing work from.
struct ToningSlider {
    const CNamedId& id;
    float ToningParams::*field;
    CommitRule rule;
};

// SameToning compares the record's floats through this table alone. A float that has no row is
// neither shown by ApplyToningParams nor noticed by undo, so a change to it alone would push no
// undo step.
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

/// The two sliders whose value falls as the thumb moves right: the offset is L / 2^value of a track of length L.
void GammaSliderMapper(std::int32_t& offset, CNumber& value, MapDirection direction, const CSliderControl& /*slider*/,
                       std::int32_t span, void* /*context*/) {
    // On a track of 200, offset 50 gives log2(200 / 50) = 2, and value 2 leads back to 200 / 2^2 =
    // 50. The right end gives 0.
    if (direction == MapDirection::OffsetToValue) {
        // The left end would divide by zero, so it stands for infinity. The other direction
        // agrees: 2 to the power of infinity is infinite, and the span divided by that is offset
        // 0.
        value = offset > 0 ? std::log2(static_cast<double>(span) / offset) : std::numeric_limits<double>::infinity();
    } else {
        offset = static_cast<std::int32_t>(std::trunc(span / std::exp2(value)));
    }
}

// The counts are compared as they stand, but the loop runs over a clamped count, so a record that
// claims a negative count or one beyond the arrays is not read out of bounds. Entries past the
// count are leftovers and don't make two curves differ.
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
    // The floats are compared exactly, so the smallest difference in one slider makes a new undo
    // step.
    const auto sameFloats = std::ranges::all_of(
        kToningSliders, [&](const ToningSlider& slider) { return a.*slider.field == b.*slider.field; });
    return a.method == b.method && sameFloats && a.smoothsEdges == b.smoothsEdges && SameCurve(a, b) &&
           a.presetIndex == b.presetIndex && a.removesGhosts == b.removesGhosts;
}

// A control that the layout lacks counts as off.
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
        // A message that the preview doesn't take falls through to the general handling at the
        // end.
        if (preview && preview->SetWhitePointFromMessage(message)) return true;
    } else if (id == kDialog_KRTToning) {
        // There is no return here: the ID matches none of the later cases and no slider row, so
        // the base class sees the message too.
        SetKRTToning(IsOn(Find<CCheckButton>(kDialog_KRTToning)));
    } else if (id == kDialog_DeGhost) {
        auto* box = Find<CCheckButton>(kDialog_DeGhost);
        // A disabled box can't switch ghost removal on: it is put back to off and the message ends
        // here, with the record and the undo stack untouched.
        if (!box || !box->IsEnabled()) {
            if (box) box->TurnOff();
            return true;
        }
        SetDeGhost(box->IsOn());
        // Undo brings ghost removal back with the rest of the settings.
        params.removesGhosts = box->IsOn();
        SetCustomPreset(true);
        // PushUndo copies the document's record, so it has to come after the new value has been
        // stored there.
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
    // A handler that returns false has not dealt with the message, which then goes on to the base
    // class.
    if (id == kDialog_PresetPopup) return OnPresetChoice(message) || CDialog::DoValue(message);
    if (id == kDialog_DepthPopup) return OnDepth(message) || CDialog::DoValue(message);
    if (id == kDialog_ToningMethodPopup) return OnToningMethod(message) || CDialog::DoValue(message);
    if (id == kDialog_ToningLocalAdaptToningCurve) return OnCurveChanged(message) || CDialog::DoValue(message);
    if (id == kDialog_ToningLocalAdaptToneCurveHorzRamp) {
        // Both ramps and the plot flip together, whichever of them are present, so that they keep
        // showing the same direction. Only the display changes: the toning record is not written
        // and no undo step is made.
        if (auto* ramp = Find<CGrayRamp>(kDialog_ToningLocalAdaptToneCurveHorzRamp)) ramp->ToggleReversed();
        if (auto* ramp = Find<CGrayRamp>(kDialog_ToningLocalAdaptToneCurveVertRamp)) ramp->ToggleReversed();
        if (curve) curve->ToggleReversed();
        return true;
    }
    if (id == kDialog_ToningLocalAdaptCurveInput || id == kDialog_ToningLocalAdaptCurveOutput) {
        // A number that is still being typed doesn't move the point. Such messages are still
        // consumed below.
        if (kind == ChangeKind::Stepped || kind == ChangeKind::Committed) {
            auto* field = Find<CEditNumber>(id);
            if (curve && field) {
                if (id == kDialog_ToningLocalAdaptCurveInput) {
                    curve->SetSelectedInputPercent(field->GetValue());
                } else {
                    curve->SetSelectedOutputPercent(field->GetValue());
                }
            }
            // The fields act on the plot alone; this call carries the moved point from the plot
            // into the record.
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
    // The reference goes straight into the document's record, so an assignment to it is already
    // the stored change.
    float& field = fPlugin.GetMergeDocument()->GetToningParams().*slider->field;
    bool changed = false;
    // Under rule A the record follows the thumb at each message, but only the end of a drag or a
    // commit counts as a change, so the preview isn't rendered for the steps between.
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
        // Taking the keys back can make the slider's field commit, which re-enters this method.
        // The flag must be up before that happens, so that the check above swallows the commit;
        // the scope guard lowers it on each way out.
        fRetakingTarget = true;
        const ScopeExit retaken{[this] { fRetakingTarget = false; }};
        ActivateWindow();
        BecomeTarget(Force::Yes);
    }
    // While a rule A drag is under way this is false although the value has been stored, so
    // DoValue also hands the message to the base class.
    return changed;
}

bool PDialog::OnDepth(const CValueMessage& message) {
    const auto* choice = dynamic_cast<const CValMsg<std::uint32_t>*>(&message);
    if (!choice) return false;
    const OutputDepth before = fPlugin.GetOutputDepth();
    // The items count from 1. A number outside the three leaves the depth as it was, and the
    // controls are still updated below.
    switch (choice->GetValue()) {
        case 1: fPlugin.SetOutputDepth(OutputDepth::Bits32); break;
        case 2: fPlugin.SetOutputDepth(OutputDepth::Bits16); break;
        case 3: fPlugin.SetOutputDepth(OutputDepth::Bits8); break;
        default: break;
    }
    const bool was32 = before == OutputDepth::Bits32;
    // Only a move into or out of 32 bits matters to the preview, the preset and the OK label.
    // Going from 16 to 8 compares false with false and skips the block; going from 32 to 16
    // compares true with false and enters it.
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
    const std::uint32_t item = ChosenItem(message);
    // ChosenItem gives 0 for a message that carries no choice, so this check also keeps the index
    // below from wrapping. Item 1 is row 0 of the table.
    if (item < 1 || item > std::size(kMethodItems)) return false;
    const ToningMethod method = kMethodItems[item - 1].second;
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    // Choosing the current method again renders nothing and adds no undo step.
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
    // The controls are set from the record passed in, which is not written here. Undo and
    // InitSliders pass the document's own record.
    for (const ToningSlider& slider : kToningSliders) {
        if (auto* view = Find<CEditSlider>(slider.id)) view->SetValue(params.*slider.field);
    }
    if (auto* box = Find<CCheckButton>(kDialog_ToningLocalAdaptEdgeSmoothness)) box->SetChecked(params.smoothsEdges);
    if (auto* popup = Find<CRadioPopup>(kDialog_ToningMethodPopup)) {
        // A method that the table lacks gives item 0, and the pop-up then keeps its present
        // choice.
        if (const std::uint32_t item = FindPopupItem(kMethodItems, params.method))
            popup->SetValue(item, Repaint::Later);
    }

    if (auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve)) {
        // A record from a preset file may claim any count.
        const auto count = static_cast<std::size_t>(
            std::clamp<std::int32_t>(params.curvePointCount, 0, ToningParams::kMaxCurvePoints));
        std::vector<CurvePoint> points;
        for (std::size_t i = 0; i < count; ++i) {
            // The record holds whole numbers and the plot floats; OnCurveEdited makes the opposite
            // conversion.
            points.push_back({.fInput = static_cast<float>(params.curvePoints[i].input),
                              .fOutput = static_cast<float>(params.curvePoints[i].output),
                              .fFlags = params.isCorner[i] ? CurvePoint::kFlag_Corner : 0});
        }
        curve->SetHistogram(GetHistogram());
        curve->SetPoints(points);
    }

    PMergeDocument& document = *fPlugin.GetMergeDocument();
    // Whether ghost removal is running is read from the document's reference image, not from the
    // record, because the record passed in may already say something else. The returns below make
    // this the last step of the method: anything added after it could be skipped.
    const bool active = document.GetDeGhostImage() != PMergeDocument::kNoGhostReference;
    const bool wanted = params.removesGhosts != 0;
    if (wanted == active) return;
    // Ghost removal is switched on only with at least three sources in use. With two, the box and
    // the document stay as they are; switching it off has no such condition.
    if (wanted && CountUsedSources() < 3) return;
    SetDeGhost(wanted);
    if (auto* box = Find<CCheckButton>(kDialog_DeGhost)) box->SetChecked(wanted);
}

void PDialog::InitSliders() {
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    // The radius is rounded down in the record first, so that the slider, its default and the
    // record agree: 12.7 becomes 12 in all three.
    params.radius = std::floor(params.radius);
    ApplyToningParams(params);
    for (const ToningSlider& slider : kToningSliders) {
        // The defaults are whatever the record holds at this call, so it must hold its starting
        // values by then.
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
    // The fields describe one point. With none or several selected they keep their last contents.
    if (curve && curve->HasSingleSelection()) {
        if (auto* input = Find<CEditNumber>(kDialog_ToningLocalAdaptCurveInput)) {
            double minimum = 0;
            double maximum = 0;
            curve->GetSelectedInputRange(minimum, maximum);
            // The range goes in before the value, so that the value meets the limits of the point
            // now selected and not those of the one before.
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

// Copies the whole plot into the record, then renders and pushes undo. It also runs when only the
// selection has changed; the record then stays equal to the top of the stack and PushUndo adds
// nothing.
void PDialog::OnCurveEdited() {
    auto* curve = Find<CCurvePlot>(kDialog_ToningLocalAdaptToningCurve);
    if (!curve) return;
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    const std::vector<CurvePoint> points = curve->GetPoints();
    // Points beyond the record's arrays are dropped.
    const std::size_t count = std::min(points.size(), ToningParams::kMaxCurvePoints);
    params.curvePointCount = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The fraction is cut off, so 127.8 is stored as 127, while the plot keeps its own value.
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
    // The top of the stack is the present state, and only that entry is compared. Changing a value
    // and changing it back therefore leaves three entries, not one.
    if (fUndoStack.empty() || !SameToning(fUndoStack.back(), params)) fUndoStack.push_back(params);
}

bool PDialog::CanUndo() const {
    // The bottom entry is the starting state, which has nothing before it: two entries mean one
    // step back.
    return fUndoStack.size() > 1;
}

void PDialog::Undo() {
    if (fUndoStack.size() < 2) return;
    // The popped entry is the present state and is dropped for good; the one beneath it is the
    // state to return to. With A, B, C on the stack, C goes and B is restored and stays on top.
    fUndoStack.pop_back();
    SetCustomPreset(true);
    ToningParams& params = fPlugin.GetMergeDocument()->GetToningParams();
    // This overwrites the document's record in full, including what SameToning doesn't compare. It
    // has to come before the controls and the preview are refreshed.
    params = fUndoStack.back();
    ApplyToningParams(params);
    if (PPreviewPane* preview = GetPreviewPane()) preview->Render(true);
    UpdateControls();
    InvalidateWhole();
}

}  // namespace Project
