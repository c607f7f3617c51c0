// What the system sends to a window on behalf of its menus, tips and native controls.
#include "core/geometry/native_geometry.h"
#include "drawing/ports/desktop_port.h"
#include "drawing/ports/wrapper_port.h"
#include "windows/desktop/desktop.h"
#include "windows/interfaces/native_control.h"
#include "windows/interfaces/window_menu_bar.h"
#include "windows/tips/tip.h"
#include "windows/window/message_dispatch.h"

#include <commctrl.h>

namespace Orvix {
namespace {

constexpr int kUsualMenuItemWidth = 200;

bool MeasureMenuItem(MEASUREITEMSTRUCT& request) {
    auto* const item = reinterpret_cast<IDrawnMenuItem*>(request.itemData);
    if (!item) return false;
    CDesktopPort port{TheDesktop().GetBoundsRegion()};
    const IntPoint size = item->MeasureItem(port, {kUsualMenuItemWidth, ::GetSystemMetrics(SM_CYMENU)});
    request.itemWidth = static_cast<UINT>(size.x);
    request.itemHeight = static_cast<UINT>(size.y);
    return true;
}

bool DrawMenuItem(const DRAWITEMSTRUCT& request) {
    auto* const item = reinterpret_cast<IDrawnMenuItem*>(request.itemData);
    if (!item) return false;
    CWrapperPort port{request.hDC};
    item->DrawItem(port, FromNative(request.rcItem));
    return true;
}

}  // namespace

LRESULT CMessageDispatch::OnCommand() {
    if (const HWND sender = fMessage.GetOtherWindow()) {
        INativeControl* const control = fWindow->FindNativeControl(sender);
        return control && control->OnNotifyCode(HIWORD(fMessage.fWParam)) ? 0 : DefaultProc();
    }
    if (!fWindow->fMenuBar) return DefaultProc();
    const CEventInfo event = MakeEvent({});
    fWindow->fMenuBar->ChooseItem(LOWORD(fMessage.fWParam), event.fModifiers, event.fTime);
    return 0;
}

LRESULT CMessageDispatch::OnInitMenu() {
    fWindow->NotifyMenuBar();
    return 0;
}

LRESULT CMessageDispatch::OnMeasureItem() {
    auto& request = fMessage.GetRecord<MEASUREITEMSTRUCT>();
    return request.CtlType == ODT_MENU ? MeasureMenuItem(request) : DefaultProc();
}

LRESULT CMessageDispatch::OnDrawItem() {
    const auto& request = fMessage.GetRecord<DRAWITEMSTRUCT>();
    if (request.CtlType == ODT_MENU) return DrawMenuItem(request);
    INativeControl* const control = fWindow->FindNativeControl(request.hwndItem);
    return request.CtlType == ODT_COMBOBOX && control && control->DrawItem(request) ? TRUE : DefaultProc();
}

LRESULT CMessageDispatch::OnScroll() {
    INativeControl* const control = fWindow->FindNativeControl(fMessage.GetOtherWindow());
    return control && control->OnScrollNotify(LOWORD(fMessage.fWParam), HIWORD(fMessage.fWParam)) ? 0 : DefaultProc();
}

LRESULT CMessageDispatch::OnControlColor() {
    INativeControl* const control = fWindow->FindNativeControl(fMessage.GetOtherWindow());
    const HBRUSH brush = control ? control->GetControlColor(fMessage) : nullptr;
    return brush ? reinterpret_cast<LRESULT>(brush) : DefaultProc();
}

LRESULT CMessageDispatch::OnNativeNotify() {
    if (fMessage.GetRecord<NMHDR>().code != TTN_GETDISPINFOW) return DefaultProc();
    CTip::OnTextRequest(fMessage.GetRecord<NMTTDISPINFOW>());
    return 0;
}

LRESULT CMessageDispatch::OnNotifyFormat() {
    return fMessage.fLParam == NF_QUERY ? NFR_UNICODE : DefaultProc();
}

}  // namespace Orvix
