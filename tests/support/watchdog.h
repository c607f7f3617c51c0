#pragma once

#include "core/platform/unique_handle.h"

#include <atomic>
#include <chrono>
#include <source_location>

namespace Orvix {

/// Ends the program with a message when it stays at one place for too long. It watches from another thread, so it also
/// catches a loop that dispatches nothing, or that never finds its queue empty.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds patience);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Starts the time anew. `relation` is a literal that goes before the place in the message.
    void Watch(const char* relation, std::source_location place);

private:
    static void CALLBACK OnExpired(PTP_CALLBACK_INSTANCE, void* context, PTP_TIMER) noexcept;
    static void Dismiss(PTP_TIMER timer);

    const std::chrono::milliseconds fPatience;
    std::atomic<const char*> fRelation;
    std::atomic<std::source_location> fPlace;
    const UniqueHandle<PTP_TIMER, Dismiss> fTimer;
};

}  // namespace Orvix
