#pragma once

#include "core/base/flags.h"
#include "core/base/weak_ref.h"
#include "core/process/tracker_interface.h"
#include "drawing/ports/graphics_port.h"

#include <functional>

namespace Orvix {

class CContext;
class CDrawArea;
class CKeyboardMessage;
class CView;

using TrackerOptions = Flags<struct TrackerOptionsTag>;
// Scroll the view while the pointer is beyond it.
inline constexpr TrackerOptions kTracker_AutoScrollX{0x1};
inline constexpr TrackerOptions kTracker_AutoScrollY{0x2};
inline constexpr TrackerOptions kTracker_AutoScroll = kTracker_AutoScrollX | kTracker_AutoScrollY;
inline constexpr TrackerOptions kTracker_Keys{0x4};
/// Presses of further buttons.
inline constexpr TrackerOptions kTracker_Clicks{0x8};
inline constexpr TrackerOptions kTracker_IdleSteps{0x10};
/// Clamps the events' points to the view's content frame.
inline constexpr TrackerOptions kTracker_KeepInside{0x20};

/// One mouse drag, which runs its own loop from the press to the release. Whoever got the press makes one, runs it once
/// and destroys it; a subclass overrides the hooks.
///
/// With a view, the events' points are local to it, and every hook finds the port as it was at the press. Without one
/// they are in screen coordinates. No hook is called once the view or the context has gone.
class CTracker : public ITracker {
public:
    CTracker(CView& view, TrackerOptions options);
    CTracker(TrackerOptions options, CContext& context);
    CTracker(const CTracker&) = delete;
    CTracker& operator=(const CTracker&) = delete;
    ~CTracker() override;

    /// Returns when the drag is over. With a view, the port must be focused on it and clipped, as in a mouse hook.
    virtual void Run(const CMouseEventInfo& press);
    /// Ends the drag after the present step.
    void Stop() final { fRunning = false; }
    /// Ends the drag now: the closing hooks that are due run before this returns, and no hook afterwards.
    void Cancel() noexcept;
    void ReleaseMouse();

    bool IsRunning() const { return fRunning; }
    /// False when a hook refused, or the drag was cancelled.
    bool EndedNormally() const { return fOutcome == Outcome::Normal; }
    bool WasCancelled() const { return fOutcome == Outcome::Cancelled; }

    CView* GetView() const { return fView.Get(); }
    CContext* GetContext() const { return fContext.Get(); }
    CObjID GetButton() const final { return fStart.fButton; }
    const CMouseEventInfo& GetStartEvent() const { return fStart; }
    const CEventInfo& GetCurrentEvent() const { return fCurrent; }
    /// The current event of the step before.
    const CEventInfo& GetPreviousEvent() const { return fPrevious; }

    void SetAcceptKeys(bool accept) { fOptions.Set(kTracker_Keys, accept); }
    void SetAcceptClicks(bool accept) { fOptions.Set(kTracker_Clicks, accept); }
    void SetIdleSteps(bool wanted) { fOptions.Set(kTracker_IdleSteps, wanted); }
    /// An automatic scroll goes as far as the pointer is beyond the view, but at least this far.
    void SetMinimumScrollSteps(IntPoint steps) { fMinimumScrollSteps = steps; }

    // All false unless the tracker runs. Keys need the view, if there is one, to be the keyboard target.
    bool WantsKeys() const;
    bool WantsClicks() const { return fRunning && fOptions.Has(kTracker_Clicks); }
    bool WantsIdleSteps() const final { return fRunning && fOptions.Has(kTracker_IdleSteps); }

    bool IsOutsideView(RealPoint point) const;
    bool WouldAutoScroll(RealPoint screenPoint) const;

    // What the process and the window feed it, with points in screen coordinates. An exception cancels the drag.

    bool TrackEvent(const CEventInfo& event) final;
    void TrackKey(const CKeyboardMessage& message);
    void TrackMouseDown(const CMouseEventInfo& event);
    void TrackIdle(double time) final;

    // The tracked view hands these its drawing, so that feedback can go on top. Here they hand it straight back.

    virtual void DrawPane(const CDrawArea& area);
    virtual void DrawFrame(const CDrawArea& area);
    virtual void DrawTree(const CDrawArea& area);
    virtual void DrawContent(const CDrawArea& area);
    virtual void DrawAll(const CDrawArea& area);
    virtual void DrawInside(const CDrawArea& area);
    virtual void DrawOutside(const CDrawArea& area);

protected:
    // The hooks. An answer of false ends the drag.

    /// First; paired with TrackFinish.
    virtual void TrackBegin() {}
    /// At the press; when it agrees, paired with TrackEnd.
    virtual bool TrackStart() { return true; }
    /// The pointer or the modifier keys changed.
    virtual bool TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) { return true; }
    // A key, a further button (in screen coordinates) and idle time, for a tracker that asked for them.
    virtual bool TrackStep2(const CKeyboardMessage&) { return true; }
    virtual bool TrackStep3(const CMouseEventInfo&) { return true; }
    virtual bool TrackStep4(double /*time*/) { return true; }
    virtual void TrackEnd(bool /*cancelled*/) {}
    virtual void TrackFinish() {}

    // Around an automatic scroll.
    virtual void WillScroll(IntPoint /*delta*/) {}
    virtual void DidScroll(IntPoint /*delta*/) {}
    /// A view with big coordinates has scrolled, which moves its content in local coordinates.
    virtual void OffsetFeedback(RealPoint /*delta*/) {}

    /// The body of TrackEvent, for a tracker that has its own idea of a step.
    virtual bool FollowPointer(const CEventInfo& event);
    void SetCurrentEvent(const CEventInfo& event) { fCurrent = event; }

    // For a tracker with a view.

    /// What may be drawn of the view and its children.
    const CRegion& GetViewClip() const { return fViewClip; }
    /// Gives the port the origin and the clip that a hook finds.
    void RestorePort() const;
    /// Scrolls the view, and keeps that origin and clip in step. False when the drag did not outlive it.
    bool ScrollView(IntPoint delta);

private:
    enum class Outcome { Normal, Refused, Cancelled };

    void Enter(const CMouseEventInfo& press);
    bool Start();
    void Loop();
    void Finish();
    void Leave();
    bool HasSubject() const;
    bool MayCallHooks() const { return !WasCancelled() && HasSubject(); }
    void CancelOnThrow(const std::function<void()>& action);
    void Step(const std::function<bool()>& hook);
    void Refuse();

    RealPoint Confine(RealPoint point) const;
    IntPoint GetAutoScrollDelta(RealPoint point) const;
    bool AutoScroll();

    const WeakRef<CView> fView;
    const WeakRef<CContext> fContext;
    const bool fHasView;
    TrackerOptions fOptions;
    IntPoint fMinimumScrollSteps;

    CGraphicsPort::OriginAndClip fHookPort;
    CRegion fViewClip;
    CMouseEventInfo fStart;
    CEventInfo fCurrent;
    CEventInfo fPrevious;

    Outcome fOutcome = Outcome::Normal;
    bool fRunning = false;
    bool fCaptures = false;
    bool fEndDue = false;
    bool fFinishDue = false;
};

/// The tracker that is between its press and its last hook, or null.
CTracker* CurrentTracker();

}  // namespace Orvix
