#include "windows/mdi/mdi_frame.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/process/process.h"
#include "layout/readers/property_reader.h"
#include "windows/interfaces/window_menu_bar.h"
#include "windows/mdi/mdi_pane.h"

namespace Orvix {
namespace {

constexpr ObjIDReader ReadMDIPaneId{"mdi_id"};

}  // namespace

CMDIFrame::CMDIFrame(CMessenger* owner, CViewBuildContext& context)
    : CWindow(owner, kWin_MDIFrame, context), fMDIPaneId(ReadMDIPaneId(context, kId_MDIFrameMDIPane)) {
    if (CProcess* const process = CurrentProcess()) {
        if (auto* const menuBar = dynamic_cast<IWindowMenuBar*>(process->GetMenuBar())) SetMenuBar(menuBar);
    }
}

CMDIFrame::~CMDIFrame() {
    Close();
}

CMDIFrame* CMDIFrame::FindFrameOf(const CMessenger* owner) {
    if (!owner) return nullptr;
    return dynamic_cast<CMDIFrame*>(FromHandle(owner->PassUpQuery()));
}

CMDIPane* CMDIFrame::GetMDIPane() const {
    if (!fMDIPaneId) return nullptr;
    return dynamic_cast<CMDIPane*>(FindChild(fMDIPaneId));
}

HWND CMDIFrame::GetMDIClient() const {
    const CMDIPane* const pane = GetMDIPane();
    return pane ? pane->GetClientWindow() : nullptr;
}

bool CMDIFrame::DoCommand(const CCommandMessage& message) {
    if (message.GetId() != kId_WindowCloseBox) return CWindow::DoCommand(message);
    if (CProcess* const process = CurrentProcess()) process->RequestStop(true);
    return true;
}

}  // namespace Orvix
