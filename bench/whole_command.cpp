/*
 * Times tonefuse-host.exe as a separate process, from camera JPEGs to each kind of output, and
 * prints a Markdown table. The camera files are written once into a Scratch folder, which is also
 * the program's working directory, so the command line gets by with bare file names. In each round
 * every output has its floor timed and then its run. The table shows medians for the times and the
 * highest peak for the memory.
 */
#include "bench/whole_command.h"

#include "bench/camera_files.h"
#include "host/program/bracket.h"
#include "host/sample/sample_scene.h"
#include "host/system/file.h"
#include "host/system/owned.h"
#include "host/system/stopwatch.h"
#include "host/system/text.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace StandIn {
namespace {

// An odd number, so that the median is a round that took place.
constexpr int kRoundCount = 3;
/// The sensor's noise in 8-bit levels: with it and the scene's detail, quality 95 gives files of several MB, as a
/// camera of 24 MP writes them.
constexpr float kNoise = 3.0f;
constexpr double kMegabyte = 1e6;
constexpr std::size_t kWriteSize = std::size_t{1} << 20;
/// How often the program's memory is looked at while it runs.
constexpr DWORD kMemoryLookMilliseconds = 5;

struct Output {
    const char* name;
    const wchar_t* file;
    const wchar_t* options;
    /// Of the result, uncompressed.
    std::size_t bytesPerPixel;
    // Printed beside the measured multiple of the floor; nothing here is checked against it.
    double aim;
};

// The bytes per pixel are three channels of 2, 1, 2 and 4 bytes. They set how much the floor
// writes: 24 million pixels at 6 bytes make 144 MB.
constexpr Output kOutputs[] = {
    {"16-bit PNG", L"out.png", L"", 6, 2.5},
    {"8-bit PNG", L"out8.png", L"--depth 8", 3, 2},
    {"16-bit TIFF", L"out.tif", L"", 6, 2},
    {".pfm", L"out.pfm", L"", 12, 1.5},
};

// Takes a copy, so that sorting leaves the caller's order alone. There must be at least one value.
double GetMedian(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A folder of the bench's own, deleted with what is in it.
class Scratch {
public:
    // The process number in the name keeps two benches that run at once out of each other's
    // folder.
    Scratch()
        : fPath(std::filesystem::path{GetTemporaryFolder()} /
                (L"tonefuse-bench-" + std::to_wstring(::GetCurrentProcessId()))) {
        std::filesystem::create_directories(fPath);
    }
    // A copy would delete the folder while the other object still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }

    // Without a name this is the folder itself.
    std::wstring GetPath(std::wstring_view name = {}) const { return (fPath / name).wstring(); }

private:
    std::filesystem::path fPath;
};

// Counts from 1, so index 0 is "shot 1.jpg". The space in the name is why RunCommand puts the
// files in quotes.
std::wstring GetCameraFileName(std::size_t index) {
    return L"shot " + std::to_wstring(index + 1) + L".jpg";
}

// The program is expected in the same folder as the bench's own executable.
std::wstring GetProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return (std::filesystem::path{path}.parent_path() / L"tonefuse-host.exe").wstring();
}

struct Run {
    double seconds = 0;
    std::int64_t peakBytes = 0;
    /// What the program's report says of its steps.
    double loadSeconds = 0;
    double mergeSeconds = 0;
    double saveSeconds = 0;
};

// Looks for the first `"key": ` with exactly one space and reads up to the next comma or brace, so
// `"load": 1.25,` gives 1.25. A missing key or an unreadable number gives 0 rather than an error.
double FindSeconds(std::string_view report, std::string_view key) {
    const std::string quoted = '"' + std::string{key} + "\": ";
    const std::size_t at = report.find(quoted);
    if (at == report.npos) return 0;
    const std::string_view rest = report.substr(at + quoted.size());
    return ParseNumber<double>(rest.substr(0, rest.find_first_of(",}"))).value_or(0);
}

/// tonefuse-host.exe from the files to the output, as a user runs it.
Run RunCommand(const Scratch& scratch, const std::vector<std::wstring>& files, const Output& output) {
    // Not const, because CreateProcessW may write into the command line that it is given.
    std::wstring commandLine =
        L"tonefuse-host --silent --report report.json -o " + std::wstring{output.file} + L" " + output.options;
    for (const std::wstring& file : files)
        commandLine += L" \"" + file + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Started before the process is, so that the time includes launching it.
    const Stopwatch stopwatch;
    // The full path picks the program; the first word of the command line only becomes its
    // argv[0].
    if (!::CreateProcessW(GetProgramPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                          nullptr, scratch.GetPath().c_str(), &startup, &started))
        throw Failure{"tonefuse-host.exe does not start: error " + std::to_string(::GetLastError())};
    // The handle stays open past the program's end, as the last look at the memory and the exit
    // code still need it.
    const Owned<HANDLE, ::CloseHandle> process{started.hProcess};
    ::CloseHandle(started.hThread);

    Run run;
    const auto lookAtMemory = [&] {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        if (::GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) {
            // The maximum with the earlier value keeps the peak should a later look report less.
            run.peakBytes = std::max({run.peakBytes, static_cast<std::int64_t>(counters.PeakWorkingSetSize),
                                      static_cast<std::int64_t>(counters.WorkingSetSize)});
        }
    };
    // The wait returns as soon as the program ends, so the interval between looks does not round
    // the measured time up to its multiples.
    while (::WaitForSingleObject(process.get(), kMemoryLookMilliseconds) == WAIT_TIMEOUT)
        lookAtMemory();
    run.seconds = stopwatch.GetSeconds();
    lookAtMemory();

    // Starts as a failure, so that an exit code that cannot be read counts as one.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.get(), &exitCode);
    // Checked before the report is read: all runs share one report.json, and a failed run could
    // leave that of the run before it.
    if (exitCode != 0) throw Failure{"tonefuse-host.exe failed with " + std::to_string(exitCode)};
    const std::string report = File{scratch.GetPath(L"report.json"), File::Mode::Read}.ReadStart();
    run.loadSeconds = FindSeconds(report, "load");
    run.mergeSeconds = FindSeconds(report, "prepare") + FindSeconds(report, "start");
    run.saveSeconds = FindSeconds(report, "save");
    return run;
}

/// Decoding the files on all cores, as the program does, and writing a file of `size` bytes.
double TimeFloor(const Scratch& scratch, const std::vector<std::wstring>& files, std::size_t size) {
    Options options;
    for (const std::wstring& file : files)
        options.images.push_back({ToUtf8(scratch.GetPath(file))});
    // Made before the stopwatch starts, so filling it is not timed.
    const std::string bytes(kWriteSize, '\x55');

    const Stopwatch stopwatch;
    {
        // The inner block ends before the time is read, so releasing the pictures and deleting the
        // file count too.
        const std::vector<Exposure> bracket = LoadBracket(options);
        // Never committed, and so deleted once it is written.
        PendingFile result{scratch.GetPath(L"floor")};
        // The last piece is cut to what remains: 144,000,000 bytes are 137 whole pieces and one of
        // 345,088.
        for (std::size_t written = 0; written < size; written += kWriteSize)
            result.GetFile().Append(std::string_view{bytes}.substr(0, std::min(kWriteSize, size - written)));
        result.GetFile().Close();
    }
    return stopwatch.GetSeconds();
}

}  // namespace

