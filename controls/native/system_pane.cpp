#include "controls/native/system_pane.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "core/errors/system_error.h"
#include "core/geometry/native_geometry.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"
#include "core/process/window_naming.h"
#include "drawing/values/gdi_handles.h"
#include "layout/building/builder_registry.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/pane_builder.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Orvix {
namespace {

constexpr ViewOptions kForcedOptions = kView_Target | kView_Bullseye | kView_InvalidOnActivate;
constexpr ViewBinding kForcedBinding = kBind_PortCoordinates;
constexpr DWORD kNativeStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr UINT kRepaintNow = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
/// Where the native window waits while the pane lies wholly outside its parent.
constexpr IntPoint kParkingPlace{4096, 4096};

const std::array<const CNamedId*, 8> kEditCommands{&kCommand_Undo,      &kCommand_Redo,      &kCommand_Cut,
                                                   &kCommand_Copy,      &kCommand_Paste,     &kCommand_Clear,
                                                   &kCommand_SelectAll, &kCommand_SelectNone};

LONG_PTR GetControlId() {
    return static_cast<LONG_PTR>(WindowTypeCodeFor(WindowTypeKind::SystemPane));
}

}  // namespace

CSystemPane::CSystemPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id)
    : CPane(parent, frame, options | kForcedOptions, binding | kForcedBinding, id) {}

CSystemPane::CSystemPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kForcedOptions}),
            ReadViewBinding(context, kBind_Fixed, {.forced = kForcedBinding}), ReadViewId(context, {})) {}

CSystemPane::~CSystemPane() {
    CloseNative();
}

// ---- The native window's life ----

void CSystemPane::CreateNative() {
    // A second call replaces the native window instead of leaving the first one behind, subclassed and listed.
    CloseNative();
    CWindow* const window = GetWindow();
    const HWND parent = window ? window->GetWindowHandle() : nullptr;
    if (!parent) return;

    const IntRect rect = LocalToWindowRect(GetLocalNativeRect());
    HWND native = nullptr;
    {
        const CActivationScope activation;
        native =
            ::CreateWindowExW(0, L"STATIC", L"", kNativeStyle, rect.left, rect.top, rect.GetWidth(), rect.GetHeight(),
                              parent, reinterpret_cast<HMENU>(GetControlId()), GetHostModuleHandle(), nullptr);
    }
    ThrowLastErrorIfNull(native);

    fNative = native;
    ::SetWindowLongPtrW(native, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    fPreviousProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(native, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CSystemPane::WindowProc)));
    window->AddMDIPane(*this);
    fRegisteredWith = window;
    ::ShowWindow(native, IsVisible() ? SW_SHOW : SW_HIDE);
    ::EnableWindow(native, IsActive() && IsEnabled());
}

void CSystemPane::CloseNative() noexcept {
    if (CWindow* const window = fRegisteredWith.Get()) window->RemoveMDIPane(*this);
    fRegisteredWith = {};
    const HWND native = std::exchange(fNative, nullptr);
    if (!native) return;
    ::SetWindowLongPtrW(native, GWLP_USERDATA, 0);
    if (fPreviousProc) ::SetWindowLongPtrW(native, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fPreviousProc));
    fPreviousProc = nullptr;
    ::DestroyWindow(native);
}

CSystemPane* CSystemPane::PaneOfWindow(HWND window) {
    if (::GetWindowLongPtrW(window, GWLP_ID) != GetControlId()) return nullptr;
    return reinterpret_cast<CSystemPane*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK CSystemPane::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CSystemPane* const pane = PaneOfWindow(window);
    if (!pane) return 0;
    return RunGuarded(LRESULT{0}, [&] { return pane->HandleNativeMessage({message, wParam, lParam}); });
}

// ---- Native messages ----

LRESULT CSystemPane::CallDefaultProc(const NativeMessage& message) {
    // Kept apart from the pane: the procedure may delete it.
    const WNDPROC previous = fPreviousProc;
    const HWND native = fNative;
    if (!previous || !native) return 0;
    return ::CallWindowProcW(previous, native, message.fId, message.fWParam, message.fLParam);
}

