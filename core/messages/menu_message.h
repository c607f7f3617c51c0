#pragma once

#include "core/messages/message.h"

#include <cstdint>

namespace Orvix {

class CMenu;
class CStr;

/// Why menus are brought up to date: to be seen, or to match a key, for which only items with a shortcut matter.
enum class MenuUpdateCause { Display, Keyboard };

/// What the answer to a menu message may change in an item. With a null menu, the item finds its own place.
class IMenuItem {
public:
    virtual void SetEnabled(bool enabled, CMenu* menu, std::uint32_t position) = 0;
    virtual void SetText(const CStr& text, CMenu* menu, std::uint32_t position) = 0;

protected:
    virtual ~IMenuItem() = default;
};

/// Asks whoever knows the command that its id names whether the item is enabled and how it reads.
class CMenuMessage : public CMessage {
public:
    CMenuMessage(CObjID id, IMenuItem* item, CMenu* menu, std::uint32_t position, MenuUpdateCause cause)
        : CMessage(id), fItem(item), fMenu(menu), fPosition(position), fCause(cause) {}

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CMenuMessage>(*this); }

    IMenuItem* GetItem() const { return fItem; }
    CMenu* GetMenu() const { return fMenu; }
    std::uint32_t GetPosition() const { return fPosition; }
    MenuUpdateCause GetCause() const { return fCause; }

    void SendToMenu(bool enabled) const {
        if (fItem) fItem->SetEnabled(enabled, fMenu, fPosition);
    }
    void SetItemText(const CStr& text) const {
        if (fItem) fItem->SetText(text, fMenu, fPosition);
    }

private:
    IMenuItem* fItem;
    CMenu* fMenu;
    std::uint32_t fPosition;
    MenuUpdateCause fCause;
};

}  // namespace Orvix
