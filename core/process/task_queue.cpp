#include "core/process/task_queue.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Orvix {

void CTaskQueue::Insert(std::unique_ptr<CProcessEvent> task) {
    if (!task) return;
    const std::scoped_lock lock{fLock};
    const auto firstLower =
        std::ranges::find_if(fTasks, [&](const auto& queued) { return queued->GetPriority() < task->GetPriority(); });
    fTasks.insert(firstLower, std::move(task));
}

const CProcessEvent* CTaskQueue::PeekNext() const {
    const std::scoped_lock lock{fLock};
    return fTasks.empty() ? nullptr : fTasks.front().get();
}

std::unique_ptr<CProcessEvent> CTaskQueue::TakeNext() {
    const std::scoped_lock lock{fLock};
    if (fTasks.empty()) return nullptr;
    std::unique_ptr<CProcessEvent> task = std::move(fTasks.front());
    fTasks.pop_front();
    return task;
}

void CTaskQueue::ForgetMessenger(const CMessenger& messenger) {
    Tasks dropped;  // outlives the lock
    const std::scoped_lock lock{fLock};
    for (auto next = fTasks.begin(); next != fTasks.end();) {
        const auto task = next++;
        (*task)->ForgetMessenger(messenger);
        if (!(*task)->IsValid()) dropped.splice(dropped.end(), fTasks, task);
    }
}

void CTaskQueue::Clear() {
    while (TakeNext()) {
    }
}

}  // namespace Orvix