LRESULT CSystemPane::HandleNativeMessage(const NativeMessage& message) {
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
        case WM_LBUTTONDBLCLK: return OnLeftButtonDoubleClick(message);
        case WM_RBUTTONDOWN: return OnRightButtonDown(message);
        case WM_RBUTTONUP: return OnRightButtonUp(message);
        case WM_RBUTTONDBLCLK: return OnRightButtonDoubleClick(message);
        default: return OnOtherMessage(message);
    }
}

LRESULT CSystemPane::OnSetFocus(const NativeMessage& message) {
    const WeakRef self{this};
    const LRESULT result = CallDefaultProc(message);
    if (!self || !fNative || ::GetFocus() != fNative) return result;
    BecomeTarget(Force::Yes);
    if (!self) return result;
    if (CWindow* const window = GetWindow()) window->SetFocusCues(true);
    return result;
}

LRESULT CSystemPane::OnKillFocus(const NativeMessage& message) {
    return CallDefaultProc(message);
}

LRESULT CSystemPane::OnCancelMode(const NativeMessage& message) {
    return CallDefaultProc(message);
}

LRESULT CSystemPane::OnSetCursor(const NativeMessage&) {
    return TRUE;
}

void CSystemPane::OnAfterKey() {
    CWindow::ResetKeyRepeat();
}

LRESULT CSystemPane::OnKey(const NativeMessage& message) {
    CWindow::DispatchKeyMessage(message);
    return 0;
}

LRESULT CSystemPane::OnSystemKey(const NativeMessage& message) {
    const WeakRef self{this};
    if (message.fId == WM_SYSKEYDOWN) {
        if (CWindow* const window = GetWindow()) window->SetKeyboardCues(true);
    }
    if (CWindow::DispatchKeyMessage(message)) return 0;
    return self ? CallDefaultProc(message) : 0;
}

bool CSystemPane::MayTakeClick() {
    if (IsTarget()) return true;
    // The target hears that it is forced, and may then act on it, but its answer is not asked for.
    const Force force = GetTargetForce();
    return QueryCurrentTarget(force) || force == Force::Yes;
}

LRESULT CSystemPane::ClickUnlessRefused(const NativeMessage& message) {
    const WeakRef self{this};
    if (!MayTakeClick()) return 0;
    return self ? CallDefaultProc(message) : 0;
}

LRESULT CSystemPane::OnLeftButtonDown(const NativeMessage& message) {
    return ClickUnlessRefused(message);
}

LRESULT CSystemPane::OnLeftButtonUp(const NativeMessage& message) {
    return ClickUnlessRefused(message);
}

LRESULT CSystemPane::OnLeftButtonDoubleClick(const NativeMessage& message) {
    return ClickUnlessRefused(message);
}

LRESULT CSystemPane::OnRightButtonDown(const NativeMessage& message) {
    return ClickUnlessRefused(message);
}

LRESULT CSystemPane::OnRightButtonUp(const NativeMessage& message) {
    return ClickUnlessRefused(message);
}

LRESULT CSystemPane::OnRightButtonDoubleClick(const NativeMessage& message) {
    return ClickUnlessRefused(message);
}

LRESULT CSystemPane::OnOtherMessage(const NativeMessage& message) {
    return CallDefaultProc(message);
}

// ---- The keyboard target ----

bool CSystemPane::IsActiveTabStop() const {
    if (CPane::IsActiveTabStop()) return true;
    return fTabStopHook.function && IsEngaged() && fTabStopHook.function(fTabStopHook.data);
}

bool CSystemPane::TakeTabTarget(TabDirection direction) {
    const WeakRef self{this};
    if (!BecomeTarget(Force::No) || !self || !fTabHook.function) return false;
    return fTabHook.function(direction == TabDirection::Forward ? 1 : 0, fTabHook.data);
}

bool CSystemPane::TabIntoChildren(TabDirection direction) {
    CView* stop = nullptr;
    const auto children = GetChildren();
    if (direction == TabDirection::Forward) {
        for (auto child = children.begin(); !stop && child != children.end(); ++child)
            stop = (*child)->FirstTabStop();
    } else {
        for (auto child = children.rbegin(); !stop && child != children.rend(); ++child)
            stop = (*child)->LastTabStop();
    }
    if (!stop) return false;

    const WeakRef self{this};
    fTabbing = true;
    const ScopeExit clear{[&] {
        if (self) fTabbing = false;
    }};
    if (!stop->IsTarget()) return stop->TakeTarget(Force::No);
    // Already the target: it hears again what it would hear on arriving.
    OnTargetGained();
    if (self) OnTargetFocus();
    if (self) OnTookTarget();
    return true;
}

