#include "panes/menus/group_item.h"

#include <algorithm>

namespace Orvix {

CGroupItem::~CGroupItem() {
    DetachForGood();
    DeleteAllItems();
}

void CGroupItem::InsertItem(std::size_t index, std::unique_ptr<CMenuItem> item) {
    if (!item) return;
    CMenuItem& inserted = *item;
    fItems.insert(fItems.begin() + static_cast<std::ptrdiff_t>(std::min(index, fItems.size())), std::move(item));
    inserted.SetParent(this);
    inserted.Install();
}

void CGroupItem::AppendItem(std::unique_ptr<CMenuItem> item) {
    InsertItem(fItems.size(), std::move(item));
}

void CGroupItem::PrependItem(std::unique_ptr<CMenuItem> item) {
    InsertItem(0, std::move(item));
}

std::unique_ptr<CMenuItem> CGroupItem::RemoveItem(CMenuItem& item) {
    return RemoveAt(IndexOf(&item));
}

std::unique_ptr<CMenuItem> CGroupItem::RemoveAt(std::size_t index) {
    if (index >= fItems.size()) return nullptr;
    CMenuItem& item = *fItems[index];
    item.Uninstall();
    item.SetParent(nullptr);
    std::unique_ptr removed = std::move(fItems[index]);
    fItems.erase(fItems.begin() + static_cast<std::ptrdiff_t>(index));
    return removed;
}

std::vector<std::unique_ptr<CMenuItem>> CGroupItem::RemoveAllItems() {
    std::vector<std::unique_ptr<CMenuItem>> removed;
    while (!fItems.empty())
        removed.push_back(RemoveAt(fItems.size() - 1));
    std::ranges::reverse(removed);
    return removed;
}

void CGroupItem::DeleteItem(CMenuItem& item) {
    RemoveItem(item);
}

void CGroupItem::DeleteAt(std::size_t index) {
    RemoveAt(index);
}

void CGroupItem::DeleteAllItems() {
    while (!fItems.empty())
        DeleteAt(fItems.size() - 1);
}

std::size_t CGroupItem::IndexOf(const CMenuItem* item) const {
    const auto found = std::ranges::find(fItems, item, &std::unique_ptr<CMenuItem>::get);
    return static_cast<std::size_t>(found - fItems.begin());
}

std::uint32_t CGroupItem::NativeOffsetOf(const CMenuItem* item) const {
    std::uint32_t offset = 0;
    for (const auto& child : fItems) {
        if (child.get() == item) break;
        offset += child->CountNativeEntries();
    }
    return offset;
}

std::uint32_t CGroupItem::NativePositionOf(const CMenuItem* item) const {
    return NativeOffsetOf(item) + GetNativePosition();
}

std::vector<std::unique_ptr<CMenuItem>> CGroupItem::DetachAndRemoveAll() {
    DetachForGood();
    return RemoveAllItems();
}

void CGroupItem::DisposeItems() {
    DetachForGood();
    DeleteAllItems();
}

std::uint32_t CGroupItem::CountNativeEntries() const {
    std::uint32_t count = 0;
    for (const auto& child : fItems)
        count += child->CountNativeEntries();
    return count;
}

std::uint32_t CGroupItem::InsertNative(CMenu& menu, std::uint32_t position) {
    for (const auto& child : fItems)
        position = child->InsertNative(menu, position);
    return position;
}

std::uint32_t CGroupItem::RemoveNative(CMenu& menu, std::uint32_t end) {
    for (auto child = fItems.rbegin(); child != fItems.rend(); ++child)
        end = (*child)->RemoveNative(menu, end);
    return end;
}

std::uint32_t CGroupItem::ResetNative(CMenu& menu, std::uint32_t position) {
    for (const auto& child : fItems)
        position = child->ResetNative(menu, position);
    return position;
}

std::uint32_t CGroupItem::UpdateNative(CMessenger& target, CMenu& menu, std::uint32_t position, MenuUpdateCause cause,
                                       MenuUpdateDepth depth) {
    if (depth == MenuUpdateDepth::MenusOnly) return position + CountNativeEntries();
    // An answer may remove items; the loop asks only those that are still there.
    for (std::size_t index = 0; index < fItems.size(); ++index)
        position = fItems[index]->UpdateNative(target, menu, position, cause, depth);
    return position;
}

CMenu* CGroupItem::FindMenu(CObjID id) {
    for (const auto& child : fItems) {
        if (CMenu* const found = child->FindMenu(id)) return found;
    }
    return nullptr;
}

CMenuItem* CGroupItem::FindItem(CObjID id) {
    if (CMenuItem* const self = CMenuItem::FindItem(id)) return self;
    for (const auto& child : fItems) {
        if (CMenuItem* const found = child->FindItem(id)) return found;
    }
    return nullptr;
}

CMenuItem* CGroupItem::SearchPosition(std::uint32_t position, std::uint32_t& counter) {
    for (const auto& child : fItems) {
        if (CMenuItem* const found = child->SearchPosition(position, counter)) return found;
    }
    return nullptr;
}

bool CGroupItem::HandleKey(const CKeyboardMessage& message) {
    for (std::size_t index = 0; index < fItems.size(); ++index) {
        if (fItems[index]->HandleKey(message)) return true;
    }
    return false;
}

}  // namespace Orvix
