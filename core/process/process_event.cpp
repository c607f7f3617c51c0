#include "core/process/process_event.h"

#include "core/process/process.h"

#include <utility>

namespace Orvix {

void CMessageEvent::Post(const CMessage& message, CMessenger* target, Delivery delivery, TaskPriority priority) {
    auto event = std::make_unique<CMessageEvent>(message, target, delivery, priority);
    if (CProcess* process = CurrentProcess(); process && event->IsValid()) process->InsertTask(std::move(event));
}

CMessageEvent::CMessageEvent(const CMessage& message, CMessenger* target, Delivery delivery, TaskPriority priority)
    : CProcessEvent(priority), fMessage(message.Clone()), fTarget(target), fDelivery(delivery) {
    fMessage->fPosted = true;
}

void CMessageEvent::ForgetMessenger(const CMessenger& messenger) {
    if (fTarget == &messenger) fTarget = nullptr;
}

void CMessageEvent::Run() {
    if (CMessenger* receiver = GetReceiver()) receiver->ReceiveMessage(*fMessage);
}

CMessenger* CMessageEvent::GetReceiver() const {
    switch (fDelivery) {
        case Delivery::ToTarget: return fTarget;
        case Delivery::ToProcess: return CurrentProcess();
        case Delivery::ToCurrentTarget: return CurrentTarget();
    }
    return nullptr;
}

}  // namespace Orvix
