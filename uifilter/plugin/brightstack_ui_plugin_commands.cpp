// The plug-in object as a messenger. While the merge dialog runs, the windows that open meanwhile belong to it, its
// loop runs them, and the menu bar's shortcuts act on its preview.
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/menus/plugin_menus.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"
#include "uifilter/preview/preview_pane.h"

#include <optional>
#include <string_view>

namespace Project {

using namespace Orvix;

namespace {

enum class ZoomKey { In, Out, ActualPixels };

/// The zoom that a key asks for with Ctrl: by the key first, then by the character that it types.
std::optional<ZoomKey> FindZoomKey(const CKeyboardMessage& message) {
    // A binding with a single key fills its second slot with KeyCode::None, which the search
    // skips.
    struct Binding {
        ZoomKey zoom;
        KeyCode keys[2];
        std::u32string_view characters;
    };
    // Plus shares its key with the equals sign on a US keyboard and with the semicolon on a
    // Japanese one, so those characters count as zooming in without Shift.
    static constexpr Binding kBindings[] = {
        {ZoomKey::In, {KeyCode::Plus, KeyCode::PadAdd}, U"+=;"},
        {ZoomKey::Out, {KeyCode::Minus, KeyCode::PadSubtract}, U"-"},
        {ZoomKey::ActualPixels, {KeyCode::Digit1, KeyCode::None}, U"1"},
    };
    // A binding is tried whole, keys and then characters, before the next one, and the first match
    // wins.
    for (const Binding& binding : kBindings) {
        for (const KeyCode key : binding.keys) {
            if (key != KeyCode::None && message.MatchesShortcut(key, kModifier_Command)) return binding.zoom;
        }
        for (const char32_t character : binding.characters) {
            if (message.MatchesMnemonic(character, kModifier_Command)) return binding.zoom;
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<IMenuBar> PBrightstackUIPlugin::CreateMenuBar() {
    return std::make_unique<PMenuBar>();
}

HWND PBrightstackUIPlugin::PassUpQuery() const {
    // The dialog's own handle, not its query: before its window exists that would climb back here.
    if (const PDialog* dialog = GetMergeDialog()) {
        // While the dialog is registered but has no window yet, the handle is null and the base
        // class answers instead.
        if (const HWND window = dialog->GetWindowHandle()) return window;
    }
    return PPlugin::PassUpQuery();
}

CExecutable* PBrightstackUIPlugin::GetExecutable() {
    // Unlike PassUpQuery this does not wait for a window: the dialog counts from the moment
    // SetMergeDialog names it.
    if (PDialog* dialog = GetMergeDialog()) return dialog;
    return PPlugin::GetExecutable();
}

bool PBrightstackUIPlugin::DoMenu(const CMenuMessage& message) {
    const PDialog* dialog = GetMergeDialog();
    // Without an active dialog and an activated plug-in the preview's state has no say, and the
    // base class decides about every item.
    if (!dialog || !dialog->IsActive() || !IsActivated()) return PPlugin::DoMenu(message);

    const CObjID id = message.GetId();
    const PPreviewPane* preview = dialog->GetPreviewPane();
    // Zooming stops at the preview's limits: at the effective maximum Zoom In stays off while Zoom
    // Out is still offered. Fit on Screen needs no preview here, because its command goes to the
    // dialog.
    bool enabled = false;
    if (id == kMenu_Apple || id == kMenu_Edit || id == kMenu_View || id == kCommand_About || id == kCommand_FitOnScreen)
        enabled = true;
    else if (id == kCommand_ZoomIn)
        enabled = preview && preview->GetZoom() < preview->GetEffectiveMaximum();
    else if (id == kCommand_ZoomOut)
        enabled = preview && preview->GetZoom() > preview->GetEffectiveMinimum();
    else if (id == kCommand_FitInView || id == kCommand_ActualPixels)
        enabled = preview != nullptr;
    else
        return PPlugin::DoMenu(message);
    // An item that stays disabled is answered too: it is merely not enabled, and true keeps the
    // base class from being asked about it.
    if (enabled) message.SendToMenu(true);
    return true;
}

bool PBrightstackUIPlugin::DoCommand(const CCommandMessage& message) {
    const CObjID id = message.GetId();
    // Null both when no dialog is open and when the dialog has no preview, so one test in each
    // branch covers the two cases. The command then does nothing but still counts as handled.
    PPreviewPane* const preview = GetDialogPreviewPane();
    if (id == kCommand_About) {
        ShowAbout();
    } else if (id == kCommand_ZoomIn) {
        if (preview) preview->ZoomIn(std::nullopt);
    } else if (id == kCommand_ZoomOut) {
        if (preview) preview->ZoomOut(std::nullopt);
    } else if (id == kCommand_FitOnScreen) {
        if (PDialog* dialog = GetMergeDialog()) dialog->FitOnScreen(false);
    } else if (id == kCommand_FitInView) {
        if (preview) preview->ZoomToFit(true);
    } else if (id == kCommand_ActualPixels) {
        if (preview) preview->ZoomToActualPixels();
    } else {
        return PPlugin::DoCommand(message);
    }
    return true;
}

bool PBrightstackUIPlugin::DoKeyboard(const CKeyboardMessage& message) {
    const PDialog* dialog = GetMergeDialog();
    // Stricter than DoMenu: the dialog must also be visible and enabled. Otherwise the keys take
    // the base class's way.
    if (!dialog || !dialog->IsVisible() || !dialog->IsActive() || !dialog->IsEnabled())
        return PPlugin::DoKeyboard(message);

    PPreviewPane* const preview = dialog->GetPreviewPane();
    // Return and Escape leave a field for the preview; they never reach the dialog's buttons from here.
    if (message.IsEnterKey() || message.IsEscapeKey()) {
        // Moves the target only when the preview is engaged and does not have it already. The key
        // is used up in either case.
        if (preview && preview->IsEngaged() && !preview->IsTarget()) preview->BecomeTarget(Force::No);
        return true;
    }
    // Zoom keys act on the preview directly, without DoCommand and without the limits that DoMenu
    // tests. Any other key goes to the base class.
    const std::optional zoom = FindZoomKey(message);
    if (!zoom) return PPlugin::DoKeyboard(message);
    // Without a preview a zoom key has no effect, yet it is still reported as handled.
    if (preview) {
        switch (*zoom) {
            case ZoomKey::In: preview->ZoomIn(std::nullopt); break;
            case ZoomKey::Out: preview->ZoomOut(std::nullopt); break;
            case ZoomKey::ActualPixels: preview->ZoomToActualPixels(); break;
        }
    }
    return true;
}

}  // namespace Project
