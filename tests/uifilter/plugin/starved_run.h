// Silent runs of the built library that are denied something, one point of the run after another.
#pragma once

#include "host/session/plugin_library.h"
#include "tests/support/long_run.h"
#include "tests/support/watchdog.h"
#include "tests/uifilter/watched_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Project {

/// Which of `count` points, counted from 1, to deny: the first few, the last few, and a spread that the seed chooses;
/// or all of them in a long run.
inline std::vector<std::uint64_t> ChooseFailurePoints(std::uint64_t count, std::size_t spreadSize, std::uint32_t seed) {
    std::vector<std::uint64_t> every(count);
    std::iota(every.begin(), every.end(), 1);
    constexpr std::uint64_t kFewAtEachEnd = 6;
    if (Orvix::IsLongRun() || count <= 2 * kFewAtEachEnd + spreadSize) return every;

    std::set<std::uint64_t> points{every.begin(), every.begin() + kFewAtEachEnd};
    points.insert(every.end() - kFewAtEachEnd, every.end());
    std::mt19937_64 random{seed};
    std::uniform_int_distribution<std::uint64_t> anywhere{1, count};
    while (points.size() < 2 * kFewAtEachEnd + spreadSize)
        points.insert(anywhere(random));
    return {points.begin(), points.end()};
}

/// The files directly in the system's temporary folder, where the virtual heap keeps its scratch files.
inline std::set<std::filesystem::path> ListSystemTemporaryFiles() {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator{std::filesystem::temp_directory_path()}) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

/// Runs a command again and again, each time with something else denied, and holds every run to the same rules: it
/// ends, with a failure code or with the result of a run that was denied nothing; what it took from the host it gives
/// back; it leaves no file behind; and the run after it succeeds.
class StarvedRuns : public testing::Test {
protected:
    /// One run, which the caller denies something.
    struct Outcome {
        Lumetra::Result result;
        std::vector<std::string> alerts;
    };

    /// The result of a run that is denied nothing, to which every other is compared.
    void SetUp() override { fExpected = RunUndenied(); }

    StandIn::FloatMap RunUndenied() {
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        EXPECT_EQ(session.Run(), 0);
        EXPECT_TRUE(session.GetAlerts().empty());
        return session.GetResultPath().empty() ? StandIn::FloatMap{} : session.ReadRadiance();
    }

    /// `deny` and `allow` begin and end what the run is denied. A run that does not end ends the whole program.
    Outcome RunStarved(const std::function<void()>& deny, const std::function<void()>& allow) {
        const std::set<std::filesystem::path> filesBefore = ListSystemTemporaryFiles();
        Outcome outcome;
        {
            fWatchdog.Watch("in a run denied something, at", std::source_location::current());
            WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
            deny();
            outcome.result = session.Run();
            allow();
            outcome.alerts = session.GetAlerts();
            if (outcome.result == 0) {
                EXPECT_TRUE(session.ReadRadiance() == fExpected) << "a wrong result";
                EXPECT_TRUE(outcome.alerts.empty());
            } else {
                EXPECT_TRUE(session.GetResults().GetKeys().empty());
                EXPECT_LE(outcome.alerts.size(), 1u);
            }
        }
        EXPECT_EQ(ListSystemTemporaryFiles(), filesBefore) << "a scratch file stayed";
        fWatchdog.Watch("in the run after one denied something, at", std::source_location::current());
        EXPECT_TRUE(RunUndenied() == fExpected) << "the next run";
        fWatchdog.Watch("between runs, at", std::source_location::current());
        return outcome;
    }

    const StandIn::PluginLibrary fLibrary;
    /// Sixteen bits: the sources are read once more while the result file is open.
    StandIn::Command fCommand{MakeSmallBracket({StandIn::Depth::Bits16})};

private:
    StandIn::FloatMap fExpected;
    Orvix::Watchdog fWatchdog{std::chrono::seconds{30}};
};

}  // namespace Project
