// A pane's link to its parent, and its part in the keyboard and the mouse.
#include "windows/views/pane.h"

#include "core/errors/guard.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "drawing/graphics/border.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {

// The pane is linked as the last child but not yet owned. If the constructor of a subclass throws
// after this, ~CPane still runs and unlinks it again.
CPane::CPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, IntPoint contentSize,
             CObjID id)
    : CView(&parent, frame, options, binding, contentSize, id) {
    parent.Link(parent.CountChildren(), *this);
}

CPane::CPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id)
    : CPane(parent, frame, options, binding, frame.GetSize(), id) {}

CPane::CPane(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
             ViewBinding binding, IntPoint contentSize, CObjID id)
    : CPane(parent, frame, options, binding, contentSize, id) {
    ReadTipProperties(context, *this);
}

CPane::CPane(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
             ViewBinding binding, CObjID id)
    : CPane(parent, context, frame, options, binding, frame.GetSize(), id) {}

CPane::CPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})) {}

CPane::~CPane() {
    Close();
}

void CPane::Close() noexcept {
    // The flag is set before the message goes out, so a second call does not send it again, even
    // one made by a receiver of the message. The message goes first, while the children and the
    // parent are still there. Exceptions are caught step by step because the function is noexcept.
    if (!std::exchange(fClosed, true)) RunGuarded([this] { PassUpCommand({this, kMessage_DisposePane}); });
    DeleteChildren();
    // The border goes last, so that its area is invalidated too.
    if (fParent) RunGuarded([this] { fParent->Unlink(*this); });
    fBorder.reset();
    fHotKey = 0;
}

void CPane::MeasureForLayout(CView&, CViewBuildContext& context) {
    context.GetAttributes().AddCushions();
}

void CPane::AttachToParent(CView& parent) {
    fParent = &parent;
    SetSupervisor(&parent);
    // This supplies the context and the shown state, so it must come before the invalidation
    // below. SyncSubtree is last, when the whole subtree has its new state.
    InheritFromParent();
    BindToParent({});
    InvalidateIfVisible();
    SyncSubtree();
}

void CPane::DetachFromParent() {
    fParent = nullptr;
    SetSupervisor(nullptr);
    // With the parent already null, this leaves the pane and all its descendants without a
    // context, hidden, disabled and inactive.
    InheritFromParent();
}

// The whole subtree must follow, or it would go on drawing into the window that it has left.
void CPane::InheritFromParent() {
    // ListHotKey finds the window through fContext. The pane must therefore leave the old window's
    // list before the pointer changes, and can join the new one only afterwards.
    ListHotKey(false);
    fContext = fParent ? fParent->fContext : nullptr;
    fParentShown = fParent && fParent->IsVisible();
    fParentEnabled = fParent && fParent->IsEnabled();
    fActive = fParent && fParent->IsActive();
    fSizeState = fParent ? fParent->fSizeState : SizeState::Normal;
    ListHotKey(true);
    // The children read these fields from this pane, so they follow only when its own are final.
    for (CPane* child : fChildren) {
        child->InheritFromParent();
    }
}

void CPane::SyncSubtree() {
    SyncMessengerState();
    TellChildren(static_cast<Step>(&CPane::SyncSubtree));
}

std::size_t CPane::GetIndexInParent() const {
    return fParent ? fParent->IndexOfChild(this) : 0;
}

// Adds up the offsets on the way to the root: a parent at (10, 20) in the window and a parent
// offset of (5, 5) give (15, 25). A detached pane answers the origin.
IntPoint CPane::GetWindowOffset() const {
    return fParent ? fParent->GetWindowOffset() + GetParentOffset() : IntPoint{};
}

IntRect CPane::GetCenteringRect() const {
    return fParent ? fParent->GetContentFrame() : IntRect{};
}

void CPane::SetHotKeyId(char32_t character) {
    if (HasHotKeyId() && character != 0) {
        fHotKey = character;  // keeps its place among the window's hot keys
        return;
    }
    // ListHotKey does nothing while fHotKey is zero. A key that is being cleared must thus be
    // unlisted before the assignment, and a new one listed after it.
    ListHotKey(false);
    fHotKey = character;
    ListHotKey(true);
}

void CPane::ListHotKey(bool listed) {
    CWindow* const window = HasHotKeyId() ? GetWindow() : nullptr;
    if (window) listed ? window->AddHotKeyPane(*this) : window->RemoveHotKeyPane(*this);
}

// A usable pane that is not engaged, or that is the target already, answers true without asking
// for anything. Otherwise the answer is whether the target could be taken.
bool CPane::TakeTarget() {
    if (!IsUsable()) return false;
    return !IsEngaged() || IsTarget() || TakeTarget(GetTargetForce());
}

// The ring needs both an active pane and the target. OnTargetGained and OnActivated each test the
// other condition, so the two may arrive in either order, and the loss of either removes the ring.
void CPane::OnTargetGained() {
    if (IsActive()) ShowTargetRing(true);
}

void CPane::OnTargetLost() {
    ShowTargetRing(false);
}

void CPane::OnActivated() {
    if (IsOnTargetPath()) ShowTargetRing(true);
}

void CPane::OnDeactivated() {
    ShowTargetRing(false);
}

// The ring takes the place of the border: showing it replaces the present one, and hiding it
// leaves the pane with none.
void CPane::ShowTargetRing(bool shown) {
    if (HasTargetRing()) SetFrameObject(shown ? std::make_unique<CFrameBorder>(kFrameTargetRing) : nullptr);
}

bool CPane::Covers(RealPoint pointInParent) const {
    return GetOuterRegion().ContainsPoint(FloorToIntPoint(pointInParent) - GetParentOffset());
}

// Rounding goes down, not towards zero, so a point at -0.5 becomes -1 and does not count as inside
// an interior that starts at 0.
bool CPane::IsInInterior(RealPoint point) const {
    return GetContentRegion().ContainsPoint(FloorToIntPoint(point));
}

CView* CPane::HitTest(RealPoint point) {
    return IsInInterior(point) ? CView::HitTest(point) : this;
}

void CPane::MouseMovedInPane(const CEventInfo& event) {
    if (IsInInterior(event.fPoint)) return DispatchMouseMoved(event);
    // SetMouseView may run code that deletes this pane, so the reference is checked before the
    // border's handler is called.
    const WeakRef self{this};
    SetMouseView(*this, event);
    if (self) OnFrameMouseMoved(event);
}

void CPane::MouseDownInPane(const CMouseEventInfo& event) {
    ButtonInPane(event, &CView::DispatchMouseDown, &CPane::OnFrameMouseDown);
}

void CPane::MouseUpInPane(const CMouseEventInfo& event) {
    ButtonInPane(event, &CView::DispatchMouseUp, &CPane::OnFrameMouseUp);
}

// Sends a button event either to the interior or to the border, with the port clipped to that part
// alone. The saved state puts the clip back on each way out, unless the context itself has been
// deleted.
void CPane::ButtonInPane(const CMouseEventInfo& event, ButtonStep inInterior, PaneButtonStep onBorder) {
    CContext& port = *fContext;
    const CContextState saved{port};
    if (IsInInterior(event.fPoint)) {
        port.SetClip(port.GetClip() & GetContentRegion());
        return (this->*inInterior)(event);
    }

    port.SetClip(port.GetClip() - GetContentRegion());
    const WeakRef self{this};
    // An engaged pane that cannot become the target ignores the button on its border.
    if (IsEngaged() && !BecomeTarget(Force::No)) return;
    ResetClickCount();
    if (self) (this->*onBorder)(event);
}

}  // namespace Orvix
