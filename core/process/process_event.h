#pragma once

#include "core/messages/message.h"
#include "core/time/clock.h"

#include <cstdint>
#include <memory>

namespace Orvix {

/// When a task runs while native messages wait. Any other number may be used: among tasks the highest runs first, and
/// against messages only the sign counts.
enum class TaskPriority : std::int8_t {
    Low = -1,    ///< only when none waits
    Normal = 0,  ///< after those that are older
    High = 1,    ///< before them all
};

/// A task: work that must not run inside the handler that asks for it. The process's queue owns it.
class CProcessEvent {
public:
    explicit CProcessEvent(TaskPriority priority) : fPriority(priority) {}
    CProcessEvent(const CProcessEvent&) = delete;
    CProcessEvent& operator=(const CProcessEvent&) = delete;
    virtual ~CProcessEvent() = default;

    TaskPriority GetPriority() const { return fPriority; }
    double GetTime() const { return fTime; }

    /// The messenger is being destroyed. A task that is not valid afterwards is dropped.
    virtual void ForgetMessenger(const CMessenger& /*messenger*/) {}
    virtual bool IsValid() const { return true; }
    virtual void Run() = 0;

private:
    const double fTime = GetTickTime();
    const TaskPriority fPriority;
};

/// Who receives a posted message: the messenger that was given, the process, or the keyboard target at that time.
enum class Delivery { ToTarget, ToProcess, ToCurrentTarget };

/// The task that delivers a copy of a message.
class CMessageEvent : public CProcessEvent {
public:
    /// Queues the message at the current process. Does nothing without one, or for Delivery::ToTarget without a target.
    static void Post(const CMessage& message, CMessenger* target, Delivery delivery = Delivery::ToTarget,
                     TaskPriority priority = TaskPriority::Normal);

    CMessageEvent(const CMessage& message, CMessenger* target, Delivery delivery, TaskPriority priority);

    void ForgetMessenger(const CMessenger& messenger) override;
    bool IsValid() const override { return fDelivery != Delivery::ToTarget || fTarget; }
    void Run() override;

private:
    CMessenger* GetReceiver() const;

    const std::unique_ptr<CMessage> fMessage;
    CMessenger* fTarget;
    const Delivery fDelivery;
};

}  // namespace Orvix
