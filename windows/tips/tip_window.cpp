#include "windows/tips/tip_window.h"

#include "core/geometry/native_geometry.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"

#include <commctrl.h>

namespace Orvix {
namespace {

constexpr LPARAM kMaxTipWidth = 300;

HWND CreateTipControl() {
    const CActivationScope ownManifest;
    return ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr, GetHostModuleHandle(), nullptr);
}

bool BelongsToThisProcess(HWND window) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    return processId == ::GetCurrentProcessId();
}

}  // namespace

CTipWindow::CTipWindow(const Tool& tool, std::wstring text, TipDelay delay)
    : fText(std::move(text)), fHandle(CreateTipControl()) {
    if (!fHandle) return;
    ::SetWindowPos(fHandle.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    Send(TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    AddTool(tool);
    if (delay == TipDelay::None) Send(TTM_SETDELAYTIME, TTDT_INITIAL, 0);
}

CTipWindow::~CTipWindow() {
    Send(TTM_POP);
}

void CTipWindow::RelayEvent(MSG message) const {
    if (message.message == WM_MOUSEMOVE && BelongsToThisProcess(message.hwnd)) {
        Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
    }
}

void CTipWindow::Answer(NMTTDISPINFOW& request, std::wstring text) {
    fText = std::move(text);
    request.lpszText = fText.data();
    request.uFlags |= TTF_DI_SETITEM;
}

void CTipWindow::AddTool(const Tool& tool) {
    const bool isControl = tool.carrier != tool.window;
    TTTOOLINFOW info{};
    // The size that both versions of the common controls accept.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = isControl ? TTF_TRANSPARENT | TTF_IDISHWND : TTF_TRANSPARENT;
    info.hwnd = tool.window;
    info.uId = isControl ? reinterpret_cast<UINT_PTR>(tool.carrier) : tool.id;
    info.rect = ToNative(tool.area);
    info.lpszText = fText.empty() ? LPSTR_TEXTCALLBACKW : fText.data();
    Send(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CTipWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (fHandle) ::SendMessageW(fHandle.get(), message, wParam, lParam);
}

}  // namespace Orvix
