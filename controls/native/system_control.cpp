/*
 * Hosts a native child window inside a pane and keeps the two in step. The constructors only set
 * up the pane; CreateNative makes the window, subclasses it and places it, and while there is none
 * the methods that act on it do nothing. Native messages arrive at HandleNativeMessage, which
 * hands them to a handler per kind, and CallDefaultProc leads back to the control's own procedure.
 * Changes of frame, visibility, enabling and activation flow the other way, through PlaceNative,
 * UpdateNativeShape and the state handlers. The destructor ends the link.
 */
#include "controls/native/system_control.h"

#include "core/errors/system_error.h"
#include "core/geometry/native_geometry.h"
#include "core/platform/activation_scope.h"
#include "core/platform/module.h"
#include "drawing/values/gdi_handles.h"
#include "layout/building/builder_registry.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/pane_builder.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Orvix {
namespace {

/// Where a native window waits while its pane lies wholly outside its parent.
constexpr IntPoint kParkingPlace{4096, 4096};

// Added in all three constructors, so a caller or a layout cannot leave these bits out.
constexpr ViewOptions kForcedOptions = kView_InvalidOnActivate;
constexpr ViewBinding kForcedBinding = kBind_PortCoordinates;

constexpr std::array kControlKinds{WindowTypeKind::Control, WindowTypeKind::RadioPopup, WindowTypeKind::ComboBox};

bool IsControlKindId(LONG_PTR id) {
    return std::ranges::any_of(
        kControlKinds, [id](WindowTypeKind kind) { return id == static_cast<LONG_PTR>(WindowTypeCodeFor(kind)); });
}

// The layout gives the native window's frame, while the pane is larger by the insets. An interior
// of 100 by 20 with uniform insets of 2 makes a pane of 104 by 24, and GetLocalNativeRect takes
// the 2 off again.
IntRect ReadNativeFrame(const CViewBuildContext& context, CView& parent, const Insets& insets) {
    return insets.GetOuter(ReadFrameInterior(context, &parent));
}

}  // namespace

// The base is built before fInsets is set, so the pane's frame has to come from the parameter, not
// from the field.
CSystemControl::CSystemControl(CView& parent, const CViewBuildContext& context, Insets insets)
    : CPane(parent, context, ReadNativeFrame(context, parent, insets),
            ReadViewOptions(context, {}, {.forced = kForcedOptions}),
            ReadViewBinding(context, {}, {.forced = kForcedBinding}), ReadViewId(context, {})),
      fInsets(insets),
      fFont(ReadControlFont(context)) {}

CSystemControl::CSystemControl(CView& parent, const CViewBuildContext& context, const IntRect& nativeRect,
                               Insets insets, ViewOptions options, ViewBinding binding, CObjID id, const CFont& font)
    : CPane(parent, context, insets.GetOuter(nativeRect), options | kForcedOptions, binding | kForcedBinding, id),
      fInsets(insets),
      fFont(font) {}

CSystemControl::CSystemControl(CView& parent, const IntRect& nativeRect, Insets insets, ViewOptions options,
                               ViewBinding binding, CObjID id, const CFont& font)
    : CPane(parent, insets.GetOuter(nativeRect), options | kForcedOptions, binding | kForcedBinding, id),
      fInsets(insets),
      fFont(font) {}

// Derived parts are already destroyed here, so a message that arrives during closing can no longer
// reach their overrides.
CSystemControl::~CSystemControl() {
    CloseNative();
}

// ---- Finding the control of a native window ----

bool CSystemControl::IsFrameworkControl(HWND window) {
    // Looks at the id alone. ControlOfWindow is the call that finds the object.
    return window && IsControlKindId(::GetWindowLongPtrW(window, GWLP_ID));
}

CSystemControl* CSystemControl::ControlOfWindow(HWND window) {
    return OwnerOfNative<CSystemControl>(window, &IsControlKindId);
}

// False means either that the window has no control here or that its control left the code
// unhandled.
bool CSystemControl::DispatchCommand(HWND child, WORD code) {
    CSystemControl* const control = ControlOfWindow(child);
    return control && control->OnNotifyCode(code);
}

// ---- The native window's life ----

