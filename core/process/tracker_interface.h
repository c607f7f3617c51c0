#pragma once

#include "core/input/event_info.h"

namespace Orvix {

/// A mouse drag as the process's tracking step drives it.
class ITracker {
public:
    /// The button whose press began the drag (kMouseButton_...).
    virtual CObjID GetButton() const = 0;
    /// True while it runs and has asked for idle steps.
    virtual bool WantsIdleSteps() const = 0;

    /// Gets the pointer in screen coordinates. True when it has moved or the modifiers have changed.
    virtual bool TrackEvent(const CEventInfo& event) = 0;
    virtual void TrackIdle(double time) = 0;
    /// The button has been released.
    virtual void Stop() = 0;

protected:
    virtual ~ITracker() = default;
};

}  // namespace Orvix
