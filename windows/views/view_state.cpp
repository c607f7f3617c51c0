// How being shown, enabled, active and minimised passes down the tree. A view gains a state before its children do,
// and loses it after them.
#include "windows/views/pane.h"
#include "windows/views/view.h"

#include <utility>

namespace Orvix {

void CView::Show() {
    if (IsShown()) return;
    fOptions.Clear(kView_Invisible);
    if (fParentShown) {
        RunSteps({&CView::SyncMessengerState, &CView::OnShown, &CView::InvalidateWhole, &CView::PassShownDown});
    }
}

void CView::Hide() {
    if (!IsShown()) return;
    InvalidateIfVisible();
    fOptions.Set(kView_Invisible);
    if (fParentShown) AnnounceHidden();
}

void CView::SetParentShown(bool shown) {
    if (std::exchange(fParentShown, shown) == shown || !IsShown()) return;
    if (shown) {
        RunSteps({&CView::SyncMessengerState, &CView::OnShown, &CView::PassShownDown});
    } else {
        AnnounceHidden();
    }
}

void CView::AnnounceHidden() {
    RunSteps({&CView::PassShownDown, &CView::LoseMouse, &CView::OnHidden, &CView::SyncMessengerState});
}

void CView::PassShownDown() {
    for (const auto& child : SnapshotChildren()) {
        if (child) child->SetParentShown(child->fParent && child->fParent->IsVisible());
    }
}

void CView::Enable() {
    if (IsOwnEnabled()) return;
    fOptions.Clear(kView_Disabled);
    if (fParentEnabled) {
        RunSteps({&CView::SyncMessengerState, &CView::OnEnabled, &CView::InvalidateIfVisible, &CView::PassEnabledDown});
    }
}

void CView::Disable() {
    if (!IsOwnEnabled()) return;
    fOptions.Set(kView_Disabled);
    if (fParentEnabled) {
        RunSteps(
            {&CView::PassEnabledDown, &CView::InvalidateIfVisible, &CView::OnDisabled, &CView::SyncMessengerState});
    }
}

void CView::SetParentEnabled(bool enabled) {
    if (std::exchange(fParentEnabled, enabled) == enabled || !IsOwnEnabled()) return;
    if (enabled) {
        RunSteps({&CView::SyncMessengerState, &CView::OnEnabled, &CView::PassEnabledDown});
    } else {
        RunSteps({&CView::PassEnabledDown, &CView::OnDisabled, &CView::SyncMessengerState});
    }
}

void CView::PassEnabledDown() {
    for (const auto& child : SnapshotChildren()) {
        if (child) child->SetParentEnabled(child->fParent && child->fParent->IsEnabled());
    }
}

void CView::Activate() {
    if (std::exchange(fActive, true)) return;
    RunSteps({&CView::InvalidateForActivation, &CView::OnActivated, &CView::RefocusIfTarget, &CView::PassActiveDown});
}

void CView::Deactivate() {
    if (!std::exchange(fActive, false)) return;
    RunSteps({&CView::InvalidateForActivation, &CView::PassActiveDown, &CView::LoseMouse, &CView::OnDeactivated});
}

void CView::PassActiveDown() {
    TellChildren(fActive ? &CView::Activate : &CView::Deactivate);
}

void CView::InvalidateForActivation() {
    if (fOptions.Has(kView_InvalidOnActivate)) InvalidateIfVisible();
}

void CView::RefocusIfTarget() {
    if (IsTarget()) OnTargetFocus();
}

void CView::Restore() {
    if (std::exchange(fSizeState, SizeState::Normal) == SizeState::Normal) return;
    RunSteps({&CView::OnRestored, &CView::PassSizeStateDown});
}

void CView::Minimize() {
    if (std::exchange(fSizeState, SizeState::Minimized) == SizeState::Minimized) return;
    RunSteps({&CView::PassSizeStateDown, &CView::OnMinimized});
}

void CView::Maximize() {
    if (std::exchange(fSizeState, SizeState::Maximized) == SizeState::Maximized) return;
    RunSteps({&CView::OnMaximized, &CView::PassSizeStateDown});
}

void CView::PassSizeStateDown() {
    switch (fSizeState) {
        case SizeState::Normal: return TellChildren(&CView::Restore);
        case SizeState::Minimized: return TellChildren(&CView::Minimize);
        case SizeState::Maximized: return TellChildren(&CView::Maximize);
    }
}

}  // namespace Orvix
