#include "core/input/event_info.h"

#include "core/time/clock.h"

namespace Orvix {

CEventInfo CEventInfo::FromNative(const MSG& message) {
    return {RealPointFromInt({message.pt.x, message.pt.y}), CModifierKeys::Read(KeyReading::Synchronous),
            MillisecondsToSeconds(message.time)};
}

CEventInfo CEventInfo::Now(KeyReading reading) {
    return {GetCursorPosition(), CModifierKeys::Read(reading), GetTickTime()};
}

}  // namespace Orvix