HWND CSystemControl::CreateNative(const wchar_t* className, DWORD style, DWORD extendedStyle, WindowTypeKind kind,
                                  const CStr& text) {
    CWindow* const window = GetWindow();
    const HWND parent = window ? window->GetWindowHandle() : nullptr;
    // A pane that has no native parent yet gets null without an error, whereas a failed creation
    // throws below.
    if (!parent) return nullptr;

    const IntRect rect = LocalToWindowRect(GetLocalNativeRect());
    const std::wstring title = text.Localized().ToStdWString();
    // For a child window the menu argument of CreateWindowExW carries its id. The kind goes there,
    // where IsControlKindId looks for it, so controls of one kind share the same id.
    const auto id = static_cast<UINT_PTR>(WindowTypeCodeFor(kind));
    HWND native = nullptr;
    {
        const CActivationScope activation;
        native =
            ::CreateWindowExW(extendedStyle, className, title.c_str(), style, rect.left, rect.top, rect.GetWidth(),
                              rect.GetHeight(), parent, reinterpret_cast<HMENU>(id), GetHostModuleHandle(), nullptr);
    }
    ThrowLastErrorIfNull(native);
    // Attaching must precede placing, because PlaceNative returns at once while Native() is null.
    AttachNative(native);
    PlaceNative();
    // UpdateNativeShape leaves the window of an invisible pane alone, so one created with
    // WS_VISIBLE has to be hidden here.
    if (!IsVisible()) ::ShowWindow(Native(), SW_HIDE);
    ::EnableWindow(Native(), IsActive() && IsEnabled());
    return native;
}

// WM_SETFONT passes a handle that the native control neither copies nor owns, so fFont has to keep
// the font alive for as long as the control uses it.
void CSystemControl::AttachNative(HWND native) {
    fSubclass.Attach(
        native,
        &NativeProcedure<CSystemControl, &CSystemControl::ControlOfWindow, &CSystemControl::HandleNativeMessage>, this,
        *this, GetWindow());
    ::SendMessageW(native, WM_SETFONT, reinterpret_cast<WPARAM>(fFont.GetHandle()), FALSE);
}

void CSystemControl::CloseNative() noexcept {
    fSubclass.Close();
}

// ---- Native messages ----

LRESULT CSystemControl::CallDefaultProc(const NativeMessage& message) {
    // A handler that does not end here keeps the message from the control's built-in behaviour.
    return fSubclass.CallPrevious(message);
}

LRESULT CSystemControl::HandleNativeMessage(const NativeMessage& message) {
    // Calls through pointers to virtual members reach the overrides, so a key for a CEditString
    // goes to its own OnKey although the table names this class. The table holds no object state
    // and can be static.
    static constexpr NativeHandlers<CSystemControl> kHandlers{
        .setFocus = &CSystemControl::OnSetFocus,
        .killFocus = &CSystemControl::OnKillFocus,
        .paint = &CSystemControl::OnPaint,
        .cancelMode = &CSystemControl::OnCancelMode,
        .setCursor = &CSystemControl::OnSetCursor,
        .key = &CSystemControl::OnKey,
        .systemKey = &CSystemControl::OnSystemKey,
        .leftButtonDown = &CSystemControl::OnLeftButtonDown,
        .leftButtonUp = &CSystemControl::OnLeftButtonUp,
        .leftButtonDoubleClick = &CSystemControl::OnLeftButtonDoubleClick,
        .rightButtonDown = &CSystemControl::OnRightButtonDown,
        .rightButtonUp = &CSystemControl::OnRightButtonUp,
        .rightButtonDoubleClick = &CSystemControl::OnRightButtonDoubleClick,
        .other = &CSystemControl::OnOtherMessage,
    };
    return kHandlers.Dispatch(*this, message);
}

LRESULT CSystemControl::OnSetFocus(const NativeMessage& message) {
    return fSubclass.FollowFocus(*this, message, CNativeSubclass::FocusCues::Show);
}

LRESULT CSystemControl::OnKillFocus(const NativeMessage& message) {
    return CallDefaultProc(message);
}

LRESULT CSystemControl::OnPaint(const NativeMessage& message) {
    return CallDefaultProc(message);
}

