#pragma once

#include "panes/menus/menu_item.h"

#include <memory>
#include <vector>

namespace Orvix {

/// Items in a row, which own their items and occupy the native entries of all of them, in order.
class CGroupItem : public CMenuItem {
public:
    explicit CGroupItem(CObjID id) : CMenuItem(id) {}
    /// Detaches the group and deletes the items that are left.
    ~CGroupItem() override;

    /// Makes an item and appends it.
    ///
    ///     menu.Add<CCommandItem>("$$$/Project/Zoom/Fit=Fit on Screen", kCommand_Fit, kItem_Enabled);
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto item = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *item;
        AppendItem(std::move(item));
        return added;
    }

    // Each inserting operation takes the item, becomes its parent and installs its native entries; null is ignored.

    /// At min(index, count).
    virtual void InsertItem(std::size_t index, std::unique_ptr<CMenuItem> item);
    virtual void AppendItem(std::unique_ptr<CMenuItem> item);
    virtual void PrependItem(std::unique_ptr<CMenuItem> item);

    // Each removing operation uninstalls the item and hands it back, or null when there is no such child.

    virtual std::unique_ptr<CMenuItem> RemoveItem(CMenuItem& item);
    virtual std::unique_ptr<CMenuItem> RemoveAt(std::size_t index);
    /// From the last.
    virtual std::vector<std::unique_ptr<CMenuItem>> RemoveAllItems();
    virtual void DeleteItem(CMenuItem& item);
    virtual void DeleteAt(std::size_t index);
    /// From the last.
    virtual void DeleteAllItems();

    /// CountItems for an item that is no child.
    virtual std::size_t IndexOf(const CMenuItem* item) const;
    /// The native entries of the children before it; of all of them for an item that is no child.
    virtual std::uint32_t NativeOffsetOf(const CMenuItem* item) const;
    virtual std::uint32_t NativePositionOf(const CMenuItem* item) const;
    /// Leaves the parent and empties the group; the items are handed back.
    virtual std::vector<std::unique_ptr<CMenuItem>> DetachAndRemoveAll();
    /// Leaves the parent and deletes the items.
    virtual void DisposeItems();

    std::uint32_t CountItems() const override { return static_cast<std::uint32_t>(fItems.size()); }
    std::uint32_t CountNativeEntries() const override;
    CMenuItem& GetChild(std::size_t index) override { return *fItems.at(index); }

    std::uint32_t InsertNative(CMenu& menu, std::uint32_t position) override;
    std::uint32_t RemoveNative(CMenu& menu, std::uint32_t end) override;
    std::uint32_t ResetNative(CMenu& menu, std::uint32_t position) override;
    std::uint32_t UpdateNative(CMessenger& target, CMenu& menu, std::uint32_t position, MenuUpdateCause cause,
                               MenuUpdateDepth depth) override;

    CMenu* FindMenu(CObjID id) override;
    CMenuItem* FindItem(CObjID id) override;
    CMenuItem* SearchPosition(std::uint32_t position, std::uint32_t& counter) override;
    bool HandleKey(const CKeyboardMessage& message) override;

private:
    std::vector<std::unique_ptr<CMenuItem>> fItems;
};

}  // namespace Orvix
