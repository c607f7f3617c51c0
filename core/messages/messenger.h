#pragma once

#include "core/base/weak_ref.h"
#include "core/ids/object_id.h"
#include "core/platform/win32.h"

namespace Orvix {

class CCommandMessage;
class CExecutable;
class CKeyboardMessage;
class CMenu;
class CMenuMessage;
class CMessage;
class CValueMessage;
enum class MenuUpdateCause;

/// Whether the keyboard target moves even if its holder objects.
enum class Force { No, Yes };

/// Whatever receives framework messages: a message that it does not take climbs its chain of supervisors. One
/// messenger at a time is the keyboard target; it and its supervisors are the target path.
///
/// Views and executables share it as a virtual base, so it takes no constructor arguments, and a class that is both
/// must override FindChildById itself.
class CMessenger : public CWeakReferent {
public:
    CMessenger() = default;
    virtual ~CMessenger();

    CObjID GetId() const { return fId; }
    void SetId(CObjID id) { fId = id; }
    /// This messenger, else the first one below it.
    CMessenger* FindById(CObjID id);
    virtual CMessenger* FindChildById(CObjID /*id*/) { return nullptr; }

    /// Null also when the supervisor has been destroyed.
    CMessenger* GetSupervisor() const { return fSupervisor.Get(); }
    void SetSupervisor(CMessenger* supervisor);

    // Questions that climb the chain until someone knows the answer; null when nobody does.

    /// The native window that has the focus while this messenger is the target.
    virtual HWND PassUpRequest() const;
    /// The top-level native window that this messenger belongs to.
    virtual HWND PassUpQuery() const;
    virtual CExecutable* GetExecutable();

    HWND GetFocusWindow() const { return PassUpRequest(); }
    /// The supervisor's top-level window; without a supervisor, the active window.
    HWND GetOwnerWindow() const;

    // Messages. Each answer is whether some messenger took the message. Handle... offers it to this messenger and
    // then to the supervisors, PassUp... to the supervisors only. A handler may delete any messenger, its own too.

    /// Handles the message by its type.
    bool ReceiveMessage(const CMessage& message);
    bool HandleCommandMessage(const CCommandMessage& message);
    bool HandleValueMessage(const CValueMessage& message);
    bool HandleKeyboardMessage(const CKeyboardMessage& message);
    bool HandleMenuMessage(const CMenuMessage& message);
    bool HandleOtherMessage(const CMessage& message);

    bool PassUpMessage(const CMessage& message);
    bool PassUpCommand(const CCommandMessage& message);
    bool PassUpValue(const CValueMessage& message);
    bool PassUpKeyboard(const CKeyboardMessage& message);
    bool PassUpMenu(const CMenuMessage& message);
    bool PassUpOther(const CMessage& message);

    /// Tells the whole chain that a menu, or with null the menu bar, is about to be updated.
    void NotifyUp(CMenu* menu, MenuUpdateCause cause);

    // Only an activated messenger can be on the target path, and only an engaged one can be the target.

    bool IsActivated() const { return fActivated; }
    /// Both activated and switched on.
    bool IsEngaged() const { return fActivated && fSwitchedOn; }
    void Activate(bool activated);
    void SwitchOn(bool switchedOn);

    virtual CMessenger* GetSelfIfEngaged();
    /// The nearest engaged messenger from this one upward, or one that such a messenger names in its place.
    virtual CMessenger* FindEngaged();
    /// The nearest engaged messenger from this one upward.
    CMessenger* FindEngagedUp();

    // The keyboard target. The operations that move it answer false when they were refused.

    bool IsTarget() const;
    bool IsOnTargetPath() const { return fOnTargetPath; }
    /// The deepest engaged messenger on the way to where the target is, or last was, below this one; else this one
    /// if it is engaged.
    CMessenger* GetTargetLeaf();

    /// A messenger that is not engaged asks for its leaf instead.
    bool BecomeTarget(Force force);
    /// BecomeTarget, and then OnTookTarget: for a deliberate move such as Tab.
    bool TakeTarget(Force force);
    bool TakeTargetAtLeaf(Force force);
    /// When the target is here or below, hands it to the nearest engaged supervisor, else to the process.
    bool GiveUpTarget(Force force);
    /// GiveUpTarget, but only when this messenger itself is the target.
    bool ReleaseTarget(Force force);
    /// Asked of each messenger that is about to leave the target path. With force, the answer is ignored.
    virtual bool AgreeToLoseTarget(Force /*force*/) { return true; }

    /// Moves the native focus to the focus window, and runs OnFocusGained.
    void OnTargetFocus();

protected:
    virtual bool DoCommand(const CCommandMessage& /*message*/) { return false; }
    virtual bool DoValue(const CValueMessage& /*message*/) { return false; }
    virtual bool DoKeyboard(const CKeyboardMessage& /*message*/) { return false; }
    virtual bool DoMenu(const CMenuMessage& /*message*/) { return false; }
    virtual bool DoOther(const CMessage& /*message*/) { return false; }
    virtual void OnNotify(CMenu* /*menu*/, MenuUpdateCause /*cause*/) {}

    virtual void OnMessengerActivated() {}
    virtual void OnMessengerDeactivated() {}
    virtual void OnEngaged() {}
    virtual void OnDisengaged() {}
    // Joining and leaving the target path.
    virtual void OnTargetGained() {}
    virtual void OnTargetLost() {}
    // Becoming and ceasing to be the target itself.
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void OnTookTarget() {}
    // Run in this order on each messenger of the path, from a new target upward.
    virtual void OnTargetChangedA() {}
    virtual void OnTargetChangedB() {}

    /// Takes or drops the target without asking anyone.
    void MakeTarget(bool target);
    /// Forgets where below this messenger the target last was, and has the supervisor forget this one.
    void ForgetTargetLinks();

private:
    /// Visits this messenger and then its supervisors, until `visit` answers true.
    template <class Visit>
    bool Climb(Visit visit);

    void SetOnTargetPath(bool onPath);
    bool ResignTarget(Force force);
    bool AcceptSubTarget(CMessenger& child, Force force);
    void ForgetTarget(const CMessenger& child);
    void NotifyTargetChanged();

    WeakRef<CMessenger> fSupervisor;
    WeakRef<CMessenger> fSubTarget;  // kept after the target has gone elsewhere, so that it can come back
    CObjID fId;
    bool fActivated = false;
    bool fSwitchedOn = false;
    bool fOnTargetPath = false;
};

/// The keyboard target; without one, the current process; null without that.
CMessenger* CurrentTarget();
/// Whether the keyboard target would let go. True when there is none.
bool QueryCurrentTarget(Force force);

}  // namespace Orvix
