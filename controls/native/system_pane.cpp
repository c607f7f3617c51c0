/*
 * Backs a pane with a plain STATIC child window and keeps the two in step. CreateNative makes and
 * subclasses the window; from then on its messages arrive in HandleNativeMessage, which sorts them
 * to handlers that call the framework window or the default procedure. Changes of bounds,
 * visibility, activation and enabling flow the other way, from the pane's overrides to Win32
 * calls. Those overrides test Native() first, because the pane can exist without a window before
 * creation and after closing. Owner hooks are optional, so each function pointer is tested before
 * it is called.
 */
#include "controls/native/system_pane.h"

#include "core/base/scope_exit.h"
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

namespace Orvix {
namespace {

constexpr ViewOptions kForcedOptions = kView_Target | kView_Bullseye | kView_InvalidOnActivate;
constexpr ViewBinding kForcedBinding = kBind_PortCoordinates;
// WS_VISIBLE is left out, so the window stays unseen until CreateNative has subclassed it and
// shows it. WS_CLIPCHILDREN keeps its painting off any child window that an owner places inside
// it.
constexpr DWORD kNativeStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// RDW_UPDATENOW has the painting done before RedrawWindow returns. RDW_FRAME takes effect only
// together with RDW_INVALIDATE.
constexpr UINT kRepaintNow = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
/// Where the native window waits while the pane lies wholly outside its parent.
constexpr IntPoint kParkingPlace{4096, 4096};

const std::array<const CNamedId*, 8> kEditCommands{&kCommand_Undo,      &kCommand_Redo,      &kCommand_Cut,
                                                   &kCommand_Copy,      &kCommand_Paste,     &kCommand_Clear,
                                                   &kCommand_SelectAll, &kCommand_SelectNone};

// CreateNative gives the child this id and IsSystemPaneId tests for it, so both sides must keep
// using the same value.
LONG_PTR GetControlId() {
    return static_cast<LONG_PTR>(WindowTypeCodeFor(WindowTypeKind::SystemPane));
}

bool IsSystemPaneId(LONG_PTR id) {
    return id == GetControlId();
}

}  // namespace

CSystemPane::CSystemPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id)
    : CPane(parent, frame, options | kForcedOptions, binding | kForcedBinding, id) {}

CSystemPane::CSystemPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kForcedOptions}),
            ReadViewBinding(context, kBind_Fixed, {.forced = kForcedBinding}), ReadViewId(context, {})) {}

CSystemPane::~CSystemPane() {
    // A virtual handler reached during this teardown resolves to CSystemPane's own version,
    // because any derived part is already gone.
    CloseNative();
}

// ---- The native window's life ----

void CSystemPane::CreateNative() {
    // A second call replaces the native window instead of leaving the first one behind, subclassed and listed.
    CloseNative();
    // Returning below leaves the pane with no native window at all, even if it had one before the
    // call.
    CWindow* const window = GetWindow();
    const HWND parent = window ? window->GetWindowHandle() : nullptr;
    if (!parent) return;

    const IntRect rect = LocalToWindowRect(GetLocalNativeRect());
    HWND native = nullptr;
    {
        const CActivationScope activation;
        // For a child window the menu argument carries the control id, not a menu handle.
        native =
            ::CreateWindowExW(0, L"STATIC", L"", kNativeStyle, rect.left, rect.top, rect.GetWidth(), rect.GetHeight(),
                              parent, reinterpret_cast<HMENU>(GetControlId()), GetHostModuleHandle(), nullptr);
    }
    // Throws before anything is attached, so a refusal leaves no native window to undo.
    ThrowLastErrorIfNull(native);

    // Attached before the window is shown and enabled, so that messages sent by those two calls
    // already pass through the pane's handlers.
    fSubclass.Attach(native,
                     &NativeProcedure<CSystemPane, &CSystemPane::PaneOfWindow, &CSystemPane::HandleNativeMessage>, this,
                     *this, window);
    ::ShowWindow(native, IsVisible() ? SW_SHOW : SW_HIDE);
    ::EnableWindow(native, IsActive() && IsEnabled());
}

void CSystemPane::CloseNative() noexcept {
    fSubclass.Close();
}

CSystemPane* CSystemPane::PaneOfWindow(HWND window) {
    return OwnerOfNative<CSystemPane>(window, &IsSystemPaneId);
}

// ---- Native messages ----

LRESULT CSystemPane::CallDefaultProc(const NativeMessage& message) {
    return fSubclass.CallPrevious(message);
}

