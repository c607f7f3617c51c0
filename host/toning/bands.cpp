#include "host/toning/bands.h"

#include <algorithm>
#include <atomic>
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

}  // namespace

void ForEachBand(std::size_t count, std::size_t leastPerBand, const BandWork& work) {
    if (count == 0) return;
    const std::size_t threadCount =
        std::clamp<std::size_t>(count / std::max<std::size_t>(leastPerBand, 1), 1, CountCores());
    if (threadCount == 1) {
        work(0, count);
        return;
    }

    const std::size_t bandCount = std::min(count, threadCount * kBandsPerThread);
    std::atomic<std::size_t> nextBand{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto doBands = [&] {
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
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(threadCount - 1);
        try {
            while (helpers.size() + 1 < threadCount)
                helpers.emplace_back(doBands);
        } catch (const std::system_error&) {
            // The system has no more threads to give: those that started, and this one, do all the bands.
        }
        doBands();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace StandIn
