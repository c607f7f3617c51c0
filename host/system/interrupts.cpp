#include "host/system/interrupts.h"

#include "core/platform/win32.h"

#include <mutex>
#include <thread>

namespace StandIn {
namespace {

constexpr std::size_t kInputBandSize = 256;

/// Held by an interrupt to the end, so that no cleanup is replaced or dies while it runs.
std::mutex gLock;
std::function<void()> gCleanup;
UINT gStatus = 0;
bool gIsLetPass = false;

BOOL WINAPI OnInterrupt(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    gLock.lock();
    if (gIsLetPass) {
        gLock.unlock();
        return TRUE;
    }
    try {
        if (gCleanup) gCleanup();
    } catch (...) {
        // The program ends at once all the same; what could not be removed, the next run removes.
    }
    // At once: the program's threads may hold any lock, so nothing of theirs, nor a library's ending, is waited for.
    ::TerminateProcess(::GetCurrentProcess(), gStatus);
    return TRUE;
}

}  // namespace

InterruptHandling::InterruptHandling(int status) {
    {
        const std::lock_guard lock{gLock};
        gStatus = static_cast<UINT>(status);
    }
    ::SetConsoleCtrlHandler(OnInterrupt, TRUE);
}

InterruptHandling::~InterruptHandling() {
    ::SetConsoleCtrlHandler(OnInterrupt, FALSE);
}

InterruptsLetPass::InterruptsLetPass() {
    const std::lock_guard lock{gLock};
    gIsLetPass = true;
}

InterruptsLetPass::~InterruptsLetPass() {
    const std::lock_guard lock{gLock};
    gIsLetPass = false;
}

void InterruptWhenInputEnds() {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    std::thread{[input] {
        char ignored[kInputBandSize];
        DWORD count = 0;
        while (::ReadFile(input, ignored, sizeof ignored, &count, nullptr) && count != 0) {
        }
        OnInterrupt(CTRL_C_EVENT);
    }}.detach();
}

InterruptCleanup::InterruptCleanup(std::function<void()> cleanup) {
    const std::lock_guard lock{gLock};
    fEarlier = std::exchange(gCleanup, std::move(cleanup));
}

InterruptCleanup::~InterruptCleanup() {
    const std::lock_guard lock{gLock};
    gCleanup = std::move(fEarlier);
}

}  // namespace StandIn