LRESULT CSystemPane::HandleNativeMessage(const NativeMessage& message) {
    // Pointers to virtual members still dispatch on the object, so a derived class changes a
    // handler by overriding it, and the table stays as it is.
    static constexpr NativeHandlers<CSystemPane> kHandlers{
        .setFocus = &CSystemPane::OnSetFocus,
        .killFocus = &CSystemPane::OnKillFocus,
        .paint = &CSystemPane::OnOtherMessage,
        .cancelMode = &CSystemPane::OnCancelMode,
        .setCursor = &CSystemPane::OnSetCursor,
        .key = &CSystemPane::OnKey,
        .systemKey = &CSystemPane::OnSystemKey,
        .leftButtonDown = &CSystemPane::OnLeftButtonDown,
        .leftButtonUp = &CSystemPane::OnLeftButtonUp,
        .leftButtonDoubleClick = &CSystemPane::OnLeftButtonDoubleClick,
        .rightButtonDown = &CSystemPane::OnRightButtonDown,
        .rightButtonUp = &CSystemPane::OnRightButtonUp,
        .rightButtonDoubleClick = &CSystemPane::OnRightButtonDoubleClick,
        .other = &CSystemPane::OnOtherMessage,
    };
    return kHandlers.Dispatch(*this, message);
}

LRESULT CSystemPane::OnSetFocus(const NativeMessage& message) {
    return fSubclass.FollowFocus(*this, message, CNativeSubclass::FocusCues::Show);
}

LRESULT CSystemPane::OnKillFocus(const NativeMessage& message) {
    return CallDefaultProc(message);
}

LRESULT CSystemPane::OnCancelMode(const NativeMessage& message) {
    return CallDefaultProc(message);
}

LRESULT CSystemPane::OnSetCursor(const NativeMessage&) {
    // The default procedure is not called, since it would put the window class's cursor in place
    // of the pane's.
    return TRUE;
}

void CSystemPane::OnAfterKey() {
    CWindow::ResetKeyRepeat();
}

LRESULT CSystemPane::OnKey(const NativeMessage& message) {
    // The native window's own procedure never sees the key here; an override that wants it there
    // must call CallDefaultProc itself.
    CWindow::DispatchKeyMessage(message);
    return 0;
}

LRESULT CSystemPane::OnSystemKey(const NativeMessage& message) {
    return fSubclass.OfferSystemKey(*this, message);
}

