/*
 * Measures what a merge costs, in time and in memory, and the least that it could cost. TimeFloor
 * does the bare copying and writing without the plug-in, while TimeRun and MeasurePeakMemory each
 * run the command in a new Session and throw if it fails. Memory is sampled from inside the run,
 * through the judge that the session's calls consult.
 */
#include "bench/measurements.h"

#include "host/session/session.h"
#include "host/system/failure.h"
#include "host/system/file.h"
#include "host/system/stopwatch.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace StandIn {
namespace {

constexpr int kFloorBandHeight = 128;

// Each channel overwrites the one before it in `band`, as only the cost of copying counts. The
// buffer must hold one channel's rows of the band.
void CopyBand(const Image& image, int top, int bottom, std::vector<char>& band) {
    for (int channel = 0; channel < image.GetFormat().GetChannelCount(); ++channel) {
        image.VisitPlane(channel, [&](auto plane) {
            const auto rows = plane.subspan(image.GetIndex(0, top), image.GetIndex(0, bottom - top));
            std::memcpy(band.data(), rows.data(), rows.size_bytes());
        });
    }
}

std::int64_t CountCommittedBytes() {
    std::int64_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    // VirtualQuery returns 0 beyond the last address of the process, which ends the walk.
    for (const char* address = nullptr; ::VirtualQuery(address, &region, sizeof region); address += region.RegionSize) {
        // Private memory only: mapped files and loaded modules are left out.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

void RunOrThrow(Session& session) {
    if (const Lumetra::Result result = session.Run()) throw Failure{"a run failed with " + std::to_string(result)};
}

}  // namespace

double TimeFloor(const Command& command) {
    const Image& first = *command.layers.front().image;
    const int height = first.GetFormat().height;
    std::vector<char> band(first.GetIndex(0, kFloorBandHeight) * sizeof(Radiance));
    // Never committed, and so deleted once the time has been taken.
    PendingFile result{GetTemporaryFolder() + L"floor"};

    const Stopwatch stopwatch;
    for (int top = 0; top < height; top += kFloorBandHeight) {
        // 4000 rows make 31 bands of 128 and a last one of 32.
        const int bottom = std::min(top + kFloorBandHeight, height);
        for (const Exposure& source : command.layers) {
            CopyBand(*source.image, top, bottom, band);
        }
        result.GetFile().Append({band.data(), first.GetIndex(0, bottom - top) * sizeof(Radiance)});
    }
    // Closing the file belongs to the time; deleting it does not.
    result.GetFile().Close();
    return stopwatch.GetSeconds();
}

RunSeconds TimeRun(Lumetra::EntryPoint& plugin, const Command& command) {
    Session session{plugin, command};
    RunOrThrow(session);
    return {session.GetSeconds(Lumetra::Selector::Prepare), session.GetSeconds(Lumetra::Selector::Start)};
}

std::int64_t MeasurePeakMemory(Lumetra::EntryPoint& plugin, const Command& command) {
    Session session{plugin, command};
    // Taken once the session exists, so that what its construction commits does not count as the
    // run's.
    const std::int64_t before = CountCommittedBytes();
    std::int64_t peak = before;
    session.GetCalls().SetJudge([&](std::string_view) {
        peak = std::max(peak, CountCommittedBytes());
        return Lumetra::kResult_NoError;
    });
    RunOrThrow(session);
    return peak - before;
}

}  // namespace StandIn
