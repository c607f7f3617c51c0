#pragma once

#include <functional>

namespace StandIn {

/// While it lives, an interrupt (Ctrl-C or Ctrl-Break on the program's console, or SIGINT, which Wine delivers as
/// Ctrl-C) ends the program at once with `status`, once the cleanup in force has run. Without it, an interrupt ends
/// the program as if it had succeeded. One lives at a time.
class InterruptHandling {
public:
    explicit InterruptHandling(int status);
    InterruptHandling(const InterruptHandling&) = delete;
    InterruptHandling& operator=(const InterruptHandling&) = delete;
    ~InterruptHandling();
};

/// The cleanup that an interrupt runs while the object lives, in place of the one before it, which is in force again
/// after it. It runs on a thread of its own while the program's go on, and must not throw.
class InterruptCleanup {
public:
    explicit InterruptCleanup(std::function<void()> cleanup);
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;
    ~InterruptCleanup();

private:
    std::function<void()> fEarlier;
};

}  // namespace StandIn
