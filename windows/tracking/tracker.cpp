// A tracker's run, and the steps that feed it.
#include "windows/tracking/tracker.h"

#include "core/errors/guard.h"
#include "core/process/process.h"
#include "core/time/clock.h"
#include "windows/tracking/drag_geometry.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

CTracker* gCurrentTracker = nullptr;

TrackerOptions KeepWhatSuits(const CView& view, TrackerOptions options) {
    if (!view.IsXScrollable()) options.Clear(kTracker_AutoScrollX);
    if (!view.IsYScrollable()) options.Clear(kTracker_AutoScrollY);
    return options;
}

}  // namespace

CTracker* CurrentTracker() {
    return gCurrentTracker;
}

CTracker::CTracker(CView& view, TrackerOptions options)
    : fView(&view), fContext(view.GetContext()), fHasView(true), fOptions(KeepWhatSuits(view, options)) {}

// Without a view there is nothing to scroll or to clamp to. Confine relies on this: it uses fView
// whenever kTracker_KeepInside is set.
CTracker::CTracker(TrackerOptions options, CContext& context)
    : fContext(&context), fHasView(false), fOptions(options.Without(kTracker_AutoScroll | kTracker_KeepInside)) {}

CTracker::~CTracker() {
    Leave();
}

// All phases share one guard, so an exception from any of them goes through Cancel, which runs the
// closing hooks still due, before it reaches the caller.
void CTracker::Run(const CMouseEventInfo& press) {
    if (!HasSubject()) return Cancel();

    const CContextState restore{*GetContext()};
    CancelOnThrow([&] {
        Enter(press);
        if (Start()) Loop();
        Finish();
    });
}

void CTracker::Enter(const CMouseEventInfo& press) {
    gCurrentTracker = this;
    // Also without a view: whatever this tracker works on goes down with the window.
    if (CWindow* window = fContext->GetWindow()) window->SetTracker(this);
    fRunning = true;
    fOutcome = Outcome::Normal;

    if (fView) {
        fHookPort = fContext->SaveOriginAndClip();
        // Unlike the clip for the hooks, this one takes in the children, since a scroll has to
        // move them too.
        fViewClip = fView->HasChildren() ? fView->GetVisibleRegion() : fHookPort.clip;
    }
    fStart = press;
    fStart.fPoint = Confine(press.fPoint);
    fPrevious = fCurrent = fStart;
}

bool CTracker::Start() {
    TrackBegin();
    if (!MayCallHooks()) return false;
    fFinishDue = true;

    RestorePort();
    if (!TrackStart()) {
        Refuse();
        return false;
    }
    // TrackStart may agree and yet have cancelled the drag or lost the view; then no TrackEnd is
    // owed. After a mere Stop it is, though the loop makes no pass.
    fEndDue = MayCallHooks();
    return fEndDue;
}

void CTracker::Loop() {
    fContext->CaptureMouse();
    fCaptures = true;
    while (fRunning && HasSubject() && CurrentProcess()) {
        fContext->ResetAll();
        CurrentProcess()->TrackingEventStep(*this);
    }
    fCurrent.fTime = GetTickTime();
}

void CTracker::Finish() {
    ReleaseMouse();
    if (!HasSubject()) return Cancel();

    // Each flag is cleared before its hook runs, so a hook that throws or cancels is not called a
    // second time by Cancel.
    if (std::exchange(fEndDue, false)) {
        RestorePort();
        TrackEnd(false);
    }
    if (std::exchange(fFinishDue, false) && HasSubject()) {
        RestorePort();
        TrackFinish();
    }
    Leave();
}

// Leaves and records the outcome before any hook runs, so that the code still on the stack finds
// MayCallHooks false and starts nothing more. Each hook has its own guard, as an exception must
// not get out of a noexcept function.
void CTracker::Cancel() noexcept {
    Leave();
    fOutcome = Outcome::Cancelled;
    ReleaseMouse();

    const auto callIfDue = [this](bool& due, auto hook) {
        if (!std::exchange(due, false) || !HasSubject()) return;
        RunGuarded([&] {
            const CContextState restore{*GetContext()};
            RestorePort();
            hook();
        });
    };
    callIfDue(fEndDue, [this] { TrackEnd(true); });
    callIfDue(fFinishDue, [this] { TrackFinish(); });
}

// Clears the two registrations only where they still name this tracker, because another may have
// taken its place and the destructor comes here as well.
void CTracker::Leave() {
    fRunning = false;
    if (gCurrentTracker == this) gCurrentTracker = nullptr;
    CWindow* const window = fContext ? fContext->GetWindow() : nullptr;
    if (window && window->GetTracker() == this) window->SetTracker(nullptr);
}

void CTracker::ReleaseMouse() {
    if (std::exchange(fCaptures, false) && fContext) fContext->ReleaseMouse();
}

// fView is null both for a tracker made without a view and for one whose view has gone; fHasView
// tells them apart. A view that has moved to another context counts as gone.
bool CTracker::HasSubject() const {
    return fContext && (!fHasView || (fView && fView->GetContext() == GetContext()));
}

void CTracker::RestorePort() const {
    if (fHasView) fContext->RestoreOriginAndClip(fHookPort);
}

void CTracker::CancelOnThrow(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Cancel();
        throw;
    }
}

void CTracker::Refuse() {
    if (!WasCancelled()) fOutcome = Outcome::Refused;
    Stop();
}

void CTracker::Step(const std::function<bool()>& hook) {
    if (!fRunning || !HasSubject()) return;
    CancelOnThrow([&] {
        RestorePort();
        if (!hook()) Refuse();
    });
}

bool CTracker::WantsKeys() const {
    return fRunning && fOptions.Has(kTracker_Keys) && (!fHasView || (fView && fView->IsTarget()));
}

bool CTracker::TrackEvent(const CEventInfo& event) {
    if (!fRunning || !HasSubject()) return false;

    const CContextState restore{*GetContext()};
    bool changed = false;
    CancelOnThrow([&] { changed = FollowPointer(event); });
    return changed;
}

bool CTracker::FollowPointer(const CEventInfo& event) {
    fCurrent = event;
    bool scrolled = false;
    if (fHasView) {
        RestorePort();
        fCurrent.fPoint = fContext->ScreenToLocal(event.fPoint);
        scrolled = AutoScroll();
        // The scroll hooks may have cancelled the drag or closed the view, which Confine needs.
        // Confining waits until now because a clamped point would no longer show how far the
        // pointer is beyond the view.
        if (!MayCallHooks()) return true;
        fCurrent.fPoint = Confine(fCurrent.fPoint);
    }

    // While the pointer rests beyond the edge, the content still passes under it, so a scroll
    // counts as a movement.
    const bool moved = scrolled || fCurrent.fPoint != fPrevious.fPoint;
    const bool modifiersChanged = fCurrent.fModifiers != fPrevious.fModifiers;
    if (!moved && !modifiersChanged) return false;
    Step([&] { return TrackStep1(moved, modifiersChanged); });
    fPrevious = fCurrent;
    return true;
}

RealPoint CTracker::Confine(RealPoint point) const {
    if (!fOptions.Has(kTracker_KeepInside)) return point;
    return RealPointFromInt(ClampInside(FloorToIntPoint(point), fView->GetContentFrame()));
}

void CTracker::TrackKey(const CKeyboardMessage& message) {
    Step([&] { return TrackStep2(message); });
}

void CTracker::TrackMouseDown(const CMouseEventInfo& event) {
    Step([&] { return TrackStep3(event); });
}

void CTracker::TrackIdle(double time) {
    Step([&] { return TrackStep4(time); });
}

}  // namespace Orvix
