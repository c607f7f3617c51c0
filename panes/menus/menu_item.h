#pragma once

#include "core/base/flags.h"
#include "core/geometry/rect.h"
#include "core/ids/object_id.h"
#include "core/input/modifier_keys.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"
#include "windows/interfaces/window_menu_bar.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Orvix {

class CGroupItem;
class CKeyboardMessage;
class CMenu;
class CMenuItem;
class CMessenger;
class CStr;
class CSystemPort;

/// How far an update of the menus goes.
enum class MenuUpdateDepth {
    /// Every menu and every item.
    Items,
    /// The menus ask about themselves, not about their items.
    MenusOnly,
};

using MenuChoiceFlags = Flags<struct MenuChoiceFlagsTag>;
/// Chosen by the item's key shortcut.
inline constexpr MenuChoiceFlags kChoice_ByKey{0x1};
/// The key was being held, and this is a repeat of it.
inline constexpr MenuChoiceFlags kChoice_Repeat{0x2};

/// What the user chose, and how: handed to CMenuItem::Choose by whoever carries out the choice.
struct MenuChoiceRecord {
    MenuChoiceRecord(CMenuItem* item, CModifierKeys modifiers, double time, bool byKey, bool repeat);

    CMenuItem* item;
    /// Null when the item is.
    CMenu* owningMenu;
    CModifierKeys modifiers;
    /// Seconds of the tick count.
    double time;
    MenuChoiceFlags flags;
};

/// Where an item's native entries lie: in the native menu of its owning menu, from a position on.
struct NativePlace {
    CMenu* menu;
    std::uint32_t position;
};

/// One node of a menu's tree of items, over the native entries that it occupies. The base has no entries and
/// answers nothing; an item's id is its command id, the native entry's identifier and the id of what it sends.
/// A group owns its items; an item without a parent is owned by whoever made it.
class CMenuItem : public IMenuItem, public IDrawnMenuItem {
public:
    explicit CMenuItem(CObjID id) : fId(id) {}
    CMenuItem(const CMenuItem&) = delete;
    CMenuItem& operator=(const CMenuItem&) = delete;
    /// Detaches the item from its parent.
    ~CMenuItem() override;

    CObjID GetId() const { return fId; }
    CGroupItem* GetParent() const { return fParent; }
    virtual void SetParent(CGroupItem* parent) { fParent = parent; }
    /// 0 without a parent.
    virtual std::size_t GetIndexInParent() const;
    /// Who is asked about the item and receives its command; the question climbs to the menu. Null when detached.
    virtual CMessenger* GetTarget() const;
    virtual CMenu* GetOwningMenu() const;
    /// In the owning menu's native menu.
    virtual std::uint32_t GetNativePosition() const;
    /// None when the item lies in no menu.
    std::optional<NativePlace> Locate() const;

    virtual std::uint32_t CountItems() const { return 0; }
    virtual std::uint32_t CountNativeEntries() const { return 0; }
    /// A solo item answers itself; the index must be below CountItems.
    virtual CMenuItem& GetChild(std::size_t index);

    // Native entries. Each answers the position after the entries it dealt with, or, removing, where they began.

    /// Inserts the native entries where the item lies.
    void Install();
    virtual std::uint32_t InsertNative(CMenu& /*menu*/, std::uint32_t position) { return position; }
    void Uninstall();
    virtual std::uint32_t RemoveNative(CMenu& /*menu*/, std::uint32_t end) { return end; }
    /// Leaves the parent, which gives up its ownership: the caller has the item.
    virtual std::unique_ptr<CMenuItem> Detach();

    // Searches. The null id finds nothing.

    virtual CMenu* FindMenu(CObjID /*id*/) { return nullptr; }
    virtual CMenuItem* FindItem(CObjID id) { return id && id == fId ? this : nullptr; }
    /// The solo item at a native position of the owning menu, counting from this item's own.
    CMenuItem* FindByPosition(std::uint32_t position);
    virtual CMenuItem* SearchPosition(std::uint32_t /*position*/, std::uint32_t& /*counter*/) { return nullptr; }

    // State. With a null menu the item finds its own place.

    virtual bool IsEnabled() const { return true; }
    void SetEnabled(bool /*enabled*/, CMenu* /*menu*/, std::uint32_t /*position*/) override {}
    virtual bool IsChecked() const { return false; }
    virtual void SetChecked(bool /*checked*/, CMenu* /*menu*/, std::uint32_t /*position*/) {}
    virtual CStr GetText() const;
    void SetText(const CStr& /*text*/, CMenu* /*menu*/, std::uint32_t /*position*/) override {}
    virtual CObjID GetCommandId() const { return {}; }

    // Updating: the defaults, or what the target chain answers.

    void Reset();
    virtual std::uint32_t ResetNative(CMenu& /*menu*/, std::uint32_t position) { return position; }
    /// Asks the target, if there is one, else applies the defaults.
    virtual void Update(MenuUpdateCause cause, MenuUpdateDepth depth);
    virtual std::uint32_t UpdateNative(CMessenger& /*target*/, CMenu& /*menu*/, std::uint32_t position,
                                       MenuUpdateCause /*cause*/, MenuUpdateDepth /*depth*/) {
        return position;
    }

    /// True when the item took the key as its shortcut.
    virtual bool HandleKey(const CKeyboardMessage& /*message*/) { return false; }
    /// True when the choice was taken.
    virtual bool Choose(const MenuChoiceRecord& /*choice*/) { return false; }

    // An item drawn by its owner measures and draws itself here; the others never are asked.
    IntPoint MeasureItem(CSystemPort& /*port*/, IntPoint usualSize) override { return usualSize; }
    void DrawItem(CSystemPort& /*port*/, const IntRect& /*rect*/) override {}

protected:
    /// What a derived destructor calls while its own native entries can still be found.
    void DetachForGood();

private:
    CGroupItem* fParent = nullptr;
    CObjID fId;
};

/// An item of one native entry.
class CSoloItem : public CMenuItem {
public:
    using CMenuItem::CMenuItem;
    ~CSoloItem() override;

    std::uint32_t CountItems() const override { return 1; }
    std::uint32_t CountNativeEntries() const override { return 1; }
    CMenuItem& GetChild(std::size_t /*index*/) override { return *this; }
    std::uint32_t RemoveNative(CMenu& menu, std::uint32_t end) override;
    CMenuItem* SearchPosition(std::uint32_t position, std::uint32_t& counter) override;
    std::uint32_t ResetNative(CMenu& /*menu*/, std::uint32_t position) override { return position + 1; }
    std::uint32_t UpdateNative(CMessenger& /*target*/, CMenu& /*menu*/, std::uint32_t position,
                               MenuUpdateCause /*cause*/, MenuUpdateDepth /*depth*/) override {
        return position + 1;
    }
};

/// The line between groups of items: never enabled, never chosen, and of the null id.
class CSeparatorItem : public CSoloItem {
public:
    CSeparatorItem() : CSoloItem(CObjID{}) {}

    std::uint32_t InsertNative(CMenu& menu, std::uint32_t position) override;
    bool IsEnabled() const override { return false; }
};

/// The command of a chosen item: a command message with the item's id, which also names the item.
class CMenuCommand : public CCommandMessage {
public:
    explicit CMenuCommand(CMenuItem& item) : CCommandMessage(item.GetId()), fItem(&item) {}

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CMenuCommand>(*this); }

    CMenuItem* GetItem() const { return fItem; }

private:
    CMenuItem* fItem;
};

}  // namespace Orvix
