#pragma once

#include "core/process/process.h"

#include <functional>
#include <memory>
#include <utility>

namespace Orvix {

/// Has the current process's loop run an action: the way into a modal run.
inline void PostTask(std::function<void()> action, TaskPriority priority = TaskPriority::Normal) {
    struct Task : CProcessEvent {
        Task(std::function<void()> action, TaskPriority priority)
            : CProcessEvent(priority), fAction(std::move(action)) {}
        void Run() override { fAction(); }

        std::function<void()> fAction;
    };
    CurrentProcess()->InsertTask(std::make_unique<Task>(std::move(action), priority));
}

}  // namespace Orvix