void CSystemPane::OnFocusLost() {
    CPane::OnFocusLost();
    if (!fTabbing && fTargetLostHook.function) fTargetLostHook.function(fTargetLostHook.data);
}

HWND CSystemPane::PassUpRequest() const {
    return fNative ? fNative : CPane::PassUpRequest();
}

bool CSystemPane::IsTargetOfEditCommand(CObjID id) const {
    return IsTarget() && std::ranges::any_of(kEditCommands, [id](const CNamedId* command) { return *command == id; });
}

bool CSystemPane::DoMenu(const CMenuMessage& message) {
    if (!IsTargetOfEditCommand(message.GetId())) return CPane::DoMenu(message);
    message.SendToMenu(false);
    return true;
}

bool CSystemPane::DoCommand(const CCommandMessage& message) {
    return IsTargetOfEditCommand(message.GetId()) || CPane::DoCommand(message);
}

// ---- Place and shape ----

IntRect CSystemPane::GetLocalNativeRect() const {
    IntRect rect = GetContentFrame();
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

void CSystemPane::AdjustBounds(const EdgeDeltas& change) {
    CPane::AdjustBounds(change);
    PlaceNative();
    NotifyChildrenNative();
}

void CSystemPane::PlaceNative() {
    if (!fNative) return;
    const IntRect local = GetLocalNativeRect();
    const CView* const parent = GetParentView();
    const bool inParent = parent && !ParentToLocalRect(parent->GetBounds()).Intersection(local).IsEmpty();
    const IntRect target = inParent ? LocalToWindowRect(local) : IntRect::At(kParkingPlace, local.GetSize());
    ::MoveWindow(fNative, target.left, target.top, target.GetWidth(), target.GetHeight(), ::IsWindowVisible(fNative));
}

void CSystemPane::NotifyChildrenNative() {
    CPane::NotifyChildrenNative();
    if (!fNative || !IsVisible()) return;
    ::SetWindowRgn(fNative, nullptr, FALSE);
    CRegion visible = GetVisibleRegion();
    if (visible.IsEmpty()) {
        ::ShowWindow(fNative, SW_HIDE);
        return;
    }
    ::ShowWindow(fNative, SW_SHOW);
    visible.Offset(-GetLocalNativeRect().GetTopLeft());
    const IntRect shape = visible.GetBounds();
    UniqueRegion region{::CreateRectRgn(shape.left, shape.top, shape.right, shape.bottom)};
    // The system owns the region once it has taken it.
    if (region && ::SetWindowRgn(fNative, region.get(), TRUE)) region.release();
}

void CSystemPane::OnDraw(const CDrawArea&) {
    if (fNative) ::RedrawWindow(fNative, nullptr, nullptr, kRepaintNow);
}

// ---- State ----

void CSystemPane::OnShown() {
    if (fNative) ::ShowWindow(fNative, SW_SHOW);
}

void CSystemPane::OnHidden() {
    if (fNative) ::ShowWindow(fNative, SW_HIDE);
}

void CSystemPane::OnEnabled() {
    if (fNative && IsActive()) ::EnableWindow(fNative, TRUE);
}

void CSystemPane::OnDisabled() {
    if (fNative) ::EnableWindow(fNative, FALSE);
}

void CSystemPane::OnActivated() {
    CPane::OnActivated();
    if (!fNative) return;
    if (IsEnabled()) ::EnableWindow(fNative, TRUE);
    if (fActivateHook.function) fActivateHook.function(true, fActivateHook.data);
}

void CSystemPane::OnDeactivated() {
    if (fNative) {
        ::EnableWindow(fNative, FALSE);
        if (fActivateHook.function) fActivateHook.function(false, fActivateHook.data);
    }
    CPane::OnDeactivated();
}

void RegisterSystemPaneBuilder() {
    BuilderRegistry::Register<CPaneBuilder<CSystemPane>>("CSystemPane");
}

}  // namespace Orvix
