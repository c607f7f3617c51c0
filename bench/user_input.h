// Real input, as the user's hand gives it, through the system's input queue. Positions are on the screen.
#pragma once

#include "bench/idle_steps.h"
#include "core/platform/win32.h"

namespace StandIn {

/// Moves the pointer and answers true once the display has it there.
IdleSteps::Step MovePointer(POINT point);
void PressButton();
void ReleaseButton();
void PressKey(WORD virtualKey);
void ReleaseKey(WORD virtualKey);
void TypeKey(WORD virtualKey);

}  // namespace StandIn
