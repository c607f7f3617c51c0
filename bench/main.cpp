// Times the silent merge and the merge dialog through the built library, and prints the figures as Markdown tables.
#include "bench/dialog_timings.h"
#include "bench/measurements.h"
#include "bench/toning_timings.h"
#include "bench/whole_command.h"
#include "core/host_interface/command_keys.h"
#include "host/sample/sample_scene.h"
#include "host/session/plugin_library.h"
#include "host/system/text.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace StandIn {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kRoundCount = 7;
/// In 8-bit levels.
constexpr float kNoise = 1.5f;
constexpr std::int32_t kMiddleSource = 2;
constexpr double kMegabyte = 1e6;

/// The times that one thing took, round after round.
class Timings {
public:
    void Add(double seconds) { fSeconds.insert(std::ranges::upper_bound(fSeconds, seconds), seconds); }
    double GetMedian() const { return fSeconds[fSeconds.size() / 2]; }

private:
    std::vector<double> fSeconds;
};

struct Case {
    const char* name;
    Command command;
    Timings prepare{};
    Timings start{};
    std::int64_t peakBytes = 0;
};

/// Each stop between the sample's exposures as well, and one beyond them.
std::vector<Exposure> PhotographEveryStop(const FloatMap& scene, const Camera& camera) {
    std::vector<Exposure> bracket;
    for (const double seconds : kSampleTimes) {
        bracket.push_back(camera.Photograph(scene, seconds));
        bracket.push_back(camera.Photograph(scene, seconds / 2));
    }
    return bracket;
}

/// Which of the silent merges a run times.
enum class Cases { All, PlainOnly, PlainAndGhosts };

/// The first is the one that the others are compared with.
std::vector<Case> MakeCases(Cases which) {
    const Camera camera{.noise = kNoise};
    const FloatMap scene = RenderSampleScene(kWidth, kHeight);
    const Command plain{PhotographBracket(scene, camera)};
    if (which == Cases::PlainOnly) return {{"5 x 24 MP, 8 bits", plain}};
    Command withoutGhosts = plain;
    withoutGhosts.parameters.Put(Lumetra::kKey_GhostReference, kMiddleSource);
    if (which == Cases::PlainAndGhosts) return {{"5 x 24 MP, 8 bits", plain}, {"with ghost removal", withoutGhosts}};

    return {
        {"5 x 24 MP, 8 bits", plain},
        {"with ghost removal", withoutGhosts},
        {"16 bits", Command{PhotographBracket(scene, {.depth = Depth::Bits16, .noise = kNoise})}},
        {"10 sources", Command{PhotographEveryStop(scene, camera)}},
        {"96 MP", Command{PhotographBracket(RenderSampleScene(2 * kWidth, 2 * kHeight), camera)}},
    };
}

void PrintTables(const Timings& floor, const std::vector<Case>& cases) {
    const Case& plain = cases.front();
    std::printf("| %s | Seconds | Times the floor |\n|---|--:|--:|\n", plain.name);
    for (const auto& [name, timings] :
         {std::pair{"Floor", floor}, {"Prepare", plain.prepare}, {"Start", plain.start}}) {
        std::printf("| %s | %.3f | %.2f |\n", name, timings.GetMedian(), timings.GetMedian() / floor.GetMedian());
    }

    std::printf("\n| Bracket | Prepare, s | Start, s | Times the plain Start | Peak memory, MB |\n");
    std::printf("|---|--:|--:|--:|--:|\n");
    for (const Case& each : cases) {
        std::printf("| %s | %.3f | %.3f | %.2f | %.0f |\n", each.name, each.prepare.GetMedian(), each.start.GetMedian(),
                    each.start.GetMedian() / plain.start.GetMedian(), each.peakBytes / kMegabyte);
    }
}

/// With only the plain bracket merged silently, for the Start that the dialog is compared with, the dialog alone is
/// timed besides; with the plain bracket and its ghost removal, nothing else.
void RunBenchmark(Cases which) {
    const PluginLibrary library;
    Lumetra::EntryPoint& plugin = library.GetEntryPoint();
    std::vector<Case> cases = MakeCases(which);
    // The first run starts what the host keeps for the process, its band workers, which are no merge's memory.
    TimeRun(plugin, cases.front().command);
    for (Case& each : cases) {
        each.peakBytes = MeasurePeakMemory(plugin, each.command);
    }

    // Round by round, so that whatever else the machine does falls on all alike. Each is timed the second time in a
    // row: the first pays for the memory that the system took back when the one before it deleted its file.
    Timings floor;
    for (int round = 0; round < kRoundCount; ++round) {
        TimeFloor(cases.front().command);
        floor.Add(TimeFloor(cases.front().command));
        for (Case& each : cases) {
            TimeRun(plugin, each.command);
            const RunSeconds seconds = TimeRun(plugin, each.command);
            each.prepare.Add(seconds.prepare);
            each.start.Add(seconds.start);
        }
    }
    PrintTables(floor, cases);
    if (which == Cases::PlainAndGhosts) return;
    PrintDialogTimings(plugin, cases.front().command, cases.front().start.GetMedian());
    if (which == Cases::PlainOnly) return;
    const FloatMap scene = RenderSampleScene(kWidth, kHeight);
    PrintToningTimings(scene);
    PrintWholeCommandTimings(scene);
}

}  // namespace
}  // namespace StandIn

/// `--dialog` times the merge dialog alone, against the plain Start; `--toning` the toning alone; `--whole` the whole
/// command alone; `--ghosts` the silent merge of the plain bracket and of its ghost removal alone.
/// `--photographs FOLDER` only writes the whole command's camera files there.
int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    try {
        if (option == "--photographs" && argc > 2) {
            StandIn::WriteCameraFiles(StandIn::RenderSampleScene(StandIn::kWidth, StandIn::kHeight),
                                      StandIn::ToUtf16(argv[2]));
        } else if (option == "--toning") {
            StandIn::PrintToningTimings(StandIn::RenderSampleScene(StandIn::kWidth, StandIn::kHeight));
        } else if (option == "--whole") {
            StandIn::PrintWholeCommandTimings(StandIn::RenderSampleScene(StandIn::kWidth, StandIn::kHeight));
        } else if (option == "--dialog") {
            StandIn::RunBenchmark(StandIn::Cases::PlainOnly);
        } else if (option == "--ghosts") {
            StandIn::RunBenchmark(StandIn::Cases::PlainAndGhosts);
        } else {
            StandIn::RunBenchmark(StandIn::Cases::All);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tonefuse-bench: %s\n", error.what());
        return 1;
    }
}
