// A window's life, from construction to its native window's end.
#include "windows/window/window.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "core/errors/system_error.h"
#include "core/ids/standard_ids.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/desktop/desktop.h"
#include "windows/drop/drag_target.h"
#include "windows/interfaces/native_control.h"
#include "windows/interfaces/window_menu_bar.h"
#include "windows/placement/placement_reader.h"
#include "windows/size_box/size_box.h"
#include "windows/tracking/tracker.h"
#include "windows/views/view_readers.h"
#include "windows/window/window_class.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

/// The window's extra word that holds its object.
constexpr int kObjectSlot = 0;
/// Out of sight, until the placement is applied.
constexpr IntRect kCreationFrame = IntRect::At({10000, 10000}, {100, 100});

LONG_PTR GetWindowMark() {
    return WindowTypeCodeFor(WindowTypeKind::Window);
}

ExecutableOptions GetExecutableOptions(WindowFeatures features, AutoOpen autoOpen) {
    ExecutableOptions options;
    options.Set(kExecutable_StartsWithParent, autoOpen == AutoOpen::WithOwner);
    options.Set(kExecutable_DeletedWhenStopped, features.Has(kWin_AutoDelete));
    return options;
}

TargetRole GetTargetRole(WindowFeatures features) {
    if (features.Has(kWin_CanTabStop)) return TargetRole::TabStop;
    if (features.Has(kWin_CanBullseye)) return TargetRole::Bullseye;
    return features.Has(kWin_CanTarget) ? TargetRole::Target : TargetRole::None;
}

HWND CreateHandle(const CWinClass& windowClass, const WindowStyle& style, const CStr& title, HWND parent, HMENU menu) {
    const std::wstring text = title.Localized().ToStdWString();
    const CActivationScope activation;
    const HWND handle = ::CreateWindowExW(style.fExtendedStyle, windowClass.GetName(), text.c_str(), style.fStyle,
                                          kCreationFrame.left, kCreationFrame.top, kCreationFrame.GetWidth(),
                                          kCreationFrame.GetHeight(), parent, menu, GetHostModuleHandle(), nullptr);
    ThrowLastErrorIfNull(handle);
    return handle;
}

void RemoveSizingCommands(HWND window) {
    const HMENU menu = ::GetSystemMenu(window, FALSE);
    if (!menu) return;
    for (const UINT command : {SC_RESTORE, SC_MAXIMIZE, SC_MINIMIZE, SC_SIZE}) {
        ::DeleteMenu(menu, command, MF_BYCOMMAND);
    }
}

}  // namespace

CWindow::CWindow(CMessenger* owner, WindowKind kind, WindowFeatures features, const WindowPlacement& placement,
                 CObjID id, AutoOpen autoOpen)
    : CContext(owner, {}, kView_Invisible | kView_Disabled | kView_InvalidOnActivate, id),
      CExecutable(owner ? owner->GetExecutable() : nullptr, GetExecutableOptions(features, autoOpen)),
      fKind(kind),
      fRequestedFeatures(features),
      fPlacement(placement) {
    SetSupervisor(owner);
    // From now on the desktop hears when the application is activated.
    CDesktop::Get(IfMissing::Create);
}

CWindow::CWindow(CMessenger* owner, CViewBuildContext& context)
    : CWindow(owner, ReadWindowStyle(context, kWin_Document), context) {}

CWindow::CWindow(CMessenger* owner, WindowKind kind, CViewBuildContext& context)
    : CWindow(owner, kind, ReadWindowFeatures(context), ReadWindowPlacement(context), ReadViewId(context, {}),
              ReadWindowAutoOpen(context, false) ? AutoOpen::WithOwner : AutoOpen::No) {
    ReadTipProperties(context, *this);
}

CWindow::~CWindow() {
    Close();
    // Close leaves a TakeDown that is under way to finish, and that may be what is deleting the window.
    Dismantle();
}

CWindow* CWindow::FromHandle(HWND handle) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(handle, &processId);
    if (processId != ::GetCurrentProcessId()) return nullptr;
    if (::GetWindowLongPtrW(handle, GWLP_USERDATA) != GetWindowMark()) return nullptr;
    return reinterpret_cast<CWindow*>(::GetWindowLongPtrW(handle, kObjectSlot));
}

CWindow* CWindow::FromHandleOrAncestor(HWND handle) {
    for (; handle; handle = ::GetParent(handle)) {
        if (CWindow* window = FromHandle(handle)) return window;
    }
    return nullptr;
}

HWND CWindow::PassUpRequest() const {
    return fOpen.handle ? fOpen.handle : CMessenger::PassUpRequest();
}

HWND CWindow::PassUpQuery() const {
    return fOpen.handle ? fOpen.handle : CMessenger::PassUpQuery();
}

CMessenger* CWindow::FindChildById(CObjID id) {
    CMessenger* const view = CContext::FindChildById(id);
    return view ? view : CExecutable::FindChildById(id);
}

INativeControl* CWindow::FindNativeControl(HWND handle) const {
    const auto found = std::ranges::find(fOpen.nativeControls, handle, &INativeControl::GetNativeControl);
    return found == fOpen.nativeControls.end() ? nullptr : *found;
}

