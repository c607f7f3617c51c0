#include "panes/menus/menu_bar.h"

#include "core/errors/system_error.h"
#include "core/messages/messenger.h"
#include "panes/menus/native_menu_entry.h"
#include "windows/window/window.h"

#include <algorithm>

namespace Orvix {
namespace {

UniqueHandle<HMENU, ::DestroyMenu> CreateNativeMenuBar() {
    UniqueHandle<HMENU, ::DestroyMenu> bar{::CreateMenu()};
    ThrowErrorCodeIfFalse(bar != nullptr, ERROR_NOT_ENOUGH_MEMORY);
    return bar;
}

}  // namespace

CMenuBar::CMenuBar() : fNative(CreateNativeMenuBar()) {}

CMenuBar::~CMenuBar() {
    ReleaseWindow();
    DeleteAllMenus();
}

CMessenger* CMenuBar::GetTarget() const {
    if (CMessenger* const target = fTarget.Get()) return target;
    return CurrentTarget();
}

CMessenger* CMenuBar::SetTarget(CMessenger* target) {
    CMessenger* const previous = fTarget.Get();
    fTarget = target;
    return previous;
}

void CMenuBar::RenameMenu(CMenu& menu) {
    if (const std::size_t index = IndexOf(menu); index < fMenus.size()) {
        SetEntryText(fNative.get(), static_cast<std::uint32_t>(index), menu.GetText().ToStdWString());
    }
    Redraw();
}

void CMenuBar::UpdateMenuEnable(CMenu& menu) {
    if (const std::size_t index = IndexOf(menu); index < fMenus.size()) {
        SetEntryStateBits(fNative.get(), static_cast<std::uint32_t>(index), kEntry_Disabled, !menu.IsEnabled());
    }
    Redraw();
}

void CMenuBar::InsertMenu(std::size_t position, std::unique_ptr<CMenu> menu) {
    if (!menu) return;
    position = std::min(position, fMenus.size());
    CMenu& inserted = *menu;
    fMenus.insert(fMenus.begin() + static_cast<std::ptrdiff_t>(position), std::move(menu));
    inserted.SetMenuBar(this);

    std::wstring title = inserted.GetText().ToStdWString();
    MENUITEMINFOW info = MakeEntryInfo(MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE);
    info.fType = MFT_STRING;
    info.fState = inserted.IsEnabled() ? 0 : kEntry_Disabled;
    info.wID = inserted.GetId().GetNumber();
    info.hSubMenu = inserted.GetNativeMenu();
    info.dwTypeData = title.data();
    ::InsertMenuItemW(fNative.get(), static_cast<UINT>(position), TRUE, &info);
    Redraw();
}

void CMenuBar::AppendMenu(std::unique_ptr<CMenu> menu) {
    InsertMenu(fMenus.size(), std::move(menu));
}

void CMenuBar::PrependMenu(std::unique_ptr<CMenu> menu) {
    InsertMenu(0, std::move(menu));
}

std::unique_ptr<CMenu> CMenuBar::RemoveMenu(CMenu& menu) {
    return RemoveMenuAt(IndexOf(menu));
}

std::unique_ptr<CMenu> CMenuBar::RemoveMenuAt(std::size_t index) {
    if (index >= fMenus.size()) return nullptr;
    std::unique_ptr removed = std::move(fMenus[index]);
    fMenus.erase(fMenus.begin() + static_cast<std::ptrdiff_t>(index));
    removed->SetMenuBar(nullptr);
    // Takes the drop-down out of the bar without destroying it: the menu owns its native menu.
    ::RemoveMenu(fNative.get(), static_cast<UINT>(index), MF_BYPOSITION);
    Redraw();
    return removed;
}

std::unique_ptr<CMenu> CMenuBar::RemoveMenuById(CObjID id) {
    const auto found = std::ranges::find_if(fMenus, [&](const auto& menu) { return menu->GetId() == id; });
    if (found == fMenus.end()) return nullptr;
    return RemoveMenuAt(static_cast<std::size_t>(found - fMenus.begin()));
}

std::vector<std::unique_ptr<CMenu>> CMenuBar::RemoveAllMenus() {
    std::vector<std::unique_ptr<CMenu>> removed;
    while (!fMenus.empty())
        removed.push_back(RemoveMenuAt(fMenus.size() - 1));
    std::ranges::reverse(removed);
    return removed;
}

void CMenuBar::DeleteAllMenus() {
    while (!fMenus.empty())
        RemoveMenuAt(fMenus.size() - 1);
}

void CMenuBar::ReleaseWindow() {
    // The window calls SetWindow(nullptr) as it lets go.
    if (CWindow* const window = fWindow) window->RemoveMenuBar();
    fWindow = nullptr;
}

std::vector<std::unique_ptr<CMenu>> CMenuBar::DetachAndRemoveAll() {
    ReleaseWindow();
    return RemoveAllMenus();
}

void CMenuBar::Clear() {
    ReleaseWindow();
    DeleteAllMenus();
}

std::size_t CMenuBar::IndexOf(const CMenu& menu) const {
    const auto found = std::ranges::find(fMenus, &menu, &std::unique_ptr<CMenu>::get);
    return static_cast<std::size_t>(found - fMenus.begin());
}

CMenuItem* CMenuBar::FindItem(CObjID id) const {
    if (!id) return nullptr;
    for (const auto& menu : fMenus) {
        if (CMenuItem* const found = menu->FindItem(id)) return found;
    }
    return nullptr;
}

CMenu* CMenuBar::FindMenu(CObjID id) const {
    if (!id) return nullptr;
    for (const auto& menu : fMenus) {
        if (CMenu* const found = menu->FindMenu(id)) return found;
    }
    return nullptr;
}

void CMenuBar::ResetAll() {
    for (const auto& menu : fMenus)
        menu->Reset();
}

void CMenuBar::UpdateAll(MenuUpdateCause cause, MenuUpdateDepth depth) {
    if (depth == MenuUpdateDepth::Items) {
        if (CMessenger* const target = GetTarget()) target->NotifyUp(nullptr, cause);
    }
    // An answer may change the bar; the loop asks only the menus that are still there.
    for (std::size_t index = 0; index < fMenus.size(); ++index)
        fMenus[index]->Update(cause, depth);
}

bool CMenuBar::HandleKey(const CKeyboardMessage& message) {
    for (std::size_t index = 0; index < fMenus.size(); ++index) {
        if (fMenus[index]->HandleKey(message)) return true;
    }
    return false;
}

void CMenuBar::ChooseItem(WORD nativeId, CModifierKeys modifiers, double time) {
    if (CMenuItem* const item = FindItem(CObjID{nativeId}))
        item->Choose(MenuChoiceRecord{item, modifiers, time, false, false});
}

void CMenuBar::Redraw() {
    if (fWindow) fWindow->RedrawMenuBar();
}

}  // namespace Orvix
