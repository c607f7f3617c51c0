#pragma once

#include "core/platform/critical_section.h"
#include "core/process/process_event.h"

#include <list>
#include <memory>

namespace Orvix {

/// The tasks that wait for the event loop: the highest priority first, and within one priority the oldest.
/// No task is run or destroyed under the lock, so either may use the queue.
class CTaskQueue {
public:
    void Insert(std::unique_ptr<CProcessEvent> task);
    /// Null when the queue is empty.
    const CProcessEvent* PeekNext() const;
    std::unique_ptr<CProcessEvent> TakeNext();
    /// Drops the tasks that make no sense without the messenger.
    void ForgetMessenger(const CMessenger& messenger);
    void Clear();

private:
    using Tasks = std::list<std::unique_ptr<CProcessEvent>>;

    mutable CCriticalSection fLock;
    Tasks fTasks;
};

}  // namespace Orvix
