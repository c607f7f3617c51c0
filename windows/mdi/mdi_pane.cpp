#include "windows/mdi/mdi_pane.h"

#include "core/base/four_char_code.h"
#include "core/errors/guard.h"
#include "core/errors/system_error.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

/// The client window's id, by which its procedure knows it.
constexpr FourCharCode kClientId = 'Omdi';
constexpr DWORD kClientStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

CMDIPane::CMDIPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kView_InvalidOnActivate}),
            ReadViewBinding(context, kBind_Fixed, {.forced = kBind_PortCoordinates}), ReadViewId(context, {})) {
    CreateClient();
}

CMDIPane::~CMDIPane() {
    DestroyClient();
}

// ---- The client's life ----

void CMDIPane::CreateClient() {
    CWindow* const window = GetWindow();
    const HWND parent = window ? window->GetWindowHandle() : nullptr;
    if (!parent) return;

    const IntRect rect = LocalToWindowRect(GetContentFrame());
    CLIENTCREATESTRUCT creation{.hWindowMenu = nullptr, .idFirstChild = 0};
    HWND client = nullptr;
    {
        const CActivationScope activation;
        client = ::CreateWindowExW(0, L"MDICLIENT", nullptr, kClientStyle, rect.left, rect.top, rect.GetWidth(),
                                   rect.GetHeight(), parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kClientId)),
                                   GetHostModuleHandle(), &creation);
    }
    ThrowLastErrorIfNull(client);

    fClient = client;
    ::SetWindowLongPtrW(client, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    fPreviousProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CMDIPane::ClientProc)));
    window->AddMDIPane(*this);
    fRegisteredWith = window;
    ::ShowWindow(client, IsVisible() ? SW_SHOW : SW_HIDE);
    ::EnableWindow(client, IsEnabled());
}

void CMDIPane::DestroyClient() noexcept {
    if (CWindow* const window = fRegisteredWith.Get()) window->RemoveMDIPane(*this);
    fRegisteredWith = {};
    const HWND client = std::exchange(fClient, nullptr);
    if (!client) return;
    ::SetWindowLongPtrW(client, GWLP_USERDATA, 0);
    if (fPreviousProc) ::SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fPreviousProc));
    fPreviousProc = nullptr;
    ::DestroyWindow(client);
}

CMDIPane* CMDIPane::PaneOfClient(HWND window) {
    if (::GetWindowLongPtrW(window, GWLP_ID) != static_cast<LONG_PTR>(kClientId)) return nullptr;
    return reinterpret_cast<CMDIPane*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK CMDIPane::ClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CMDIPane* const pane = PaneOfClient(window);
    if (!pane) return 0;
    return RunGuarded(LRESULT{0}, [&] { return pane->DispatchClientMessage({message, wParam, lParam}); });
}

// ---- The client's messages ----

LRESULT CMDIPane::CallPreviousProcedure(const NativeMessage& message) {
    // Kept apart from the pane: the procedure may delete it.
    const WNDPROC previous = fPreviousProc;
    const HWND client = fClient;
    if (!previous || !client) return 0;
    return ::CallWindowProcW(previous, client, message.fId, message.fWParam, message.fLParam);
}

LRESULT CMDIPane::DispatchClientMessage(const NativeMessage& message) {
    switch (message.fId) {
        case WM_SETFOCUS: return OnSetFocus(message);
        case WM_KILLFOCUS: return OnKillFocus(message);
        case WM_CANCELMODE: return OnCancelMode(message);
        case WM_SETCURSOR: return OnSetCursor(message);
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_DEADCHAR: return OnKey(message);
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
        case WM_SYSDEADCHAR: return OnSystemKey(message);
        case WM_LBUTTONDOWN: return OnLeftButtonDown(message);
        case WM_LBUTTONUP: return OnLeftButtonUp(message);
        case WM_LBUTTONDBLCLK: return OnLeftDoubleClick(message);
        case WM_RBUTTONDOWN: return OnRightButtonDown(message);
        case WM_RBUTTONUP: return OnRightButtonUp(message);
        case WM_RBUTTONDBLCLK: return OnRightDoubleClick(message);
        default: return OnOtherMessage(message);
    }
}

bool CMDIPane::OnNotifyCode(WORD) {
    return false;
}

LRESULT CMDIPane::OnCancelMode(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnLeftButtonDown(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnLeftButtonUp(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnLeftDoubleClick(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnRightButtonDown(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnRightButtonUp(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnRightDoubleClick(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnSetCursor(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnKey(const NativeMessage& message) {
    const WeakRef self{this};
    if (CWindow::DispatchKeyMessage(message)) return 0;
    return self ? CallPreviousProcedure(message) : 0;
}

LRESULT CMDIPane::OnSystemKey(const NativeMessage& message) {
    if (message.fId == WM_SYSKEYDOWN) {
        if (CWindow* const window = GetWindow()) window->SetKeyboardCues(true);
    }
    return OnKey(message);
}

LRESULT CMDIPane::OnSetFocus(const NativeMessage& message) {
    const WeakRef self{this};
    const LRESULT result = CallPreviousProcedure(message);
    if (self && fClient && ::GetFocus() == fClient) BecomeTarget(Force::Yes);
    return result;
}

LRESULT CMDIPane::OnKillFocus(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

LRESULT CMDIPane::OnOtherMessage(const NativeMessage& message) {
    return CallPreviousProcedure(message);
}

// ---- Following the pane ----

void CMDIPane::AdjustBounds(const EdgeDeltas& change) {
    CPane::AdjustBounds(change);
    if (!fClient) return;
    const IntRect rect = LocalToWindowRect(GetBounds());
    ::MoveWindow(fClient, rect.left, rect.top, rect.GetWidth(), rect.GetHeight(), ::IsWindowVisible(fClient));
}

void CMDIPane::OnDraw(const CDrawArea&) {
    if (!fClient) return;
    ::InvalidateRect(fClient, nullptr, FALSE);
    ::UpdateWindow(fClient);
}

void CMDIPane::OnShown() {
    if (fClient) ::ShowWindow(fClient, SW_SHOW);
}

void CMDIPane::OnHidden() {
    if (fClient) ::ShowWindow(fClient, SW_HIDE);
}

void CMDIPane::OnEnabled() {
    if (fClient) ::EnableWindow(fClient, TRUE);
}

void CMDIPane::OnDisabled() {
    if (fClient) ::EnableWindow(fClient, FALSE);
}

HWND CMDIPane::PassUpRequest() const {
    return fClient ? fClient : CPane::PassUpRequest();
}

}  // namespace Orvix
