#include "host/system/bands.h"

#include "core/platform/win32.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace StandIn {
namespace {

/// Threads take the bands one after another, so that a thread that the system holds back delays the others little.
constexpr std::size_t kBandsPerThread = 4;

std::size_t CountCores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

/// How long a thread that has done its share looks for the next job before it goes to sleep. A picture is toned in a
/// score of jobs in a row, and waking a sleeping thread goes through the system, which here takes longer than many of
/// the jobs themselves. Idle threads sleep: this is spent only right after work.
constexpr auto kSpinTime = std::chrono::milliseconds{2};
/// Spins between looks at the clock.
constexpr int kSpinsPerLook = 64;

/// Answers true once `isDone` does, trying for kSpinTime at most.
bool SpinUntil(const auto& isDone) {
    const auto end = std::chrono::steady_clock::now() + kSpinTime;
    for (;;) {
        for (int spin = 0; spin < kSpinsPerLook; ++spin) {
            if (isDone()) return true;
            std::this_thread::yield();
        }
        if (std::chrono::steady_clock::now() >= end) return isDone();
    }
}

/// The system's slim lock, held for the scope. It and the system's condition variables need no handle of their own,
/// so that the workers' waiting makes none whenever it first happens.
class ExclusiveScope {
public:
    explicit ExclusiveScope(SRWLOCK& lock) : fLock(lock) { ::AcquireSRWLockExclusive(&fLock); }
    ExclusiveScope(const ExclusiveScope&) = delete;
    ExclusiveScope& operator=(const ExclusiveScope&) = delete;
    ~ExclusiveScope() { ::ReleaseSRWLockExclusive(&fLock); }

    /// Releases the lock until `variable` is woken and `isDone` answers true.
    void WaitUntil(CONDITION_VARIABLE& variable, const auto& isDone) {
        while (!isDone())
            ::SleepConditionVariableSRW(&variable, &fLock, INFINITE, 0);
    }

private:
    SRWLOCK& fLock;
};

/// Threads that wait for work beside the one that hands it out. Starting a thread costs as much as toning a small
/// picture, so they are started once, at the first work, and live as long as the process.
class BandWorkers {
public:
    static BandWorkers& Get() {
        // Never destroyed: the process ends its threads, and joining them while it exits could wait for ever.
        static BandWorkers& workers = *new BandWorkers(CountCores() - 1);
        return workers;
    }

    std::size_t GetCount() const { return fThreads.size(); }

    /// Has up to `helperCount` of the threads run `job` while the caller runs it too, and returns when all that took
    /// it are done. `job` must throw nothing, and must return only when nothing of it is left to take. One caller at a
    /// time.
    void Run(std::size_t helperCount, const std::function<void()>& job) {
        fJob = &job;
        fRunning = helperCount;
        fWanted = helperCount;
        ++fGeneration;
        if (fSleepers > 0) {
            // Taking the lock orders the news before the wait of a thread that is just going to sleep.
            { const ExclusiveScope lock{fLock}; }
            ::WakeAllConditionVariable(&fWake);
        }
        job();
        // Once the caller is done, all the work has been taken: threads that have not come yet need not come.
        fRunning -= fWanted.exchange(0);
        const auto isDone = [this] { return fRunning == 0; };
        if (!SpinUntil(isDone)) ExclusiveScope{fLock}.WaitUntil(fDone, isDone);
    }

private:
    explicit BandWorkers(std::size_t count) {
        try {
            while (fThreads.size() < count)
                fThreads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // The system has no more threads to give: those that started will do.
        }
        for (std::thread& thread : fThreads)
            thread.detach();
    }

    /// Takes a share of the job of the generation after `served`, if one is still wanted.
    bool TakeShare() {
        std::size_t wanted = fWanted;
        while (wanted > 0 && !fWanted.compare_exchange_weak(wanted, wanted - 1)) {
        }
        return wanted > 0;
    }

    void Serve() {
        std::uint64_t served = 0;
        for (;;) {
            const auto isNew = [&] { return fGeneration != served; };
            if (!SpinUntil(isNew)) {
                ExclusiveScope lock{fLock};
                ++fSleepers;
                lock.WaitUntil(fWake, isNew);
                --fSleepers;
            }
            served = fGeneration;
            // A share taken holds the caller until it is done, so the job read after it is that share's.
            if (!TakeShare()) continue;
            (*fJob)();
            if (--fRunning == 0) {
                { const ExclusiveScope lock{fLock}; }
                ::WakeConditionVariable(&fDone);
            }
        }
    }

    std::vector<std::thread> fThreads;
    SRWLOCK fLock = SRWLOCK_INIT;
    CONDITION_VARIABLE fWake = CONDITION_VARIABLE_INIT;
    CONDITION_VARIABLE fDone = CONDITION_VARIABLE_INIT;
    const std::function<void()>* fJob = nullptr;
    std::atomic<std::uint64_t> fGeneration{0};
    /// Of the latest job: the threads still to take it, and those that have not yet finished it.
    std::atomic<std::size_t> fWanted{0};
    std::atomic<std::size_t> fRunning{0};
    std::atomic<std::size_t> fSleepers{0};
};

/// Held while the workers serve one call; a call that finds them busy, from another thread or from inside a band,
/// does its bands alone.
std::mutex gWorkersInUse;

}  // namespace

void ForEachBand(std::size_t count, std::size_t leastPerBand, const BandWork& work) {
    if (count == 0) return;
    const std::size_t threadCount =
        std::clamp<std::size_t>(count / std::max<std::size_t>(leastPerBand, 1), 1, CountCores());
    std::unique_lock workersInUse{gWorkersInUse, std::defer_lock};
    if (threadCount == 1 || !workersInUse.try_lock()) {
        work(0, count);
        return;
    }

    BandWorkers& workers = BandWorkers::Get();
    const std::size_t helperCount = std::min(threadCount - 1, workers.GetCount());
    const std::size_t bandCount = std::min(count, (helperCount + 1) * kBandsPerThread);
    std::atomic<std::size_t> nextBand{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const std::function<void()> doBands = [&] {
        for (std::size_t band = nextBand++; band < bandCount; band = nextBand++) {
            try {
                work(count * band / bandCount, count * (band + 1) / bandCount);
            } catch (...) {
                const std::scoped_lock lock{failureLock};
                if (!failure) failure = std::current_exception();
                nextBand = bandCount;
            }
        }
    };
    workers.Run(helperCount, doBands);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace StandIn
