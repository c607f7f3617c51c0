#include "core/messages/message.h"

#include "core/messages/messenger.h"
#include "core/time/clock.h"

namespace Orvix {

CMessage::CMessage(CObjID id) : CMessage(nullptr, id) {}

CMessage::CMessage(CMessenger* source, CObjID id) : CMessage(source, {}, GetTickTime(), id) {}

CMessage::CMessage(CModifierKeys modifiers, double time, CObjID id) : CMessage(nullptr, modifiers, time, id) {}

CMessage::CMessage(CMessenger* source, CModifierKeys modifiers, double time, CObjID id)
    : fSource(source), fModifiers(modifiers), fTime(time), fId(id) {}

CMessage::CMessage(const CMessage& other) : CMessage(other.GetSource(), other.fModifiers, other.fTime, other.fId) {}

}  // namespace Orvix
