// A result that cannot be written: the file that was there stays, one line says why, the program ends with 2 and
// leaves no draft behind.
#include "host/program/program.h"
#include "host/sample/sample_scene.h"
#include "host/session/plugin_library.h"
#include "host/system/text.h"
#include "tests/host/host_process.h"
#include "tests/host/tiff_builder.h"
#include "tests/uifilter/loaded_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace StandIn {
namespace {

// ListOthers leaves out just these names, so a shot under another name would count as a leftover.
const std::wstring kShots[] = {L"dark.tif", L"bright.tif"};

// Photographs one scene at 1/16 and at 1, a factor of 16 apart. The size decides how many writes a
// result takes, which matters to the test of a full disk.
void WriteShots(const Orvix::TemporaryFolder& folder, int width = 96, int height = 64) {
    const FloatMap scene = RenderSampleScene(width, height);
    folder.Write(kShots[0], EncodeTiff(Camera{}.Photograph(scene, 1.0 / 16)));
    folder.Write(kShots[1], EncodeTiff(Camera{}.Photograph(scene, 1)));
}

/// What is in the folder besides the shots, by name.
std::vector<std::wstring> ListOthers(const Orvix::TemporaryFolder& folder) {
    std::vector<std::wstring> names;
    // The iterator doesn't enter folders: a folder in the way is listed once, by its own name,
    // without the file in it.
    for (const auto& entry : std::filesystem::directory_iterator{folder.GetPath()}) {
        const std::wstring name = entry.path().filename().wstring();
        if (std::ranges::find(kShots, name) == std::end(kShots)) names.push_back(name);
    }
    // The iterator's order is unspecified, and the tests compare with lists in sorted order.
    std::ranges::sort(names);
    return names;
}

// Counts line ends, so a second message or a missing line end fails as well. `remedy` may stand
// anywhere after the path.
void ExpectOneLineNaming(const std::string& errors, const std::string& path, const std::string& remedy) {
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_TRUE(errors.starts_with("tonefuse: " + path + ": ")) << errors;
    EXPECT_NE(errors.find(remedy), std::string::npos) << errors;
}

// The options are text for a command line in one test, while the test of a full disk only asks
// whether they are empty. A row with an option other than `--depth 8` needs a change there too.
const struct {
    const wchar_t* options;
    const wchar_t* output;
} kOutputs[] = {
    {L"", L"out.png"},
    {L"--depth 8", L"out8.png"},
    {L"", L"out.tif"},
    {L"", L"out.pfm"},
};

TEST(OutputFailure, AReadOnlyFileOrAFolderInTheWayStays) {
    const Orvix::TemporaryFolder folder;
    WriteShots(folder);
    // Handed to the program's process as a folder apart from the results, so that whatever the run
    // leaves there can be seen.
    const Orvix::TemporaryFolder scratch;
    for (const auto& output : kOutputs) {
        for (const bool isFolder : {false, true}) {
            const std::wstring name = output.output;
            SCOPED_TRACE(ToUtf8(name) + (isFolder ? " is a folder" : " is read-only"));
            // A folder gets a file inside, which shows afterwards that the folder was neither
            // emptied nor replaced.
            const std::wstring kept = isFolder ? name + L"\\kept" : name;
            folder.Write(kept, "old");
            if (!isFolder) ::SetFileAttributesW(folder.GetPath(name).c_str(), FILE_ATTRIBUTE_READONLY);

            const HostProcessResult run = RunHostProcess(
                folder, L"--silent dark.tif bright.tif -o " + name + L" " + output.options, scratch.GetPath());
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.output, "");
            ExpectOneLineNaming(run.errors, ToUtf8(name), isFolder ? "this is a folder" : "access is denied");
            EXPECT_EQ(folder.Read(kept), "old");
            // The name alone: a draft left beside it would be listed too.
            EXPECT_EQ(ListOthers(folder), std::vector{name});
            EXPECT_TRUE(std::filesystem::is_empty(scratch.GetPath()));

            ::SetFileAttributesW(folder.GetPath(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            // Frees the name for the next pass, which puts a folder where this one had a file.
            // That folder isn't empty, hence remove_all.
            std::filesystem::remove_all(folder.GetPath(name));
        }
    }
}

/// The writes that the program may make, beside those to its console, before the disk is full.
std::atomic<int> gRoom;

BOOL WINAPI WriteToFullDisk(HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
    // Asks kernel32 for the real function. A plain call to WriteFile would go through the import
    // that the test has replaced, and so come back here without end.
    static const auto write = reinterpret_cast<decltype(&::WriteFile)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "WriteFile")));
    // Looked up at each call, because RunWithErrorsIn changes the handle of standard error. The
    // line that reports the full disk must get through.
    const bool isConsole = file == ::GetStdHandle(STD_OUTPUT_HANDLE) || file == ::GetStdHandle(STD_ERROR_HANDLE);
    // The order of the tests matters: only a write that has bytes and doesn't go to the console
    // uses up room. With room for 1, the first such write sees 1 and passes, the second sees 0 and
    // fails; later ones see negative numbers and fail too.
    if (!isConsole && count != 0 && gRoom-- <= 0) {
        // The pointer may be null, as WriteFile allows for overlapped writes.
        if (written) *written = 0;
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return write(file, bytes, count, written, overlapped);
}