LRESULT CSystemControl::OnCancelMode(const NativeMessage& message) {
    return CallDefaultProc(message);
}

// TRUE ends the processing of WM_SETCURSOR, and as the previous procedure is not called, the
// native control does not put its own cursor back.
LRESULT CSystemControl::OnSetCursor(const NativeMessage&) {
    return TRUE;
}

// The native control does not see the key at all unless a derived class overrides this and passes
// it on.
LRESULT CSystemControl::OnKey(const NativeMessage& message) {
    CWindow::DispatchKeyMessage(message);
    return 0;
}

LRESULT CSystemControl::OnSystemKey(const NativeMessage& message) {
    return fSubclass.OfferSystemKey(*this, message);
}

// The button handlers all take this route instead of CallDefaultProc, with the target force asked
// for afresh at each click.
LRESULT CSystemControl::OnLeftButtonDown(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemControl::OnLeftButtonUp(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemControl::OnLeftButtonDoubleClick(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemControl::OnRightButtonDown(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemControl::OnRightButtonUp(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemControl::OnRightButtonDoubleClick(const NativeMessage& message) {
    return fSubclass.ClickUnlessRefused(*this, GetTargetForce(), message);
}

LRESULT CSystemControl::OnOtherMessage(const NativeMessage& message) {
    return CallDefaultProc(message);
}

void CSystemControl::AfterKey() {
    CWindow::ResetKeyRepeat();
}

// ---- The control ----

HBRUSH CSystemControl::GetControlColor(const NativeMessage&) {
    return nullptr;
}

bool CSystemControl::OnNotifyCode(WORD) {
    return false;
}

void CSystemControl::SetFont(const CFont& font) {
    fFont = font;
    // Without a window the font is still kept, and AttachNative sends it later.
    if (!Native()) return;
    ::SendMessageW(Native(), WM_SETFONT, reinterpret_cast<WPARAM>(fFont.GetHandle()), FALSE);
    if (IsVisible()) InvalidateAll();
}

void CSystemControl::SetText(const CStr& text) {
    // Unlike a font, a text set before the window exists is not stored; the first text comes from
    // the argument of CreateNative.
    if (!Native()) return;
    ::SetWindowTextW(Native(), text.Localized().ToStdWString().c_str());
    if (IsVisible()) InvalidateAll();
}

CStr CSystemControl::GetNativeText() const {
    if (!Native()) return {};
    // The system may report more than the real length, so this only sizes the buffer, with one
    // more for the terminator, and the count actually read decides the result.
    const int length = ::GetWindowTextLengthW(Native());
    if (length <= 0) return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int read = ::GetWindowTextW(Native(), buffer.data(), length + 1);
    if (read <= 0) return {};
    return CStr::CStrFromStdWString({buffer.data(), static_cast<std::size_t>(read)});
}

// ---- Place and shape ----

IntRect CSystemControl::GetLocalNativeRect() const {
    // A pane smaller than its insets would give an inverted rectangle. With a width of 3 and
    // insets of 2, left is 2 and right is 1; right is then raised to 2, for a width of 0.
    IntRect rect = fInsets.GetInterior(ParentToLocalRect(GetFrame()));
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

IntRect CSystemControl::GetNativeRect() const {
    return LocalToParentRect(GetLocalNativeRect());
}

void CSystemControl::AdjustBounds(const EdgeDeltas& change) {
    // The base goes first, since PlaceNative works from the frame that it changes.
    CPane::AdjustBounds(change);
    PlaceNative();
}

void CSystemControl::PlaceNative() {
    if (!Native()) return;
    const IntRect local = GetLocalNativeRect();
    const CView* const parent = GetParentView();
    // The slightest overlap keeps the window at its true place, and UpdateNativeShape clips what
    // sticks out. Only a window with no overlap is parked, at its full size.
    const bool inParent = parent && !ParentToLocalRect(parent->GetBounds()).Intersection(local).IsEmpty();
    const IntRect target = inParent ? LocalToWindowRect(local) : IntRect::At(kParkingPlace, local.GetSize());

    // GetWindowRect answers in screen coordinates, but the target is relative to the parent
    // window. Mapping the rectangle as two points converts both corners, so that the comparison
    // below is like with like.
    RECT current{};
    ::GetWindowRect(Native(), &current);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(Native()), reinterpret_cast<POINT*>(&current), 2);
    if (FromNative(current) != target) {
        // Hidden while it moves, so that it paints nowhere on the way; but a control that has the focus stays, since
        // hiding would take the focus from it.
        if (::GetFocus() != Native()) ::ShowWindow(Native(), SW_HIDE);
        ::SetWindowPos(Native(), nullptr, target.left, target.top, target.GetWidth(), target.GetHeight(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    // Needed even when nothing moved, as the visible part can change while the frame stands still.
    // It also shows the window again after the hiding above.
    UpdateNativeShape();
}

void CSystemControl::UpdateNativeShape() {
    if (!Native() || !IsVisible()) return;
    CRegion visible = GetVisibleRegion();
    if (visible.IsEmpty()) {
        ::SetWindowRgn(Native(), nullptr, FALSE);
        if (::IsWindowVisible(Native())) ::ShowWindow(Native(), SW_HIDE);
        return;
    }
    // A window region is measured from the window's own top left corner. With insets of 2, a
    // visible part that starts at (2, 2) in the pane starts at (0, 0) here.
    visible.Offset(-GetLocalNativeRect().GetTopLeft());
    // Only the bounding box counts: an L-shaped visible part gives the whole rectangle around it.
    const IntRect shape = visible.GetBounds();
    RECT currentBox{};
    // ERROR also means that no region is set, so the first pass always sets one. Later passes skip
    // an unchanged box and spare the redraw.
    const bool hasRegion = ::GetWindowRgnBox(Native(), &currentBox) != ERROR;
    if (!hasRegion || FromNative(currentBox) != shape) {
        UniqueRegion region{::CreateRectRgn(shape.left, shape.top, shape.right, shape.bottom)};
        // The system owns the region once it has taken it.
        if (region && ::SetWindowRgn(Native(), region.get(), TRUE)) region.release();
    }
    if (!::IsWindowVisible(Native())) ::ShowWindow(Native(), SW_SHOW);
}

void CSystemControl::NotifyChildrenNative() {
    CPane::NotifyChildrenNative();
    UpdateNativeShape();
}

bool CSystemControl::OnDidScroll(IntPoint) {
    if (!IsVisible()) return false;
    InvalidateVisible();
    return true;
}

// UpdateWindow sends WM_PAINT directly, so the native control paints during this call and not when
// the message queue gets to it.
void CSystemControl::OnDraw(const CDrawArea&) {
    if (!Native()) return;
    ::InvalidateRect(Native(), nullptr, FALSE);
    ::UpdateWindow(Native());
}

// ---- State ----

void CSystemControl::OnShown() {
    if (!Native()) return;
    // The window may be out of place, since its shape is not updated while the pane is hidden.
    // Placing can also show it, so the frame test has to follow.
    PlaceNative();
    if (!IsFrameVisible()) ::ShowWindow(Native(), SW_HIDE);
}

void CSystemControl::OnHidden() {
    if (Native()) ::ShowWindow(Native(), SW_HIDE);
}

// The native window is enabled only while the pane is both active and enabled. This and
// OnActivated each test the other condition, while losing either one disables it at once.
void CSystemControl::OnEnabled() {
    if (Native() && IsActive()) ::EnableWindow(Native(), TRUE);
}

void CSystemControl::OnDisabled() {
    if (Native()) ::EnableWindow(Native(), FALSE);
}

void CSystemControl::OnActivated() {
    CPane::OnActivated();
    if (Native() && IsEnabled()) ::EnableWindow(Native(), TRUE);
}

void CSystemControl::OnDeactivated() {
    // The reverse of OnActivated: the native window stops taking input before the base handles the
    // change.
    if (Native()) ::EnableWindow(Native(), FALSE);
    CPane::OnDeactivated();
}

HWND CSystemControl::PassUpRequest() const {
    return Native() ? Native() : CPane::PassUpRequest();
}

void RegisterSystemControlBuilder() {
    BuilderRegistry::Register<CPaneBuilder<CSystemControl>>("CSystemControl");
}

}  // namespace Orvix
