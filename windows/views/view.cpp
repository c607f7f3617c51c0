// A view's life, and its place in the tree.
#include "windows/views/view.h"

#include "core/base/scope_exit.h"
#include "windows/tips/tip.h"
#include "windows/views/pane.h"
#include "windows/window/window.h"

#include <algorithm>

namespace Orvix {
namespace {

// When several options are set the order decides: a tab stop wins over a bullseye, and a bullseye
// over a plain target.
TargetRole GetTargetRole(ViewOptions options) {
    if (options.Has(kView_TabStop)) return TargetRole::TabStop;
    if (options.Has(kView_Bullseye)) return TargetRole::Bullseye;
    return options.Has(kView_Target) ? TargetRole::Target : TargetRole::None;
}

}  // namespace

// The frame is stored in two parts: its corner as the location, and its size as bounds that start
// at the origin. The content size is independent of both.
CView::CView(CMessenger* supervisor, const IntRect& frame, ViewOptions options, ViewBinding binding,
             IntPoint contentSize, CObjID id)
    : fGeometry{.location = frame.GetTopLeft(),
                .bounds = IntRect::At({}, frame.GetSize()),
                .extent = {},
                .contentFrame = IntRect::At({}, contentSize),
                .binding = binding,
                .bigCoordinates = options.Has(kView_BigCoordinates)},
      fOptions(options),
      fTargetRole(GetTargetRole(options)) {
    SetId(id);
    SetSupervisor(supervisor);
    fGeometry.UpdateExtent();
}

// Panes and contexts delete their children themselves, since a child needs its parent's regions to leave.
CView::~CView() = default;

// Only the binding survives. Since fReady is cleared, the next MakeReady calls OnReady again.
void CView::ResetGeometry() {
    ForgetTargetLinks();
    fGeometry = {.location = {}, .bounds = {}, .extent = {}, .contentFrame = {}, .binding = GetBind()};
    fOptions = kView_Invisible | kView_Disabled;
    fTargetRole = TargetRole::None;
    fSizeState = SizeState::Normal;
    fParentShown = fParentEnabled = fActive = fReady = fTracksIdle = false;
}

// Children become ready before their parent, the last one first. They are visited even when this
// view is ready already, so panes added later get their turn. The weak references allow for an
// OnReady that deletes views.
void CView::MakeReady() {
    const WeakRef self{this};
    const auto children = SnapshotChildren();
    std::for_each(children.rbegin(), children.rend(), [](const WeakRef<CPane>& child) {
        if (child) child->MakeReady();
    });
    if (!self || fReady) return;
    OnReady();
    if (self) fReady = true;
}

void CView::NotifyChildrenNative() {
    TellChildren(&CView::NotifyChildrenNative);
}

void CView::InsertChild(std::size_t index, std::unique_ptr<CPane> child) {
    if (!child) return;
    Link(index, *child);
    Own(std::move(child));
}

void CView::AddChild(std::unique_ptr<CPane> child) {
    InsertChild(CountChildren(), std::move(child));
}

// A child that is linked but not owned is unlinked all the same, and the answer is then null.
std::unique_ptr<CPane> CView::RemoveChild(CPane& child) {
    std::unique_ptr<CPane> owned = Disown(child);
    if (child.fParent == this) Unlink(child);
    return owned;
}

void CView::DeleteChild(CPane& child) {
    // One that is not owned is still being constructed or already being destroyed, or is a member of something.
    if (!Disown(child) && child.fParent == this) child.Close();
}

void CView::DeleteChildren() {
    // The list is read afresh each time, because deleting one child may take others with it. The
    // loop ends because Unlink erases the child even when one of its steps throws.
    while (HasChildren()) {
        DeleteChild(*fChildren.back());
    }
}

void CView::Own(std::unique_ptr<CPane> child) {
    fOwnedChildren.push_back(std::move(child));
}

std::unique_ptr<CPane> CView::Disown(const CPane& child) {
    const auto place = std::ranges::find(fOwnedChildren, &child, &std::unique_ptr<CPane>::get);
    if (place == fOwnedChildren.end()) return nullptr;
    // Moved out before the erase, so that the vector drops an empty pointer and not the pane.
    std::unique_ptr<CPane> owned = std::move(*place);
    fOwnedChildren.erase(place);
    return owned;
}

void CView::Link(std::size_t index, CPane& child) {
    // An index past the end appends.
    fChildren.insert(fChildren.begin() + static_cast<std::ptrdiff_t>(std::min(index, CountChildren())), &child);
    // If attaching throws, the child is taken out of the list again, so no dangling pointer is
    // left there.
    ScopeExit undo{[&] { std::erase(fChildren, &child); }};
    child.AttachToParent(*this);
    undo.Dismiss();
}

void CView::Unlink(CPane& child) {
    // Runs at the end of the scope, also after an exception. The steps below need the child still
    // attached, as its visible region comes from its parent.
    const ScopeExit detach{[&] {
        std::erase(fChildren, &child);
        child.DetachFromParent();
    }};
    child.CMessenger::Activate(false);
    child.SwitchOn(false);
    child.InvalidateIfVisible();
}

// Callers walk this copy because a step may add, remove or delete children; a deleted one then
// reads as null.
std::vector<WeakRef<CPane>> CView::SnapshotChildren() const {
    return {fChildren.begin(), fChildren.end()};
}

void CView::TellChildren(Step step) {
    for (const auto& child : SnapshotChildren()) {
        if (child) (child.Get()->*step)();
    }
}

void CView::RunSteps(std::initializer_list<Step> steps) {
    const WeakRef self{this};
    for (const Step step : steps) {
        // Any step may delete this view, and the remaining ones are then skipped.
        if (self) (this->*step)();
    }
}

// Null for a detached view, and also when the root is a context that is not a window.
CWindow* CView::GetWindow() const {
    return dynamic_cast<CWindow*>(fContext);
}

// Answers the number of children when the pane is not among them.
std::size_t CView::IndexOfChild(const CPane* child) const {
    return static_cast<std::size_t>(std::ranges::find(fChildren, child) - fChildren.begin());
}

// All direct children are compared before any subtree is searched, so a direct child wins over a
// deeper match under an earlier sibling. After that each subtree is searched completely before the
// next.
CPane* CView::FindChild(CObjID id, Search search) const {
    for (CPane* child : fChildren) {
        if (child->GetId() == id) return child;
    }
    if (search == Search::Shallow) return nullptr;
    for (const CPane* child : fChildren) {
        if (CPane* found = child->FindChild(id, search)) return found;
    }
    return nullptr;
}

CView* CView::FindAncestor(CObjID id, Search search) const {
    // One return covers both ends of the search: null at the root, or the parent that matches.
    if (!fParent || fParent->GetId() == id) return fParent;
    return search == Search::Deep ? fParent->FindAncestor(id, search) : nullptr;
}

CMessenger* CView::FindChildById(CObjID id) {
    for (CPane* child : fChildren) {
        if (CMessenger* found = child->FindById(id)) return found;
    }
    return nullptr;
}

}  // namespace Orvix
