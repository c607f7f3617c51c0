#include "core/process/executable.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "core/process/process.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

constinit WeakRef<CExecutable> gCurrentExecutable;

}  // namespace

CExecutable* CurrentExecutable() {
    return gCurrentExecutable.Get();
}

CExecutable::CExecutable(CExecutable* parent, ExecutableOptions options)
    : fParent(parent),
      fStartsWithParent(options.Has(kExecutable_StartsWithParent)),
      fDeletedWhenStopped(options.Has(kExecutable_DeletedWhenStopped)) {
    if (options.Has(kExecutable_Activated)) Activate(true);
    if (options.Has(kExecutable_SwitchedOn)) SwitchOn(true);
    SetSupervisor(parent);
    if (parent) parent->fChildren.push_back(this);
}

CExecutable::CExecutable(CExecutable* parent, CObjID id, ExecutableOptions options) : CExecutable(parent, options) {
    SetId(id);
}

CExecutable::~CExecutable() {
    RunGuarded([this] { CExecutable::Stop(); });
    for (CExecutable* child : fChildren) {
        child->fParent = nullptr;
    }
    if (fParent) std::erase(fParent->fChildren, this);
}

template <class Visit>
void CExecutable::ForEachChild(Order order, Visit visit) {
    std::vector<WeakRef<CExecutable>> children{fChildren.begin(), fChildren.end()};
    if (order == Order::NewestFirst) std::ranges::reverse(children);

    const WeakRef self{this};
    for (const WeakRef<CExecutable>& child : children) {
        if (self && child) visit(child);
    }
}

CMessenger* CExecutable::FindChildById(CObjID id) {
    for (CExecutable* child : fChildren) {
        if (CMessenger* found = child->FindById(id)) return found;
    }
    return nullptr;
}

void CExecutable::Start() {
    fStopRequested = false;
    if (std::exchange(fRunning, true)) return;

    const WeakRef self{this};
    ScopeExit undo{[&] {
        if (self) MarkStopped();
    }};
    OnStart();
    if (self && fRunning && !fStopRequested) {
        ForEachChild(Order::OldestFirst, [](const auto& child) {
            if (child->StartsWithParent()) child->Start();
        });
    }
    undo.Dismiss();
}

void CExecutable::Stop() {
    // A hook may close or delete the executable that is being stopped, and either comes back here.
    if (fStopping) return;
    if (!fRunning) return MarkStopped();

    const WeakRef self{this};
    fStopping = true;
    // When a child fails, this one keeps running, so that another Stop can finish the work.
    bool childrenStopped = false;
    const ScopeExit finish{[&] {
        if (!self) return;
        fStopping = false;
        if (childrenStopped) MarkStopped();
    }};
    StopChildren();
    childrenStopped = true;
    if (self) OnStop();
}

void CExecutable::MarkStopped() {
    fRunning = fStopRequested = false;
}

void CExecutable::StopChildren() {
    const WeakRef self{this};
    ForEachChild(Order::NewestFirst, [&](const auto& child) {
        const bool owned = child->IsDeletedWhenStopped();
        if (child->IsRunning()) {
            child->Stop();
            if (self && child) OnChildStopped(*child.Get());
        }
        if (owned) delete child.Get();
    });
}

void CExecutable::SetRunning(bool running) {
    if (running) {
        Start();
    } else {
        Stop();
    }
}

void CExecutable::RequestStop(bool requested) {
    SetStopRequest(requested);
    if (fParent) fParent->RequestStop(requested);
}

void CExecutable::Execute() {
    const WeakRef self{this};
    try {
        Start();
        if (self && IsReadyToRun()) {
            RunModal();
            if (self) AfterRun();
        }
    } catch (...) {
        if (self) Stop();
        throw;
    }
    if (self) Stop();
}

void CExecutable::RunModal() {
    const WeakRef self{this};
    const ScopedValue current{gCurrentExecutable, self};
    while (CProcess* process = CurrentProcess()) {
        process->ProcessEventStep();
        if (CProcess* const stepped = CurrentProcess(); stepped && stepped->GetTakenQuit()) {
            // The loop outside is asked to end, which it cannot while this run goes on: it ends as if cancelled,
            // whatever it would say, and leaves the quit to the loop outside.
            if (self) Stop();
            stepped->RepostQuit();
            return;
        }
        if (!self) return;
        bool pending = IsStopPending();
        if (!GoOn(pending)) return;
    }
}

bool CExecutable::GoOn(bool& pending) {
    if (!fRunning) return false;

    const WeakRef self{this};
    bool decision = (pending || IsStopPending()) && CanStop();
    if (self) StepChildren(decision);
    if (!self || !fRunning) return false;
    if (decision) {
        Stop();
        return false;
    }
    RequestStop(false);
    pending = false;
    return true;
}

void CExecutable::StepChildren(bool& decision) {
    const WeakRef self{this};
    ForEachChild(Order::NewestFirst, [&](const auto& child) {
        const bool owned = child->IsDeletedWhenStopped();
        if (!child->IsRunning() || child->GoOn(decision)) return;
        if (self && child) OnChildStopped(*child.Get());
        if (owned) delete child.Get();
    });
}

void CExecutable::IdleAll() {
    const WeakRef self{this};
    ForEachChild(Order::OldestFirst, [](const auto& child) { child->IdleAll(); });
    if (self) OnIdle();
}

void CExecutable::BroadcastChange() {
    const WeakRef self{this};
    OnChange();
    if (self) ForEachChild(Order::OldestFirst, [](const auto& child) { child->BroadcastChange(); });
}

}  // namespace Orvix
