#include "windows/window/toolbar.h"

#include "core/messages/keyboard_message.h"

namespace Orvix {

CToolbar::CToolbar(CMessenger* owner, CViewBuildContext& context) : CWindow(owner, kWin_Toolbar, context) {}

CToolbar::~CToolbar() {
    Close();
}

bool CToolbar::DoKeyboard(const CKeyboardMessage& message) {
    const WeakRef self{this};
    if (IsUsable() && message.IsEnterKey() && IsTarget()) GiveUpTarget(Force::No);
    return self && CWindow::DoKeyboard(message);
}

}  // namespace Orvix
