// A view's part in the keyboard target, and the order in which Tab visits the tree.
#include "core/messages/keyboard_message.h"
#include "windows/views/pane.h"
#include "windows/views/view.h"

#include <algorithm>

namespace Orvix {
namespace {

CView* FirstTabStopAmong(std::span<CPane* const> panes) {
    for (CPane* pane : panes) {
        if (CView* stop = pane->FirstTabStop()) return stop;
    }
    return nullptr;
}

CView* LastTabStopAmong(std::span<CPane* const> panes) {
    for (auto pane = panes.rbegin(); pane != panes.rend(); ++pane) {
        if (CView* stop = (*pane)->LastTabStop()) return stop;
    }
    return nullptr;
}

/// The next stop that is the view or lies below it.
CView* NextTabStopWithin(CView& view, const CPane* fromChild, TabDirection direction) {
    const auto children = view.GetChildren();
    // An index outside the list means the search starts at the view itself and not at one of its
    // children.
    const std::size_t index = view.IndexOfChild(fromChild);
    const bool isChild = index < children.size();
    // Among children A, B and C, going forward from B searches C, and going backward searches A
    // and then the view, which comes before its children in the order.
    if (direction == TabDirection::Forward) return FirstTabStopAmong(isChild ? children.subspan(index + 1) : children);

    // Going backward from the view itself, what comes before it is not below it, so the search
    // must go on in the parent.
    if (!isChild) return nullptr;
    if (CView* stop = LastTabStopAmong(children.first(index))) return stop;
    return view.IsActiveTabStop() ? &view : nullptr;
}

}  // namespace

void CView::SetTargetFlags(TargetRole role) {
    fTargetRole = role;
    SyncMessengerState();
}

void CView::SyncMessengerState() {
    // Activate may run code that destroys the view, so the switch is made only if it is still
    // there.
    const WeakRef self{this};
    CMessenger::Activate(IsVisible() && IsEnabled() && IsTargetable());
    if (self) SwitchOn(IsVisible() && IsEnabled() && IsBullseye());
}

// A view comes before its children here and after them in LastTabStop, which makes one the reverse
// of the other. A view that is not activated hides its whole subtree from Tab.
CView* CView::FirstTabStop() {
    if (!IsActivated()) return nullptr;
    return IsActiveTabStop() ? this : FirstTabStopAmong(fChildren);
}

CView* CView::LastTabStop() {
    if (!IsActivated()) return nullptr;
    if (CView* stop = LastTabStopAmong(fChildren)) return stop;
    return IsActiveTabStop() ? this : nullptr;
}

CView* CView::NextTabStop(const CPane* fromChild, TabDirection direction) {
    if (!fParent && !IsActivated()) return nullptr;
    if (CView* stop = NextTabStopWithin(*this, fromChild, direction)) return stop;
    // Climbs with this view as the starting child, so the parent goes on with the siblings beside
    // it. The cast relies on a view with a parent being a pane.
    if (fParent) return fParent->NextTabStop(static_cast<const CPane*>(this), direction);
    // At the root the search wraps around, so it may come back to the view it started from.
    return direction == TabDirection::Forward ? FirstTabStop() : LastTabStop();
}

bool CView::TakeTabTarget(TabDirection) {
    return TakeTarget(Force::No);
}

bool CView::TargetFirstTabStop(TabDirection direction) {
    CView* const stop = NextTabStop(nullptr, direction);
    return stop && stop->TakeTarget(Force::No);
}

bool CView::DoKeyboard(const CKeyboardMessage& message) {
    const CModifierKeys modifiers = message.GetModifiers();
    if (!IsUsable() || IsNoTabNavigate() || !message.IsCharacter(U'\t')) return false;
    if (modifiers.HasAny(kModifier_Ctrl | kModifier_Alt | kModifier_Command)) return false;

    const TabDirection direction = modifiers.Has(kModifier_Shift) ? TabDirection::Backward : TabDirection::Forward;
    // Held weakly, because asking the old target to give way and revealing the new one can both
    // run code that destroys it.
    const WeakRef next{NextTabStop(nullptr, direction)};
    // The Tab counts as handled even when there is no stop or the target refuses to give way, so
    // it is not passed on as a character.
    if (!next || !AgreeToLoseTarget(Force::No)) return true;
    if (next) next->RevealSelf();
    if (next) next->TakeTabTarget(direction);
    return true;
}

}  // namespace Orvix
