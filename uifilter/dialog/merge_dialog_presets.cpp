// The merge dialog's presets, which the host keeps, and its response curves, which the user keeps in files.
#include "uifilter/dialog/merge_dialog.h"

#include "controls/buttons/check_button.h"
#include "controls/choices/radio_popup.h"
#include "core/files/file.h"
#include "core/messages/value_message.h"
#include "panes/files/file_type_record.h"
#include "panes/files/open_file.h"
#include "panes/files/save_file.h"
#include "panes/menus/menu_popup.h"
#include "uifilter/dialog/popup_choices.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/menus/plugin_menus.h"

#include <algorithm>

namespace Project {

using namespace Orvix;
using Lumetra::ToningParams;

namespace {

// Maps the preset pop-up's items to the host's preset list, and runs the commands that load, save
// and delete presets or change the camera response curve. The pop-up holds Default, a separator,
// the built-in presets, the user presets behind a separator of their own if both kinds exist, a
// separator and Custom; the item arithmetic depends on that order. ReadPresetNames refreshes the
// built-in count and so has to run before that arithmetic. fPresetItem remembers the choice to
// return to when a preset cannot be loaded, saved or deleted. Preset changes render the preview
// again, while curve commands merge it again.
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
// Menu positions count from 0, whereas the pop-up items above count from 1.
constexpr std::uint32_t kFileResponsePosition = 1;

constexpr char kCurveFileText[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/CurveFileDesc=Camera Response Curve (.rcv)";
constexpr char kLoadCurveTitle[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/LoadResponCurveDlg=Load Response Curve";
constexpr char kSaveCurveTitle[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/SaveResponCurveDlg=Save Response Curve";
constexpr char kSaveCurveName[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/SaveCurveDeflt=Untitled.rcv";
constexpr FourCharCode kCurveFileType = 'hRCV';
constexpr FourCharCode kCurveFileCreator = 'QZ7K';
constexpr FourCharCode kCurveFileExtension = 'rcv ';
constexpr FourCharCode kCurveDialogSignature = 'QH20';

}  // namespace

// ---- Presets ----

std::vector<CStr> PDialog::ReadPresetNames() {
    PPlugin::PresetNames presets = fPlugin.GetToningPresetNames();
    // A negative count is taken as none, since the cast to unsigned would otherwise turn it into a
    // huge number.
    fBuiltInPresetCount = static_cast<std::uint32_t>(std::max(presets.builtInCount, 0));
    // A member of a local object is not moved by itself on return; without std::move the vector
    // would be copied.
    return std::move(presets.names);
}

bool PDialog::HasPresetSeparator(std::size_t nameCount) const {
    // The extra separator stands only between two groups that both have presets: 2 built-in of 5
    // gives one, while 0 of 5 or 5 of 5 gives none.
    return fBuiltInPresetCount != 0 && fBuiltInPresetCount < nameCount;
}

std::uint32_t PDialog::GetCustomItem(std::size_t nameCount) const {
    // The 4 covers Default, the separator after it, the separator before Custom, and Custom
    // itself. With 5 names, 2 of them built in, the answer is 5 + 4 + 1 = 10, the pop-up's last
    // item.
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
        // Agrees with HasPresetSeparator, since i reaches the built-in count only when a user
        // preset follows. If the two drift apart, the items after this point are off by one.
        if (fBuiltInPresetCount != 0 && i == fBuiltInPresetCount) popup->AppendSeparator();
        popup->AppendItem(names[i]);
    }
    popup->AppendSeparator();
    popup->AppendItem(CStr{kCustomPresetText}.Localized());
    // Custom is the last item and starts disabled; SetCustomPreset(true) enables it.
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
        // Checked only when the menu is first made. DoResponseCurveCommand moves the mark later,
        // and another call of this method must not undo that.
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
    // Set to Custom's item in both cases; OnPresetChoice and DoPresetCommand read the pop-up's
    // value back into it before they finish.
    fPresetItem = GetCustomItem(names.size());
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    if (isCustom) {
        if (popup) {
            popup->EnableItem(fPresetItem, true, Repaint::Later);
            popup->SetValue(fPresetItem, Repaint::Later);
        }
        if (fPresetMenu) {
            // Custom settings are not a stored preset, so there is nothing to delete, but they can
            // be saved.
            fPresetMenu->SetItemEnabledAt(kDeletePresetPosition, false);
            fPresetMenu->SetItemEnabledAt(kSavePresetPosition, true);
        }
    } else {
        if (popup) popup->EnableItem(fPresetItem, false, Repaint::Later);
        if (fPresetMenu) fPresetMenu->SetItemEnabledAt(kDeletePresetPosition, CanDeletePreset());
    }
    // Judged by the item on show now, which the branch above may have changed: saving is offered
    // for everything but Default.
    if (fPresetMenu && popup)
        fPresetMenu->SetItemEnabledAt(kSavePresetPosition, popup->GetValue() != kDefaultPresetItem);
}

bool PDialog::CanDeletePreset() const {
    const auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    if (!popup) return false;
    const std::uint32_t item = popup->GetValue();
    // With 2 built-in presets, items 3 and 4 are below 2 + 3 and are refused, while the first user
    // preset is item 6, behind the separator at 5. The comparison after this rules out Custom, the
    // last item.
    if (item == kDefaultPresetItem || item < fBuiltInPresetCount + kFirstPresetItem) return false;
    return item < popup->CountItems();
}

bool PDialog::OnPresetChoice(const CValueMessage& message) {
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);
    const std::vector<CStr> names = ReadPresetNames();
    const std::uint32_t separator = HasPresetSeparator(names.size()) ? 1 : 0;
    const std::uint32_t item = ChosenItem(message);
    PMergeDocument& document = *fPlugin.GetMergeDocument();

    bool changed = false;
    if (item == kDefaultPresetItem) {
        document.ResetToningParams();
        InitSliders();
        SetCustomPreset(false);
        changed = true;
    } else if (item >= kFirstPresetItem && item <= names.size() + separator + 2) {
        // Turns the item into an index over all presets. With 2 built-in ones, item 4 gives 1 and
        // stays; item 6 gives 3, which lies past the separator, so it is lowered to 2, the first
        // user preset.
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
    // Read for each command, even where the names go unused, because AfterPresetChange counts with
    // the built-in count that this refreshes.
    const std::vector<CStr> names = ReadPresetNames();
    PMergeDocument& document = *fPlugin.GetMergeDocument();
    auto* popup = Find<CRadioPopup>(kDialog_PresetPopup);

    if (command == kCommand_LoadPreset) {
        if (const ToningParams* params = document.LoadToningPreset(Lumetra::ToningSuite::kAskUserForPreset))
            AfterPresetChange(true, params->presetIndex, params);
    } else if (command == kCommand_SavePreset) {
        ToningParams& params = document.GetToningParams();
        const auto* deGhost = Find<CCheckButton>(kDialog_DeGhost);
        // The check box holds the ghost removal choice, so it is copied into the record before the
        // record is saved; a missing box counts as off.
        params.removesGhosts = deGhost && deGhost->IsOn();
        const bool saved = document.SaveToningPreset();
        AfterPresetChange(saved, document.GetToningParams().presetIndex, nullptr);
    } else if (command == kCommand_DeleteCurrentPreset) {
        const std::uint32_t separator = HasPresetSeparator(names.size()) ? 1 : 0;
        // With 2 of 5 presets built in, item 6 gives 6 - (3 + 1) = 2, an index over all presets as
        // in OnPresetChoice.
        const int index = static_cast<int>(fPresetItem) - static_cast<int>(kFirstPresetItem + separator);
        if (document.DeleteToningPreset(index)) {
            FillPresetPopup();
            // The deleted preset's settings are still in force without a name, so the pop-up,
            // which the refill put on Default, is moved to Custom.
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
        // After a save that did not happen, the pop-up goes back to the remembered choice.
        if (popup) popup->SetValue(fPresetItem, Repaint::Later);
        return;
    }
    // User preset 0 with 2 built-in ones becomes 0 + 2 + 1 = 3, which becomes item 6 below. With
    // built-in presets the separator can be counted without asking HasPresetSeparator, as a user
    // preset is known to follow them.
    index += static_cast<int>(fBuiltInPresetCount) + (fBuiltInPresetCount != 0 ? 1 : 0);
    if (params) {
        ApplyToningParams(*params);
        PushUndo();
    }
    // The refill selects Default, so the preset's item is chosen after it. SetCustomPreset comes
    // last, because it enables the menu's items by the choice on show.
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
        // The state and the check marks change only if a file was chosen and the document could
        // load it; otherwise the former source stays marked.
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
            // A saved curve counts as coming from a file, so a later choice of Automatic gets past
            // the early return above.
            fResponseCurveState = ResponseCurveState::Saved;
            showFromFile();
        }
    }
    if (PPreviewPane* preview = fPlugin.GetDialogPreviewPane()) preview->Remerge();
}

}  // namespace Project