template <class... Steps>
void CWindow::TakeDownOnFailure(Steps... steps) {
    const WeakRef self{this};
    try {
        WhileAlive(steps...);
    } catch (...) {
        if (self) RunGuarded([&] { TakeDown(); });
        throw;
    }
}

void CWindow::OnStart() {
    TakeDownOnFailure([&] { Open(); },
                      [&] {
                          if (!IsReady()) MakeReady();
                      },
                      [&] { MakeFirstAppearance(); });
}

void CWindow::MakeFirstAppearance() {
    // A view may have closed the window while it made itself ready.
    if (!fOpen.handle) return;
    if (const CWindow* owner = FindOwner(); owner && IsFloatingKind()) SetKeyboardCues(owner->ShowsKeyboardCues());
    if (!fRequestedFeatures.Has(kWin_OpenHidden)) ShowAndSelect();
}

void CWindow::Open() {
    if (fOpen.handle) return;
    TakeDownOnFailure([&] {
        CreateNativeWindow();
        ApplyPlacement();
        if (GetFeatures().Has(kWin_HasSizeBox)) AddSizeBox();
        OnOpened();
    });
}

void CWindow::CreateNativeWindow() {
    CreateNative(GetWindowStyle(fKind, fRequestedFeatures));
    SetParentShown(true);
    SetParentEnabled(true);
    CContext::Enable();
    SetInvalidOnActivate(true);
    SetTargetFlags(GetTargetRole(fRequestedFeatures));
}

void CWindow::CreateNative(const WindowStyle& style) {
    const HWND parent = FindNativeParent();
    const HMENU menu = fMenuBar ? fMenuBar->GetNativeMenu() : nullptr;
    const HWND handle = CreateHandle(GetWindowClass(fKind), style, fTitle, parent, menu);
    fOpen = {};
    fOpen.handle = handle;
    fOpen.parent = parent;
    fOpen.style = style;
    fOpen.deviceContext = ::GetDC(handle);
    ThrowLastErrorIfNull(fOpen.deviceContext);

    if (!(style.fStyle & WS_THICKFRAME)) RemoveSizingCommands(handle);
    // The system shows an MDI document whatever its style says.
    ::ShowWindow(handle, SW_HIDE);
    ::SetWindowLongPtrW(handle, kObjectSlot, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, GetWindowMark());
    if (AcceptsDroppedFiles()) SetAcceptsDroppedFiles(true);
    fDropTarget = new CWinDragTarget(*this);
}

HWND CWindow::FindNativeParent() const {
    const HWND owner = GetOwnerWindow();
    if (!IsMDIDocument()) return owner;

    const CWindow* const frame = FromHandle(owner);
    const HWND client = frame ? frame->GetMDIClient() : nullptr;
    ThrowErrorCodeIfFalse(client != nullptr, ERROR_INVALID_WINDOW_HANDLE);
    return client;
}

void CWindow::AddSizeBox() {
    const IntRect corner = IntRect::At(GetFrame().GetBottomRight() - CSizeBox::kSize, CSizeBox::kSize);
    Add<CSizeBox>(corner, kView_NoOptions, kBind_FixedBottomRight, kId_WindowSizeBox,
                  SizeBoxStyle{.live = GetFeatures().Has(kWin_LiveResize)});
}

void CWindow::TakeDown() {
    if (!fOpen.handle || std::exchange(fOpen.takingDown, true)) return;

    const WeakRef self{this};
    const ScopeExit finish{[&] {
        if (self) Dismantle();
    }};
    // A drag in this window must end while the view that it tracks exists.
    if (fTracker) fTracker->Cancel();
    if (self) WhileAlive([&] { Hide(); }, [&] { SetTargetFlags(TargetRole::None); }, [&] { OnTakingDown(); });
}

void CWindow::Dismantle() noexcept {
    if (!fOpen.handle) return;
    const WeakRef self{this};
    RunGuarded([&] {
        // Hide has done this, unless it failed.
        EndModality();
        WhileAlive([&] { DeleteChildren(); }, [&] { ResetGeometry(); });
    });
    if (self) DestroyNative();
}

void CWindow::DestroyNative() noexcept {
    if (CWinDragTarget* const target = std::exchange(fDropTarget, nullptr)) {
        target->Detach();
        target->Release();
    }
    ResetDrawingState();
    const OpenState closing = std::exchange(fOpen, {});
    ::SetWindowLongPtrW(closing.handle, GWLP_USERDATA, 0);
    ::SetWindowLongPtrW(closing.handle, kObjectSlot, 0);
    ::ReleaseDC(closing.handle, closing.deviceContext);
    if (IsMDIDocument()) {
        ::SendMessageW(closing.parent, WM_MDIDESTROY, reinterpret_cast<WPARAM>(closing.handle), 0);
        return;
    }
    // The system would destroy the menu with the window.
    if (fMenuBar) ::SetMenu(closing.handle, nullptr);
    ::DestroyWindow(closing.handle);
}

void CWindow::Close() noexcept {
    WhileAlive([&] { RunGuarded([&] { Stop(); }); },      //
               [&] { RunGuarded([&] { TakeDown(); }); },  //
               [&] { RemoveMenuBar(); });
}

}  // namespace Orvix
