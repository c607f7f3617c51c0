// How messengers negotiate the keyboard target.
#include "core/messages/messenger.h"
#include "core/process/process.h"

#include <utility>

namespace Orvix {
namespace {

CMessenger* gCurrentTarget = nullptr;

}  // namespace

CMessenger* CurrentTarget() {
    return gCurrentTarget ? gCurrentTarget : CurrentProcess();
}

bool QueryCurrentTarget(Force force) {
    return !gCurrentTarget || gCurrentTarget->AgreeToLoseTarget(force);
}

CMessenger::~CMessenger() {
    if (IsTarget()) gCurrentTarget = nullptr;
    if (CProcess* process = CurrentProcess()) process->ForgetMessengerTasks(*this);
}

bool CMessenger::IsTarget() const {
    return gCurrentTarget == this;
}

void CMessenger::Activate(bool activated) {
    if (std::exchange(fActivated, activated) == activated) return;
    if (activated) {
        OnMessengerActivated();
        if (fSwitchedOn) OnEngaged();
    } else {
        GiveUpTarget(Force::Yes);
        if (fSwitchedOn) OnDisengaged();
        OnMessengerDeactivated();
    }
}

void CMessenger::SwitchOn(bool switchedOn) {
    if (std::exchange(fSwitchedOn, switchedOn) == switchedOn) return;
    if (switchedOn) {
        if (fActivated) OnEngaged();
    } else {
        ReleaseTarget(Force::Yes);
        if (fActivated) OnDisengaged();
    }
}

CMessenger* CMessenger::GetSelfIfEngaged() {
    return IsEngaged() ? this : nullptr;
}

CMessenger* CMessenger::FindEngaged() {
    if (IsEngaged()) return this;
    return fSupervisor ? fSupervisor->FindEngaged() : nullptr;
}

CMessenger* CMessenger::FindEngagedUp() {
    if (IsEngaged()) return this;
    return fSupervisor ? fSupervisor->FindEngagedUp() : nullptr;
}

CMessenger* CMessenger::GetTargetLeaf() {
    CMessenger* leaf = nullptr;
    for (CMessenger* below = fSubTarget.Get(); below; below = below->fSubTarget.Get()) {
        if (below->IsEngaged()) leaf = below;
    }
    return leaf ? leaf : GetSelfIfEngaged();
}

bool CMessenger::BecomeTarget(Force force) {
    if (!IsEngaged()) return TakeTargetAtLeaf(force);
    if (IsTarget()) return true;

    // A field that loses the target reports its value, and the handler of that may delete anything.
    const WeakRef self{this};
    if (fSubTarget && !fSubTarget->ResignTarget(force)) return false;
    if (self && fSupervisor && !fSupervisor->AcceptSubTarget(*this, force)) return false;
    if (!self) return false;
    MakeTarget(true);
    return true;
}

bool CMessenger::TakeTarget(Force force) {
    const WeakRef self{this};
    if (!BecomeTarget(force)) return false;
    if (self) OnTookTarget();
    return true;
}

bool CMessenger::TakeTargetAtLeaf(Force force) {
    if (!fActivated) return false;
    if (fOnTargetPath) return true;
    CMessenger* const leaf = GetTargetLeaf();
    return leaf && leaf->BecomeTarget(force);
}

bool CMessenger::GiveUpTarget(Force force) {
    if (!fOnTargetPath) return true;

    CMessenger* successor = nullptr;
    if (fSupervisor) {
        successor = fSupervisor->FindEngaged();
        if (!successor || successor == this) successor = fSupervisor->FindEngagedUp();
    }
    if (!successor) successor = CurrentProcess();
    return successor ? successor->BecomeTarget(force) : ResignTarget(force);
}

bool CMessenger::ReleaseTarget(Force force) {
    return !IsTarget() || GiveUpTarget(force);
}

bool CMessenger::AcceptSubTarget(CMessenger& child, Force force) {
    if (!fActivated) return false;

    const WeakRef self{this};
    const WeakRef applicant{&child};
    if (fSupervisor && !fSupervisor->AcceptSubTarget(*this, force)) return false;
    if (self && fSubTarget && fSubTarget.Get() != applicant.Get() && !fSubTarget->ResignTarget(force)) return false;
    if (!self || !applicant) return false;

    fSubTarget = applicant;
    MakeTarget(false);
    if (self) SetOnTargetPath(true);
    return true;
}

bool CMessenger::ResignTarget(Force force) {
    if (!fOnTargetPath) return true;

    const WeakRef self{this};
    if (!AgreeToLoseTarget(force) && force == Force::No) return false;
    if (self && fSubTarget && !fSubTarget->ResignTarget(force)) return false;
    if (self) SetOnTargetPath(false);
    return true;
}

void CMessenger::ForgetTarget(const CMessenger& child) {
    if (fSubTarget.Get() == &child) fSubTarget = nullptr;
}

void CMessenger::ForgetTargetLinks() {
    fSubTarget = nullptr;
    if (fSupervisor) fSupervisor->ForgetTarget(*this);
}

void CMessenger::SetOnTargetPath(bool onPath) {
    const WeakRef self{this};
    if (!onPath) MakeTarget(false);
    if (!self || std::exchange(fOnTargetPath, onPath) == onPath) return;
    if (onPath) {
        OnTargetGained();
    } else {
        OnTargetLost();
    }
}

void CMessenger::MakeTarget(bool target) {
    if (!target) {
        if (IsTarget()) std::exchange(gCurrentTarget, nullptr)->OnFocusLost();
        return;
    }

    const WeakRef self{this};
    fSubTarget = nullptr;
    SetOnTargetPath(true);
    // The negotiation does not reach a target that shares no supervisor with this messenger.
    if (gCurrentTarget && gCurrentTarget != self.Get()) gCurrentTarget->SetOnTargetPath(false);
    if (self && std::exchange(gCurrentTarget, this) != this) OnTargetFocus();
}

void CMessenger::OnTargetFocus() {
    const WeakRef self{this};
    if (const HWND window = GetFocusWindow(); window && window != ::GetFocus()) ::SetFocus(window);
    if (self) OnFocusGained();
    if (self) NotifyTargetChanged();
}

}  // namespace Orvix
