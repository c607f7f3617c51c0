#include "windows/mdi/document_window.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"
#include "windows/mdi/mdi_frame.h"

namespace Orvix {
namespace {

WindowKind KindFor(const CMessenger* owner) {
    return CMDIFrame::FindFrameOf(owner) ? kWin_MDIDocument : kWin_Document;
}

}  // namespace

CDocumentWindow::CDocumentWindow(CMessenger* owner, CViewBuildContext& context)
    : CWindow(owner, KindFor(owner), context) {}

CDocumentWindow::~CDocumentWindow() {
    Close();
}

bool CDocumentWindow::DoMenu(const CMenuMessage& message) {
    if (message.GetId() != kCommand_Close) return CWindow::DoMenu(message);
    message.SendToMenu(true);
    return true;
}

bool CDocumentWindow::DoCommand(const CCommandMessage& message) {
    const CObjID id = message.GetId();
    if (id != kId_WindowCloseBox && id != kCommand_Close) return CWindow::DoCommand(message);
    SetStopRequest(true);
    return true;
}

}  // namespace Orvix