LRESULT CSystemPane::OnLeftButtonDown(const NativeMessage& message) {
    // Presses, releases and double clicks of both buttons take this same path, so each is subject
    // to the same test of the present target.
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemPane::OnLeftButtonUp(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemPane::OnLeftButtonDoubleClick(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemPane::OnRightButtonDown(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemPane::OnRightButtonUp(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemPane::OnRightButtonDoubleClick(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemPane::OnOtherMessage(const NativeMessage& message) {
    return CallDefaultProc(message);
}

// ---- The keyboard target ----

bool CSystemPane::IsActiveTabStop() const {
    // The base is asked first, so the hook can add a tab stop but never take one away.
    if (CPane::IsActiveTabStop()) return true;
    return fTabStopHook.function && IsEngaged() && fTabStopHook.function(fTabStopHook.data);
}

bool CSystemPane::TakeTabTarget(TabDirection direction) {
    // Becoming the target can run code that destroys this pane, so the weak reference is tested
    // before fTabHook is read. Without a hook the answer is false even though the pane has become
    // the target.
    const WeakRef self{this};
    if (!BecomeTarget(Force::No) || !self || !fTabHook.function) return false;
    return fTabHook.function(direction == TabDirection::Forward ? 1 : 0, fTabHook.data);
}

bool CSystemPane::TabIntoChildren(TabDirection direction) {
    CView* stop = nullptr;
    const auto children = GetChildren();
    // Each loop stops at the first child that offers a stop. With children A, B and C, where only
    // B and C hold stops, forward gives B's first stop and backward gives C's last.
    if (direction == TabDirection::Forward) {
        for (auto child = children.begin(); !stop && child != children.end(); ++child)
            stop = (*child)->FirstTabStop();
    } else {
        for (auto child = children.rbegin(); !stop && child != children.rend(); ++child)
            stop = (*child)->LastTabStop();
    }
    if (!stop) return false;

    const WeakRef self{this};
    // While this is set, OnFocusLost keeps the target-lost hook silent, since the target is only
    // moving to a child.
    fTabbing = true;
    // Clears the flag on every way out, exceptions included. The weak reference guards the write,
    // because the change of target may have destroyed the pane.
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
    return Native() ? Native() : CPane::PassUpRequest();
}

bool CSystemPane::IsTargetOfEditCommand(CObjID id) const {
    return IsTarget() && std::ranges::any_of(kEditCommands, [id](const CNamedId* command) { return *command == id; });
}

// DoMenu and DoCommand share one test, so a menu item disabled here is also one that DoCommand
// would swallow. Other commands, and all of them while the pane is not the target, go to the base.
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
    // Window sizes are taken from this rectangle, so an inverted frame must not give a negative
    // one: left 10 and right 4 become left 10 and right 10, a width of 0.
    IntRect rect = GetContentFrame();
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

void CSystemPane::AdjustBounds(const EdgeDeltas& change) {
    // The order matters: the base takes the new bounds first, PlaceNative then moves the window to
    // them, and the clip is worked out last, for the new place.
    CPane::AdjustBounds(change);
    PlaceNative();
    NotifyChildrenNative();
}

void CSystemPane::PlaceNative() {
    const HWND native = Native();
    if (!native) return;
    const IntRect local = GetLocalNativeRect();
    const CView* const parent = GetParentView();
    // A pane with no parent view counts as outside too. Parking changes only the position: a
    // window of 50 by 20 keeps that size.
    const bool inParent = parent && !ParentToLocalRect(parent->GetBounds()).Intersection(local).IsEmpty();
    const IntRect target = inParent ? LocalToWindowRect(local) : IntRect::At(kParkingPlace, local.GetSize());
    ::MoveWindow(native, target.left, target.top, target.GetWidth(), target.GetHeight(), ::IsWindowVisible(native));
}

void CSystemPane::NotifyChildrenNative() {
    CPane::NotifyChildrenNative();
    const HWND native = Native();
    // A hidden pane stops here, so that the ShowWindow call below cannot bring its window back up.
    if (!native || !IsVisible()) return;
    ::SetWindowRgn(native, nullptr, FALSE);
    // The previous clip is already gone at this point, so if creating the new region fails, the
    // window is shown unclipped, not with a stale shape.
    CRegion visible = GetVisibleRegion();
    if (visible.IsEmpty()) {
        ::ShowWindow(native, SW_HIDE);
        return;
    }
    ::ShowWindow(native, SW_SHOW);
    // A window region is measured from the window's own top left corner. A visible part starting
    // at 30 in a native rectangle that starts at 20 must therefore start at 10.
    visible.Offset(-GetLocalNativeRect().GetTopLeft());
    // Only the bounding box is used, so an L-shaped visible region clips the window to the full
    // rectangle around it.
    const IntRect shape = visible.GetBounds();
    UniqueRegion region{::CreateRectRgn(shape.left, shape.top, shape.right, shape.bottom)};
    // The system owns the region once it has taken it.
    if (region && ::SetWindowRgn(native, region.get(), TRUE)) region.release();
}

void CSystemPane::OnDraw(const CDrawArea&) {
    if (Native()) ::RedrawWindow(Native(), nullptr, nullptr, kRepaintNow);
}

// ---- State ----

void CSystemPane::OnShown() {
    if (Native()) ::ShowWindow(Native(), SW_SHOW);
}

void CSystemPane::OnHidden() {
    if (Native()) ::ShowWindow(Native(), SW_HIDE);
}

void CSystemPane::OnEnabled() {
    // The native window is enabled only when the pane is both active and enabled. A pane enabled
    // while inactive waits for OnActivated, which tests the other half.
    if (Native() && IsActive()) ::EnableWindow(Native(), TRUE);
}

void CSystemPane::OnDisabled() {
    if (Native()) ::EnableWindow(Native(), FALSE);
}

void CSystemPane::OnActivated() {
    CPane::OnActivated();
    if (!Native()) return;
    if (IsEnabled()) ::EnableWindow(Native(), TRUE);
    // Outside the enabled test, so the owner hears of activation even when the pane is disabled,
    // but not when there is no native window.
    if (fActivateHook.function) fActivateHook.function(true, fActivateHook.data);
}

void CSystemPane::OnDeactivated() {
    // Reverses the order of OnActivated: the window is disabled and the owner told before the base
    // deactivates the pane.
    if (Native()) {
        ::EnableWindow(Native(), FALSE);
        if (fActivateHook.function) fActivateHook.function(false, fActivateHook.data);
    }
    CPane::OnDeactivated();
}

void RegisterSystemPaneBuilder() {
    BuilderRegistry::Register<CPaneBuilder<CSystemPane>>("CSystemPane");
}

}  // namespace Orvix
