#include "core/time/clock.h"

#include "core/platform/win32.h"

namespace Orvix {

double GetTickTime() {
    return MillisecondsToSeconds(::GetTickCount());
}

double GetDoubleClickSeconds() {
    return MillisecondsToSeconds(::GetDoubleClickTime());
}

double GetCaretBlinkSeconds() {
    return MillisecondsToSeconds(::GetCaretBlinkTime());
}

void SleepFor(double seconds) {
    ::Sleep(SecondsToMilliseconds(seconds));
}

}  // namespace Orvix
