#include "windows/window/dialog.h"

#include "core/ids/standard_ids.h"
#include "core/messages/menu_message.h"

namespace Orvix {

CDialog::CDialog(CMessenger* owner, WindowFeatures features, const WindowPlacement& placement, CObjID id)
    : CWindow(owner, kWin_Dialog, features, placement, id) {}

CDialog::CDialog(CMessenger* owner, CViewBuildContext& context) : CWindow(owner, kWin_Dialog, context) {}

bool CDialog::DoMenu(const CMenuMessage& message) {
    if (message.GetId() != kMenu_Apple) return false;
    message.SendToMenu(true);
    return true;
}

}  // namespace Orvix
