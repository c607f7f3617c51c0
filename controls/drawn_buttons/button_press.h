#pragma once

#include "core/process/process.h"
#include "core/time/clock.h"

namespace Orvix {

/// How long a drawn button that code presses stays pushed in.
inline constexpr double kButtonPressSeconds = 0.2;

/// A press that code makes on a drawn button, shown as a user would see one: `show(true)` paints the button pushed in
/// at once, and after a moment `show(false)` paints it as it was; then `click(modifiers, time)` clicks it with the
/// modifier keys and time of the event that the process is handling.
template <class Show, class Click>
void PressForAMoment(Show&& show, Click&& click) {
    show(true);
    SleepFor(kButtonPressSeconds);
    show(false);
    const CProcess* const process = CurrentProcess();
    click(process ? process->GetModifierKeys() : CModifierKeys{},
          process ? process->GetLastEventTime() : GetTickTime());
}

}  // namespace Orvix