void WriteCameraFiles(const FloatMap& scene, const std::wstring& folder) {
    const std::vector<Exposure> bracket = PhotographBracket(scene, {.noise = kNoise});
    for (std::size_t i = 0; i < bracket.size(); ++i) {
        const std::filesystem::path path = std::filesystem::path{folder} / GetCameraFileName(i);
        File{path.wstring(), File::Mode::Overwrite}.Append(MakeCameraJpeg(bracket[i]));
    }
}

void PrintWholeCommandTimings(const FloatMap& scene) {
    const Scratch scratch;
    WriteCameraFiles(scene, scratch.GetPath());
    // Bare names, which RunCommand leaves to the working directory and TimeFloor turns into full
    // paths.
    std::vector<std::wstring> files;
    for (std::size_t i = 0; i < std::size(kSampleTimes); ++i)
        files.push_back(GetCameraFileName(i));
    // Widened before multiplying, so that the product is not computed in int.
    const std::size_t pixelCount = static_cast<std::size_t>(scene.width) * scene.height;

    struct Measured {
        std::vector<double> floor;
        std::vector<Run> runs;
    };
    std::vector<Measured> measured(std::size(kOutputs));
    // Round by round, so that whatever else the machine does falls on all alike.
    for (int round = 0; round < kRoundCount; ++round) {
        for (std::size_t i = 0; i < std::size(kOutputs); ++i) {
            measured[i].floor.push_back(TimeFloor(scratch, files, pixelCount * kOutputs[i].bytesPerPixel));
            measured[i].runs.push_back(RunCommand(scratch, files, kOutputs[i]));
        }
    }

    std::printf(
        "\n| The whole command, 5 x %d x %d JPEG | Seconds | Reading, s | Merge, s | Toning and writing, s | "
        "Floor, s | Times the floor | Aim | Peak memory, MB |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|\n",
        scene.width, scene.height);
    for (std::size_t i = 0; i < std::size(kOutputs); ++i) {
        // The median of each field is taken on its own, so reading, merge and saving may come from
        // different rounds and need not add up to the total.
        const auto median = [&](double Run::*field) {
            std::vector<double> values;
            for (const Run& run : measured[i].runs)
                values.push_back(run.*field);
            return GetMedian(values);
        };
        const double seconds = median(&Run::seconds);
        const double floor = GetMedian(measured[i].floor);
        // The highest of all rounds and not the median, as the peak is the memory that the program
        // may need.
        std::int64_t peak = 0;
        for (const Run& run : measured[i].runs)
            peak = std::max(peak, run.peakBytes);
        std::printf("| %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.1f | %.0f |\n", kOutputs[i].name, seconds,
                    median(&Run::loadSeconds), median(&Run::mergeSeconds), median(&Run::saveSeconds), floor,
                    seconds / floor, kOutputs[i].aim, static_cast<double>(peak) / kMegabyte);
    }
}

}  // namespace StandIn
