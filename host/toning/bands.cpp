#include "host/toning/bands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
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
        {
            const std::scoped_lock lock{fLock};
            fJob = &job;
            fWanted = helperCount;
            fRunning = helperCount;
            ++fGeneration;
        }
        fWake.notify_all();
        job();
        // Once the caller is done, all the work has been taken: threads that the system has not run yet need not come.
        std::unique_lock lock{fLock};
        fRunning -= fWanted;
        fWanted = 0;
        fDone.wait(lock, [this] { return fRunning == 0; });
        fJob = nullptr;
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

    void Serve() {
        std::uint64_t served = 0;
        for (;;) {
            const std::function<void()>* job = nullptr;
            {
                std::unique_lock lock{fLock};
                fWake.wait(lock, [&] { return fGeneration != served && fWanted > 0; });
                served = fGeneration;
                --fWanted;
                job = fJob;
            }
            (*job)();
            const std::scoped_lock lock{fLock};
            if (--fRunning == 0) fDone.notify_one();
        }
    }

    std::vector<std::thread> fThreads;
    std::mutex fLock;
    std::condition_variable fWake;
    std::condition_variable fDone;
    const std::function<void()>* fJob = nullptr;
    std::uint64_t fGeneration = 0;
    /// Of this generation's job: the threads still to take it, and those that have not yet finished it.
    std::size_t fWanted = 0;
    std::size_t fRunning = 0;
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
