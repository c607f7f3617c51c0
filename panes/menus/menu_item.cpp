#include "panes/menus/menu_item.h"

#include "core/text/str.h"
#include "panes/menus/menu.h"
#include "panes/menus/native_menu_entry.h"

namespace Orvix {

MenuChoiceRecord::MenuChoiceRecord(CMenuItem* item, CModifierKeys modifiers, double time, bool byKey, bool repeat)
    : item(item), owningMenu(item ? item->GetOwningMenu() : nullptr), modifiers(modifiers), time(time) {
    flags.Set(kChoice_ByKey, byKey);
    flags.Set(kChoice_Repeat, repeat);
}

CMenuItem::~CMenuItem() {
    DetachForGood();
}

void CMenuItem::DetachForGood() {
    // The item is going: the ownership that Detach hands back is that of this very object.
    if (fParent) static_cast<void>(Detach().release());
}

std::size_t CMenuItem::GetIndexInParent() const {
    return fParent ? fParent->IndexOf(this) : 0;
}

CMessenger* CMenuItem::GetTarget() const {
    return fParent ? fParent->GetTarget() : nullptr;
}

CMenu* CMenuItem::GetOwningMenu() const {
    return fParent ? fParent->GetOwningMenu() : nullptr;
}

std::uint32_t CMenuItem::GetNativePosition() const {
    return fParent ? fParent->NativePositionOf(this) : 0;
}

std::optional<NativePlace> CMenuItem::Locate() const {
    CMenu* const menu = GetOwningMenu();
    if (!menu) return std::nullopt;
    return NativePlace{menu, GetNativePosition()};
}

CMenuItem& CMenuItem::GetChild(std::size_t /*index*/) {
    return *this;
}

void CMenuItem::Install() {
    if (const std::optional place = Locate()) InsertNative(*place->menu, place->position);
}

void CMenuItem::Uninstall() {
    if (const std::optional place = Locate()) RemoveNative(*place->menu, place->position + CountNativeEntries());
}

std::unique_ptr<CMenuItem> CMenuItem::Detach() {
    CGroupItem* const parent = fParent;
    if (!parent) return nullptr;
    std::unique_ptr removed = parent->RemoveItem(*this);
    fParent = nullptr;
    return removed;
}

CMenuItem* CMenuItem::FindByPosition(std::uint32_t position) {
    std::uint32_t counter = GetNativePosition();
    return SearchPosition(position, counter);
}

CStr CMenuItem::GetText() const {
    return {};
}

void CMenuItem::Reset() {
    if (const std::optional place = Locate()) ResetNative(*place->menu, place->position);
}

void CMenuItem::Update(MenuUpdateCause cause, MenuUpdateDepth depth) {
    CMessenger* const target = GetTarget();
    const std::optional place = Locate();
    if (!place) return;
    if (target) {
        UpdateNative(*target, *place->menu, place->position, cause, depth);
    } else {
        ResetNative(*place->menu, place->position);
    }
}

CSoloItem::~CSoloItem() {
    DetachForGood();
}

std::uint32_t CSoloItem::RemoveNative(CMenu& menu, std::uint32_t end) {
    ::RemoveMenu(menu.GetNativeMenu(), end - 1, MF_BYPOSITION);
    return end - 1;
}

CMenuItem* CSoloItem::SearchPosition(std::uint32_t position, std::uint32_t& counter) {
    return counter++ == position ? this : nullptr;
}

std::uint32_t CSeparatorItem::InsertNative(CMenu& menu, std::uint32_t position) {
    MENUITEMINFOW info = MakeEntryInfo(MIIM_TYPE);
    info.fType = MFT_SEPARATOR;
    ::InsertMenuItemW(menu.GetNativeMenu(), position, TRUE, &info);
    return position + 1;
}

}  // namespace Orvix
