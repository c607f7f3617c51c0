#include "windows/mdi/mdi_pane.h"

#include "core/base/four_char_code.h"
#include "core/errors/system_error.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

/// The client window's id, by which its procedure knows it.
constexpr FourCharCode kClientId = 'Omdi';
constexpr DWORD kClientStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

bool IsClientId(LONG_PTR id) {
    return id == static_cast<LONG_PTR>(kClientId);
}

}  // namespace

CMDIPane::CMDIPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kView_InvalidOnActivate}),
            ReadViewBinding(context, kBind_Fixed, {.forced = kBind_PortCoordinates}), ReadViewId(context, {})) {
    CreateClient();
}

CMDIPane::~CMDIPane() {
    fSubclass.Close();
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

    fSubclass.Attach(client, &NativeProcedure<CMDIPane, &CMDIPane::PaneOfClient, &CMDIPane::DispatchClientMessage>,
                     this, *this, window);
    ::ShowWindow(client, IsVisible() ? SW_SHOW : SW_HIDE);
    ::EnableWindow(client, IsEnabled());
}

CMDIPane* CMDIPane::PaneOfClient(HWND window) {
    return OwnerOfNative<CMDIPane>(window, &IsClientId);
}

// ---- The client's messages ----

LRESULT CMDIPane::CallPreviousProcedure(const NativeMessage& message) {
    return fSubclass.CallPrevious(message);
}

LRESULT CMDIPane::DispatchClientMessage(const NativeMessage& message) {
    static constexpr NativeHandlers<CMDIPane> kHandlers{
        .setFocus = &CMDIPane::OnSetFocus,
        .killFocus = &CMDIPane::OnKillFocus,
        .paint = &CMDIPane::OnOtherMessage,
        .cancelMode = &CMDIPane::OnCancelMode,
        .setCursor = &CMDIPane::OnSetCursor,
        .key = &CMDIPane::OnKey,
        .systemKey = &CMDIPane::OnSystemKey,
        .leftButtonDown = &CMDIPane::OnLeftButtonDown,
        .leftButtonUp = &CMDIPane::OnLeftButtonUp,
        .leftButtonDoubleClick = &CMDIPane::OnLeftDoubleClick,
        .rightButtonDown = &CMDIPane::OnRightButtonDown,
        .rightButtonUp = &CMDIPane::OnRightButtonUp,
        .rightButtonDoubleClick = &CMDIPane::OnRightDoubleClick,
        .other = &CMDIPane::OnOtherMessage,
    };
    return kHandlers.Dispatch(*this, message);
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
    CNativeSubclass::ShowKeyboardCues(*this, message);
    return OnKey(message);
}

LRESULT CMDIPane::OnSetFocus(const NativeMessage& message) {
    return fSubclass.FollowFocus(*this, message, CNativeSubclass::FocusCues::Keep);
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
    const HWND client = GetClientWindow();
    if (!client) return;
    const IntRect rect = LocalToWindowRect(GetBounds());
    ::MoveWindow(client, rect.left, rect.top, rect.GetWidth(), rect.GetHeight(), ::IsWindowVisible(client));
}

void CMDIPane::OnDraw(const CDrawArea&) {
    const HWND client = GetClientWindow();
    if (!client) return;
    ::InvalidateRect(client, nullptr, FALSE);
    ::UpdateWindow(client);
}

void CMDIPane::OnShown() {
    if (GetClientWindow()) ::ShowWindow(GetClientWindow(), SW_SHOW);
}

void CMDIPane::OnHidden() {
    if (GetClientWindow()) ::ShowWindow(GetClientWindow(), SW_HIDE);
}

void CMDIPane::OnEnabled() {
    if (GetClientWindow()) ::EnableWindow(GetClientWindow(), TRUE);
}

void CMDIPane::OnDisabled() {
    if (GetClientWindow()) ::EnableWindow(GetClientWindow(), FALSE);
}

HWND CMDIPane::PassUpRequest() const {
    return GetClientWindow() ? GetClientWindow() : CPane::PassUpRequest();
}

}  // namespace Orvix
