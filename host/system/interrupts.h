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

/// While it lives, an interrupt is let pass and the program goes on: for the end of a run whose result has taken its
/// place, which stopping could only leave told untrue. One lives at a time.
class InterruptsLetPass {
public:
    InterruptsLetPass();
    InterruptsLetPass(const InterruptsLetPass&) = delete;
    InterruptsLetPass& operator=(const InterruptsLetPass&) = delete;
    ~InterruptsLetPass();
};

/// From now on, the end of standard input interrupts the program, as for a caller that holds it open while it lives
/// and is gone when it closes, however it ended. What comes in on it is ignored.
void InterruptWhenInputEnds();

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
