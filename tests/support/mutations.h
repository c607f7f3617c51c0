#pragma once

#include "core/errors/exception.h"
#include "tests/support/heap_bytes.h"
#include "tests/support/processor_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Orvix {

/// Damages sound files in the ways that files are damaged: bits flipped, bytes put in or taken out, the end cut off,
/// a stretch of another file spliced in, and numbers replaced by extreme ones. The same seed gives the same files.
class Mutator {
public:
    Mutator(std::vector<std::string> seeds, std::uint32_t seed);

    /// One of the seeds, changed one to four times.
    std::string Next();

private:
    void Mutate(std::string& bytes);
    void PutExtremeNumber(std::string& bytes, std::size_t at);
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : fRandom() % limit; }

    std::vector<std::string> fSeeds;
    std::mt19937 fRandom;
};

/// For a parser that gives a result for any bytes at all.
struct NothingThrown {};

// The first mutations are fed again, 400 times in all, to look for a leak: what that finds is a leak of some 20 bytes
// a time. Freed blocks that wait under the heap checks are not counted: how many wait shifts by many kilobytes between
// two passes over the same bytes, enough to hide such a leak or to feign one.
inline constexpr std::size_t kLeakProbeCount = 50;
inline constexpr int kLeakProbeRepeats = 8;
inline constexpr std::size_t kLeakSlack = 8192;

/// A few hundred, or 100,000 when the environment sets TONEFUSE_LONG to 1.
int GetMutationCount();

/// Feeds `parse` the mutations of `seeds`. It answers normally or throws `Expected`; anything else fails the test with
/// the bytes that caused it. It must also work no more than a second of processor time each time, and give back what it
/// allocates.
template <class Expected, class Parse>
void FeedMutations(std::vector<std::string> seeds, Parse parse, std::uint32_t seed = 1) {
    for (const std::string& sound : seeds) {
        parse(std::string_view{sound});
    }
    const bool failedBefore = testing::Test::HasFailure();
    const auto feed = [&](const std::string& bytes) {
        const auto start = GetProcessorTime();
        try {
            parse(std::string_view{bytes});
        } catch (const Expected&) {
        } catch (const std::exception& error) {
            ADD_FAILURE() << "threw " << typeid(error).name() << ": " << error.what();
        } catch (const CException& error) {
            ADD_FAILURE() << "threw " << typeid(error).name() << ": " << error.GetMessage().GetBytes();
        } catch (...) {
            ADD_FAILURE() << "threw something unknown";
        }
        if (GetProcessorTime() - start > std::chrono::seconds{1}) ADD_FAILURE() << "took too long";
        if (failedBefore || !testing::Test::HasFailure()) return true;
        ADD_FAILURE() << "with the seed " << seed << ", for\n" << testing::PrintToString(bytes);
        return false;
    };

    Mutator mutator{std::move(seeds), seed};
    std::vector<std::string> kept;
    for (int round = 0, count = GetMutationCount(); round < count; ++round) {
        std::string bytes = mutator.Next();
        if (!feed(bytes)) return;
        if (kept.size() < kLeakProbeCount) kept.push_back(std::move(bytes));
    }
    // Caches and the heap's own bookkeeping have grown for these bytes already, so only a leak would grow now.
    const auto feedKept = [&] {
        for (int repeat = 0; repeat < kLeakProbeRepeats; ++repeat) {
            for (const std::string& bytes : kept) {
                if (!feed(bytes)) return false;
            }
        }
        return true;
    };
    if (!feedKept()) return;
    const std::size_t heapBefore = GetHeapBytesInUse(WaitingBlocks::LeftOut);
    if (!feedKept()) return;
    const std::size_t heapAfter = GetHeapBytesInUse(WaitingBlocks::LeftOut);
    EXPECT_LE(heapAfter, heapBefore + kLeakSlack) << "after " << kept.size() * kLeakProbeRepeats << " mutations again";
}

}  // namespace Orvix
