#pragma once

#include "core/base/flags.h"
#include "core/messages/messenger.h"

#include <vector>

namespace Orvix {

using ExecutableOptions = Flags<struct ExecutableOptionsTag>;
inline constexpr ExecutableOptions kExecutable_StartsWithParent{0x1};
/// The parent owns the executable, which must have been made with new.
inline constexpr ExecutableOptions kExecutable_DeletedWhenStopped{0x2};
// The first state of the messenger.
inline constexpr ExecutableOptions kExecutable_Activated{0x4};
inline constexpr ExecutableOptions kExecutable_SwitchedOn{0x8};

/// Something that is started and stopped, and can run the event loop until it stops. Executables form a tree with the
/// process as its root; a hook may delete any of them.
///
/// A class that overrides OnStop calls Stop in its own destructor: by the time of this one, the override is gone.
class CExecutable : public virtual CMessenger {
public:
    /// The parent becomes the supervisor too. This form leaves the messenger's id as another base may have set it.
    explicit CExecutable(CExecutable* parent, ExecutableOptions options = {});
    CExecutable(CExecutable* parent, CObjID id, ExecutableOptions options);
    ~CExecutable() override;

    CMessenger* FindChildById(CObjID id) override;
    CExecutable* GetExecutable() override { return this; }

    bool StartsWithParent() const { return fStartsWithParent; }
    void SetStartsWithParent(bool starts) { fStartsWithParent = starts; }
    bool IsDeletedWhenStopped() const { return fDeletedWhenStopped; }
    void SetDeletedWhenStopped(bool deleted) { fDeletedWhenStopped = deleted; }

    bool IsRunning() const { return fRunning; }
    bool IsStopped() const { return !fRunning; }
    /// Runs OnStart, then starts the children that start with it. When already running, only drops a stop request.
    virtual void Start();
    /// Stops the children, the newest first, then runs OnStop.
    virtual void Stop();
    void SetRunning(bool running);
    void ToggleRunning() { SetRunning(!fRunning); }

    bool IsStopPending() const { return fRunning && fStopRequested; }
    /// Asks this executable to stop after the present step of the loop.
    void SetStopRequest(bool requested) { fStopRequested = requested; }
    /// The same for this executable and all its ancestors.
    void RequestStop(bool requested);

    /// Starts, runs modally and stops.
    void Execute();
    /// Steps the process until this executable has stopped.
    void RunModal();
    /// Acts on stop requests here and below, and answers whether this executable still runs. `pending` asks it to
    /// stop as a request of its own would, and is cleared when it goes on.
    bool GoOn(bool& pending);

    /// The application has been deactivated: runs OnIdle through the tree, children first.
    virtual void IdleAll();
    /// The application has been activated: runs OnChange through the tree, parents first.
    virtual void BroadcastChange();

protected:
    /// A refusal withdraws the stop request, from the ancestors too.
    virtual bool CanStop() { return true; }
    /// Whether Execute runs the loop between starting and stopping.
    virtual bool IsReadyToRun() { return true; }

    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void AfterRun() {}
    virtual void OnChildStopped(CExecutable& /*child*/) {}
    virtual void OnIdle() {}
    virtual void OnChange() {}

private:
    enum class Order { OldestFirst, NewestFirst };

    /// Visits those of the present children that still exist when their turn comes, as long as this executable does.
    template <class Visit>
    void ForEachChild(Order order, Visit visit);

    void StopChildren();
    void StepChildren(bool& decision);
    void MarkStopped();

    CExecutable* fParent;
    std::vector<CExecutable*> fChildren;
    bool fStartsWithParent;
    bool fDeletedWhenStopped;
    bool fRunning = false;
    bool fStopRequested = false;
    bool fStopping = false;
};

/// The one whose modal run is innermost, or null.
CExecutable* CurrentExecutable();

}  // namespace Orvix
