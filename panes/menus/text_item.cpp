/*
 * Keeps a menu item's text, shortcut, enabled state and check mark, and mirrors them into its
 * native entry. A setter changes the item first, touches the native entry only if the value
 * differed, and then marks that part as answered. UpdateNative builds on those marks: it clears
 * them, asks the target by a menu message, and lets ApplyDefaults reset the parts left unmarked.
 * Shortcuts and menu choices both end in Choose, which for a command item sends a command to its
 * target.
 */
#include "panes/menus/text_item.h"

#include "core/messages/keyboard_message.h"
#include "core/messages/messenger.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "panes/menus/menu.h"
#include "panes/menus/native_menu_entry.h"

namespace Orvix {
namespace {

// Options 0x1 to 0x20 are the item's own bits; 0x40 asks for bit 0x400.
constexpr std::uint32_t kOptionsKeptAsTheyAre = 0x3F;

}  // namespace

CTextItem::CTextItem(const CStr& text, CObjID id, MenuItemOptions options) : CTextItem(text, {}, id, options) {}

CTextItem::CTextItem(const CStr& text, const KeyShortcut& key, CObjID id, MenuItemOptions options)
    : CSoloItem(id),
      fFlags(FromOptions(options)),
      fDefaultText(text.Localized()),
      fDisplayText(fDefaultText),
      fKey(key) {}

CTextItem::~CTextItem() {
    DetachForGood();
}

CTextItem::Bits CTextItem::FromOptions(MenuItemOptions options) {
    // Options 0x54 keep 0x14 here, and their 0x40 becomes 0x400 on the next line, giving 0x414.
    // The low six option values must therefore stay equal to the private bits.
    Bits bits{options.GetBits() & kOptionsKeptAsTheyAre};
    bits.Set(kStripMnemonics, options.Has(kItem_StripMnemonics));
    return bits;
}

void CTextItem::SetKey(const KeyShortcut& key, CMenu* menu, std::uint32_t position) {
    if (!(key == fKey)) {
        fKey = key;
        // The entry's text includes the shortcut, so a new key means writing the whole text again.
        if (const std::optional place = FindPlace(menu, position))
            place->menu->SetItemTextAt(place->position, GetNativeText());
    }
    fFlags.Set(kKeySet);
}

void CTextItem::SetDefaultText(const CStr& text) {
    fDefaultText = text.Localized();
}

CStr CTextItem::GetNativeText() const {
    CStr text = fDisplayText;
    // A shortcut that cannot be formatted adds no tab either, leaving the bare text.
    if (CStr shortcut; FormatKeyShortcut(fKey, shortcut)) {
        text.AppendChars(U'\t');
        text.Append(shortcut);
    }
    if (fFlags.Has(kStripMnemonics)) text.StripMnemonics();
    return text;
}

std::uint32_t CTextItem::InsertNative(CMenu& menu, std::uint32_t position) {
    // The native record only points into this string, so it has to live until the insert call
    // returns.
    std::wstring text = GetNativeText().ToStdWString();
    // The item data set below is cast to IDrawnMenuItem before it becomes an integer; whoever
    // reads it back must cast to that same type, because a base class pointer may differ from the
    // item's own address.
    MENUITEMINFOW info = MakeEntryInfo(MIIM_STATE | MIIM_ID | MIIM_TYPE | MIIM_DATA);
    info.fType = MFT_STRING;
    if (IsChecked()) info.fState |= MFS_CHECKED;
    if (!IsEnabled()) info.fState |= kEntry_Disabled;
    info.wID = GetId().GetNumber();
    // An item drawn by its owner is found by this.
    info.dwItemData = reinterpret_cast<ULONG_PTR>(static_cast<IDrawnMenuItem*>(this));
    info.dwTypeData = text.data();
    ::InsertMenuItemW(menu.GetNativeMenu(), position, TRUE, &info);
    // The item takes up one native entry, so the next one goes right after it.
    return position + 1;
}

std::optional<NativePlace> CTextItem::FindPlace(CMenu* menu, std::uint32_t position) const {
    // The position means something only together with a menu; with a null menu it is ignored.
    if (menu) return NativePlace{menu, position};
    return Locate();
}

void CTextItem::SetEnabled(bool enabled, CMenu* menu, std::uint32_t position) {
    if (enabled != IsEnabled()) {
        fFlags.Set(kEnabled, enabled);
        if (const std::optional place = FindPlace(menu, position))
            place->menu->SetItemEnabledAt(place->position, enabled);
    }
    // Set even when nothing changed. If a checked item's default is unchecked and the target
    // answers "checked", only the mark in SetChecked stops ApplyDefaults from clearing it; the
    // same holds here.
    fFlags.Set(kEnableAnswered);
}

void CTextItem::SetChecked(bool checked, CMenu* menu, std::uint32_t position) {
    if (checked != IsChecked()) {
        fFlags.Set(kChecked, checked);
        if (const std::optional place = FindPlace(menu, position))
            place->menu->SetItemCheckedAt(place->position, checked);
    }
    fFlags.Set(kCheckAnswered);
}

void CTextItem::SetText(const CStr& text, CMenu* menu, std::uint32_t position) {
    const CStr localized = text.Localized();
    // Compared after localising, since the shown text is stored localised too.
    if (localized != fDisplayText) {
        fDisplayText = localized;
        if (const std::optional place = FindPlace(menu, position))
            place->menu->SetItemTextAt(place->position, GetNativeText());
    }
    fFlags.Set(kTextAnswered);
}

void CTextItem::ApplyDefaults(CMenu& menu, std::uint32_t position) {
    if (!fFlags.Has(kEnableAnswered)) SetEnabled(GetDefaultEnabled(), &menu, position);
    if (!fFlags.Has(kCheckAnswered)) SetChecked(GetDefaultChecked(), &menu, position);
    if (!fFlags.Has(kTextAnswered)) SetText(fDefaultText, &menu, position);
}

std::uint32_t CTextItem::ResetNative(CMenu& menu, std::uint32_t position) {
    // Unlike ApplyDefaults, this ignores the answered marks and puts all three parts back.
    if (AppliesDefaults()) {
        SetEnabled(GetDefaultEnabled(), &menu, position);
        SetChecked(GetDefaultChecked(), &menu, position);
        SetText(fDefaultText, &menu, position);
    }
    return position + 1;
}

std::uint32_t CTextItem::UpdateNative(CMessenger& target, CMenu& menu, std::uint32_t position, MenuUpdateCause cause,
                                      MenuUpdateDepth depth) {
    if (depth == MenuUpdateDepth::MenusOnly || !WantsMenuMessages()) return position + 1;
    // An update for the keyboard matters only to items that a key can choose, so those without a
    // shortcut are not asked.
    if (cause == MenuUpdateCause::Keyboard && fKey.IsEmpty()) return position + 1;

    // Marks from the previous round, including those ApplyDefaults left by calling the setters,
    // would otherwise pass for answers to this message.
    fFlags.Clear(kEnableAnswered | kCheckAnswered | kTextAnswered);
    target.HandleMenuMessage(CMenuMessage{GetId(), this, &menu, position, cause});
    if (AppliesDefaults()) ApplyDefaults(menu, position);
    return position + 1;
}

bool CTextItem::HandleKey(const CKeyboardMessage& message) {
    if (!IsEnabled() || !fKey.Matches(message, true)) return false;
    // The key counts as handled whatever Choose returns, so a declined command does not pass the
    // key on.
    Choose(MenuChoiceRecord{this, message.GetModifiers(), message.GetTime(), true, message.IsRepeat()});
    return true;
}

void CCommandItem::DrawText(CSystemPort& port, IntPoint point) const {
    // Draws the shown text alone, without the tab and shortcut of the native entry; the point is
    // the left end of the baseline.
    port.DrawTextAtWith(GetText(), point, TheDrawTools()->GetUILargeFont(), kAlign_Left, TextAnchor::Baseline);
}

bool CCommandItem::Choose(const MenuChoiceRecord& /*choice*/) {
    CMessenger* const target = GetTarget();
    return target && target->HandleCommandMessage(CMenuCommand{*this});
}

}  // namespace Orvix
