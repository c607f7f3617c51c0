/*
 * Checks that ForEachBand splits a range into bands that cover each item once, returns only when
 * they are done, and passes a band's exception to its caller. Bands may run on several threads at
 * once, so the tests count in atomics and look at the counts after the call has returned.
 */
#include "host/system/bands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace StandIn {
namespace {

TEST(ForEachBand, DoesEveryItemOnceWhateverTheCount) {
    // The cases include no items, fewer items than the least per band, and counts that do not
    // divide evenly, such as 1'000'003 by 64.
    const struct {
        std::size_t count;
        std::size_t leastPerBand;
    } cases[] = {{0, 1}, {1, 1}, {7, 100}, {1000, 1}, {1 << 20, 1000}, {1'000'003, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::atomic<int>> visits(c.count);
        ForEachBand(c.count, c.leastPerBand, [&](std::size_t first, std::size_t last) {
            // A failed ASSERT leaves just this lambda, which still keeps the loop below from
            // indexing past the end of visits.
            ASSERT_LE(first, last);
            ASSERT_LE(last, c.count);
            for (std::size_t i = first; i < last; ++i)
                ++visits[i];
        });
        for (std::size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(visits[i], 1) << i;
    }
}

TEST(ForEachBand, HandsJobAfterJobToThreadsAwakeAndAsleep) {
    constexpr std::size_t kCount = 1 << 16;
    std::vector<std::atomic<int>> visits(kCount);
    for (int job = 1; job <= 40; ++job) {
        // Now and then long enough for the threads to go to sleep.
        if (job % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds{20});
        ForEachBand(kCount, 256, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i)
                ++visits[i];
        });
        // The counts add up over the jobs, so after job n each must be exactly n. A band that is
        // lost, repeated or still running shows up in the job where it happens.
        for (std::size_t i = 0; i < kCount; ++i)
            ASSERT_EQ(visits[i], job) << i;
    }
}

TEST(ForEachBand, HandsTheFirstFailureOfABandToTheCaller) {
    std::atomic<int> bands = 0;
    EXPECT_THROW(ForEachBand(1 << 20, 1,
                             [&](std::size_t first, std::size_t) {
                                 ++bands;
                                 if (first == 0) throw std::runtime_error("no memory for the band");
                             }),
                 std::runtime_error);
    // The failing band counts itself before it throws. How many others ran by then depends on the
    // threads, so only 1 is certain.
    EXPECT_GE(bands, 1);
    // A small job runs on the calling thread, and its failure reaches the caller just as well.
    EXPECT_THROW(ForEachBand(3, 100, [](std::size_t, std::size_t) { throw std::runtime_error("no"); }),
                 std::runtime_error);
}

}  // namespace
}  // namespace StandIn