/// Moves within a folder, as a draft's commit does, and refuses a move between folders as if it crossed volumes: the
/// plug-in's radiance, which would be moved into place and so need no room, is then copied.
BOOL WINAPI MoveOnlyWithinFolders(const wchar_t* from, const wchar_t* to, DWORD flags) {
    // Fetched from kernel32 for the same reason as the real WriteFile above: the import leads
    // here.
    static const auto move = reinterpret_cast<decltype(&::MoveFileExW)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "MoveFileExW")));
    // The path up to its last slash or backslash. Folders are compared as text, so one folder
    // spelled in two ways counts as two. From C:\t\a.tmp to C:\t\a.png both give C:\t, and the
    // move goes ahead.
    const auto folderOf = [](std::wstring_view path) { return path.substr(0, path.find_last_of(L"\\/")); };
    if (folderOf(from) != folderOf(to)) {
        ::SetLastError(ERROR_NOT_SAME_DEVICE);
        return FALSE;
    }
    return move(from, to, flags);
}

/// The program, run in this process with its standard output and error going to files of `folder`.
std::pair<ExitCode, std::string> RunWithErrorsIn(const Orvix::TemporaryFolder& folder,
                                                 std::span<const std::string> arguments) {
    const std::wstring path = folder.GetPath(L"errors");
    // CREATE_ALWAYS empties what an earlier run wrote, so each call returns its own errors only.
    // Sharing for reading is needed because the file is read below while this handle is still
    // open.
    const Owned<HANDLE, ::CloseHandle> errors{
        ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr)};
    // The handle belongs to the whole process, so the test's own is kept and put back before
    // `errors` closes; later output would otherwise go to a closed handle.
    const HANDLE own = ::GetStdHandle(STD_ERROR_HANDLE);
    ::SetStdHandle(STD_ERROR_HANDLE, errors.get());
    const ExitCode code = RunProgram(arguments);
    ::SetStdHandle(STD_ERROR_HANDLE, own);
    return {code, folder.Read(L"errors")};
}

