#pragma once

#include "core/messages/menu_message.h"

namespace Orvix {

class CKeyboardMessage;

/// The application's menu bar as its owner, the process, uses it: as the table of keyboard shortcuts.
class IMenuBar {
public:
    virtual ~IMenuBar() = default;

    /// Asks the target chain about every menu and item.
    virtual void UpdateAll(MenuUpdateCause cause) = 0;
    /// True when the key is the shortcut of an enabled item, which has then been chosen.
    virtual bool HandleKey(const CKeyboardMessage& message) = 0;
};

}  // namespace Orvix