TEST(OutputFailure, AFullDiskKeepsTheEarlierFile) {
    const Orvix::TemporaryFolder folder;
    // Large enough that every output takes more than one write.
    WriteShots(folder, 400, 300);
    // Apart from `folder`, where the file of errors would be listed as a leftover.
    const Orvix::TemporaryFolder streams;
    for (const auto& output : kOutputs) {
        // At the first write, and after one has gone through.
        for (const int room : {0, 1}) {
            const std::string name = ToUtf8(output.output);
            SCOPED_TRACE(name + ", room for " + std::to_string(room));
            folder.Write(output.output, "old");
            // The output's path must stay the third argument: the expected message is built from
            // arguments[2].
            std::vector<std::string> arguments{"--silent", "-o", ToUtf8(folder.GetPath(output.output))};
            if (*output.options) arguments.insert(arguments.end(), {"--depth", "8"});
            for (const std::wstring& shot : kShots)
                arguments.push_back(ToUtf8(folder.GetPath(shot)));

            // Set anew for each pass, since the run before has counted it down, and after the
            // test's own files are written.
            gRoom = room;
            // Replaces the import of this executable, in which the program runs. The plug-in is a
            // module with imports of its own, so its writes don't use up the room.
            const Project::ReplacedImport fullDisk{::GetModuleHandleW(nullptr), "WriteFile", WriteToFullDisk};
            const Project::ReplacedImport otherVolume{::GetModuleHandleW(nullptr), "MoveFileExW",
                                                      MoveOnlyWithinFolders};
            const auto [code, errors] = RunWithErrorsIn(streams, arguments);
            EXPECT_EQ(code, ExitCode::BadInput);
            ExpectOneLineNaming(errors, arguments[2], "the disk is full");
            EXPECT_EQ(folder.Read(output.output), "old");
            EXPECT_EQ(ListOthers(folder), std::vector{std::wstring{output.output}});
            // Otherwise the next output's pass would find this file among the others.
            std::filesystem::remove(folder.GetPath(output.output));
        }
    }
}

/// Fails the write of a report, which the program makes in one, as a full disk would.
BOOL WINAPI WriteNoReport(HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
    static const auto write = reinterpret_cast<decltype(&::WriteFile)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "WriteFile")));
    // Knows the report by its first characters. If the report began with another key, every write
    // would pass and the test would fail at the exit code.
    if (std::string_view{static_cast<const char*>(bytes), count}.starts_with(R"({"result": )")) {
        if (written) *written = 0;
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return write(file, bytes, count, written, overlapped);
}

TEST(OutputFailure, AFullDiskKeepsTheEarlierReportAndSaysSo) {
    const Orvix::TemporaryFolder folder;
    WriteShots(folder);
    // Earlier content, which must outlive the failed report.
    folder.Write(L"report.json", "old");
    const Orvix::TemporaryFolder streams;
    const std::vector<std::string> arguments{"--silent",
                                             "--report",
                                             ToUtf8(folder.GetPath(L"report.json")),
                                             "-o",
                                             ToUtf8(folder.GetPath(L"out.png")),
                                             ToUtf8(folder.GetPath(kShots[0])),
                                             ToUtf8(folder.GetPath(kShots[1]))};
    const Project::ReplacedImport fullDisk{::GetModuleHandleW(nullptr), "WriteFile", WriteNoReport};
    const auto [code, errors] = RunWithErrorsIn(streams, arguments);
    EXPECT_EQ(code, ExitCode::BadInput);
    // Here arguments[2] is the report's path, not the output's: the line must name the file that
    // failed.
    ExpectOneLineNaming(errors, arguments[2], "the disk is full");
    EXPECT_EQ(folder.Read(L"report.json"), "old");
    // The result stays although its report failed, and no draft of the report is left.
    EXPECT_EQ(ListOthers(folder), (std::vector<std::wstring>{L"out.png", L"report.json"}));
}

/// The plug-in's radiance file, which its report names with backslashes doubled.
std::wstring FindRadiancePath(const std::string& report) {
    const std::string key = "\"QhTp\": \"";
    const std::size_t start = report.find(key) + key.size();
    // Ends at the next quote, which is sure to close the value because a Windows path can't hold
    // one.
    std::string path = report.substr(start, report.find('"', start) - start);
    // Erases one backslash of a pair and steps past the other, so that a kept one never pairs with
    // the next. Four in a row, as at the start of a network path, become two.
    for (std::size_t at = 0; (at = path.find("\\\\", at)) != path.npos; ++at)
        path.erase(at, 1);
    return ToUtf16(path);
}

TEST(OutputFailure, ARadianceOnAnotherVolumeIsCopiedAndLeavesNoFileBehind) {
    const Orvix::TemporaryFolder folder;
    WriteShots(folder);
    const Orvix::TemporaryFolder streams;
    // One whole run with a given output name. The report goes to `streams`, so that `folder` ends
    // up with nothing but the shots and the results.
    const auto run = [&](const std::wstring& output) {
        const std::vector<std::string> arguments{"--silent",
                                                 "--report",
                                                 ToUtf8(streams.GetPath(L"report.json")),
                                                 "-o",
                                                 ToUtf8(folder.GetPath(output)),
                                                 ToUtf8(folder.GetPath(kShots[0])),
                                                 ToUtf8(folder.GetPath(kShots[1]))};
        EXPECT_EQ(RunWithErrorsIn(streams, arguments), (std::pair{ExitCode::Done, std::string{}})) << ToUtf8(output);
        const std::wstring radiance = FindRadiancePath(streams.Read(L"report.json"));
        // An empty path doesn't exist either, and would let the next check pass without testing
        // anything.
        EXPECT_FALSE(radiance.empty());
        EXPECT_FALSE(std::filesystem::exists(radiance)) << ToUtf8(radiance);
    };
    // Runs with the real MoveFileExW, to give the file that the copied one is compared with.
    run(L"moved.pfm");
    {
        // Lives for this block only, after the first run is over.
        const Project::ReplacedImport otherVolume{::GetModuleHandleW(nullptr), "MoveFileExW", MoveOnlyWithinFolders};
        // The copy has to replace an earlier file, not just fill a free name.
        folder.Write(L"copied.pfm", "old");
        run(L"copied.pfm");
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both files if they
    // differed.
    EXPECT_TRUE(folder.Read(L"copied.pfm") == folder.Read(L"moved.pfm"));
    EXPECT_EQ(ListOthers(folder), (std::vector<std::wstring>{L"copied.pfm", L"moved.pfm"}));
}

/// Fails every write of the plug-in, as a temporary folder without room does.
BOOL WINAPI WriteToFullTemporaryFolder(HANDLE, const void*, DWORD, DWORD* written, OVERLAPPED*) {
    // Needs neither the real function nor an exception for the console, since it replaces the
    // import of the plug-in alone.
    if (written) *written = 0;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

TEST(OutputFailure, AFullTemporaryFolderIsSaidInOneLineOfTheProgramsOwn) {
    const Orvix::TemporaryFolder folder;
    WriteShots(folder);
    folder.Write(L"out.png", "old");
    const Orvix::TemporaryFolder streams;
    const std::vector<std::string> arguments{"--silent", "-o", ToUtf8(folder.GetPath(L"out.png")),
                                             ToUtf8(folder.GetPath(kShots[0])), ToUtf8(folder.GetPath(kShots[1]))};
    // The program's run loads this same library again.
    const PluginLibrary plugin;
    // Replaced in the plug-in's module, which must therefore be loaded before the run. The
    // program's own writes still work, so only the temporary file runs out of room.
    const Project::ReplacedImport fullDisk{plugin.GetModule(), "WriteFile", WriteToFullTemporaryFolder};
    const auto [code, errors] = RunWithErrorsIn(streams, arguments);
    EXPECT_EQ(code, ExitCode::BadInput);
    // The whole text is compared: the line names no file, since neither the output nor a shot is
    // at fault.
    EXPECT_EQ(errors, "tonefuse: the temporary folder's disk is full; free some space\n");
    EXPECT_EQ(folder.Read(L"out.png"), "old");
    EXPECT_EQ(ListOthers(folder), std::vector<std::wstring>{L"out.png"});
}

}  // namespace
}  // namespace StandIn
