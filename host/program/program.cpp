#include "host/program/program.h"

#include "host/images/encoder.h"
#include "host/program/bracket.h"
#include "host/program/console.h"
#include "host/program/display.h"
#include "host/program/toned_output.h"
#include "host/scripting/json.h"
#include "host/session/plugin_library.h"
#include "host/session/session.h"
#include "host/system/interrupts.h"
#include "host/system/run_folder.h"
#include "host/system/stopwatch.h"
#include "host/system/text.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace StandIn {
namespace {

using Lumetra::Result;
using Lumetra::Selector;

constexpr char kInterruptedText[] = "the run was interrupted";

/// What the program knows of a run beyond what its session does.
struct Outcome {
    Result result = Lumetra::kResult_NoError;
    double loadSeconds = 0;
    double saveSeconds = 0;
};

/// Finds out before the work, not after it, that a file cannot be made at that path. Leaves the path as it is.
void CheckWritable(const CallerPath& path) {
    path.Use<BadInput>([](const std::wstring& native) { const PendingFile trial{native}; });
}

Command MakeCommand(const Options& options, const ProgressSink& progress, const NoteSink& note) {
    Command command{LoadBracket(options, progress, note)};
    command.playMode = options.isSilent ? Lumetra::PlayMode::Silent : Lumetra::PlayMode::WithDialog;
    command.parameters.Put(Lumetra::kKey_OutputDepth, options.depth);
    if (options.ghostReference) command.parameters.Put(Lumetra::kKey_GhostReference, *options.ghostReference);
    return command;
}

std::string DescribeFailure(Result result) {
    switch (result) {
        case Lumetra::kResult_UserCanceled: return "the merge was cancelled";
        case Lumetra::kResult_OutOfMemory: return "there is not enough memory; merge fewer or smaller images";
        case Lumetra::kResult_DiskFull: return "the temporary folder's disk is full; free some space";
        case Lumetra::kResult_Failed: return "the images could not be merged; check their exposure times";
        default: return "the plug-in failed with host error " + std::to_string(result);
    }
}

/// A dialog that the user cancelled ends the command as failed, and the results say why.
bool WasCancelled(const Session& session, Result result) {
    if (result == Lumetra::kResult_UserCanceled) return true;
    const Value* reason = session.GetResults().Find(Lumetra::kKey_Result);
    return result != Lumetra::kResult_NoError && reason && std::holds_alternative<std::int32_t>(*reason) &&
           std::get<std::int32_t>(*reason) == Lumetra::kResult_UserCanceled;
}

/// Whether the plug-in's alert says, in the system's words, that a disk is full: the disk of the temporary folder,
/// where it writes all that it writes.
bool TellsOfFullDisk(std::string_view alert) {
    constexpr DWORD kMaxLength = 256;
    wchar_t text[kMaxLength] = {};
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          ERROR_DISK_FULL, 0, text, kMaxLength, nullptr);
    std::wstring_view words{text, length};
    words = words.substr(0, words.find_last_not_of(L"\r\n. ") + 1);
    return !words.empty() && alert.find(ToUtf8(std::wstring{words})) != alert.npos;
}

/// Says what went wrong in the plug-in's run, if anything did. Answers whether the temporary folder had no room, which
/// is said in the program's own words.
bool ReportRun(const Session& session, Result result) {
    const std::vector<std::string>& alerts = session.GetAlerts();
    if (std::ranges::any_of(alerts, TellsOfFullDisk)) {
        Complain(DescribeFailure(Lumetra::kResult_DiskFull));
        return true;
    }
    for (const std::string& alert : alerts) {
        Complain(alert);
    }
    if (result != Lumetra::kResult_NoError && alerts.empty()) {
        Complain(DescribeFailure(WasCancelled(session, result) ? Lumetra::kResult_UserCanceled : result));
    }
    return result == Lumetra::kResult_DiskFull;
}

/// The output could not be written.
class OutputFailure : public Failure {
public:
    using Failure::Failure;
};

/// Runs `commit`, which answers whether the result took its place. From then on an interrupt is let pass, through
/// `finishing`: the run ends as it would, and says what it wrote.
bool CommitResult(std::optional<InterruptsLetPass>& finishing, const std::function<bool()>& commit) {
    finishing.emplace();
    try {
        if (commit()) return true;
    } catch (...) {
        finishing.reset();
        throw;
    }
    finishing.reset();
    return false;
}

/// Writes the file through `write`, which is given the draft, and throws OutputFailure, which names the file.
void WriteOutput(const CallerPath& path, std::optional<InterruptsLetPass>& finishing,
                 const std::function<void(File&)>& write) {
    path.Use<OutputFailure>([&](const std::wstring& native) {
        PendingFile output{native};
        write(output.GetFile());
        CommitResult(finishing, [&] {
            output.Commit();
            return true;
        });
    });
}

/// The plug-in's radiance file becomes the output, its rows turned the way that other programs read them. It is moved
/// into place where it can be, and copied beside the output and renamed over it on another volume.
void SaveRadiance(const Session& session, const CallerPath& path, std::optional<InterruptsLetPass>& finishing,
                  ProgressLine& progress) {
    ProgressStep writing{progress, "writing " + path.text};
    const std::wstring radiance = session.GetResultPath();
    FlipFloatMapRows(radiance);
    path.Use<OutputFailure>([&](const std::wstring& native) {
        if (CommitResult(finishing, [&] { return MoveFileOver(radiance, native); })) return;
        PendingFile output{native};
        AppendCopy(radiance, output.GetFile(), [&](double done) { writing.SetDone(done); });
        CommitResult(finishing, [&] {
            output.Commit();
            return true;
        });
    });
}

void SaveToned(const Session& session, int depth, const CallerPath& path, std::optional<InterruptsLetPass>& finishing,
               ProgressLine& progress) {
    std::optional<ProgressStep> step{std::in_place, progress, "toning"};
    const RadianceSamplesBuffer radiance = ReadRadianceSamples(session.GetResultPath());
    const PreparedToning toning{ReadToningParams(session.GetResults(), radiance.width, radiance.height),
                                1,
                                RadianceSamples::Interleaved(radiance.width, radiance.height, radiance.samples.get()),
                                session.GetCameraColour(),
                                session.GetShadowFloor(),
                                session.GetKeyLight()};
    // Each piece of rows is toned as it is written, so the rest of the toning is the writing's.
    step.emplace(progress, "writing " + path.text);
    WriteOutput(path, finishing, [&](File& file) {
        WritePicture(
            GetTonedRows(toning, depth == 8 ? Depth::Bits8 : Depth::Bits16), GetPictureKind(path.text),
            [&](std::string_view bytes) { file.Append(bytes); }, [&](double done) { step->SetDone(done); });
    });
}

/// Writes the result. What goes wrong is said in one line, and the file that was there stays. Once the result has
/// taken its place, `finishing` lets interrupts pass.
Result Save(const Session& session, int depth, const CallerPath& path, std::optional<InterruptsLetPass>& finishing,
            ProgressLine& progress) {
    try {
        if (depth == 32) {
            SaveRadiance(session, path, finishing, progress);
        } else {
            SaveToned(session, depth, path, finishing, progress);
        }
        return Lumetra::kResult_NoError;
    } catch (const OutputFailure& failure) {
        Complain(failure.what());
        return Lumetra::kResult_WriteFailed;
    } catch (const Failure& failure) {
        Complain(failure.what());
        return Lumetra::kResult_Failed;
    }
}

/// The depth that the run ended with, which the dialog may have changed.
int GetChosenDepth(const Session& session, const Options& options) {
    const Value* depth = session.GetResults().Find(Lumetra::kKey_OutputDepth);
    if (depth && std::holds_alternative<std::int32_t>(*depth)) {
        const std::int32_t chosen = std::get<std::int32_t>(*depth);
        if (chosen == 8 || chosen == 16 || chosen == 32) return chosen;
    }
    return options.depth;
}

std::string MakeReport(const Session& session, const Outcome& outcome) {
    Descriptor seconds;
    seconds.Put(GetKeyOfName("load"), outcome.loadSeconds);
    seconds.Put(GetKeyOfName("prepare"), session.GetSeconds(Selector::Prepare));
    seconds.Put(GetKeyOfName("start"), session.GetSeconds(Selector::Start));
    seconds.Put(GetKeyOfName("save"), outcome.saveSeconds);
    return "{\"result\": " + std::to_string(outcome.result) + ", \"seconds\": " + ToJson(seconds) +
           ", \"descriptor\": " + ToJson(session.GetResults()) + "}\n";
}

/// Writes the report through a draft, which takes the place of the earlier report only once it is complete.
/// Throws OutputFailure.
void SaveReport(const CallerPath& path, PendingFile& report, const std::string& text) {
    path.Use<OutputFailure>([&](const std::wstring&) {
        report.GetFile().Append(text);
        report.Commit();
    });
}

ExitCode Merge(const Options& options) {
    // Once the result is in place, to the run's very end: giving back its memory, its files and the plug-in takes a
    // while.
    std::optional<InterruptsLetPass> finishing;
    const OleScope ole;
    CheckWritable(CallerPath{GetOutputPath(options.output.text, options.depth)});
    ProgressLine progress;
    RunFolder temporary;
    const InterruptCleanup removing{[&] {
        temporary.Remove();
        Complain(kInterruptedText);
    }};

    Outcome outcome;
    const Stopwatch loading;
    // Notes wait for the progress line to end, which they would break.
    std::vector<std::string> notes;
    Command command = [&] {
        ProgressStep reading{progress, "reading the images"};
        return MakeCommand(
            options, [&](double done) { reading.SetDone(done); },
            [&](const std::string& note) { notes.push_back(note); });
    }();
    for (const std::string& note : notes)
        Complain(note);
    outcome.loadSeconds = loading.GetSeconds();

    std::optional<PendingFile> report;
    if (options.report) {
        options.report->Use<BadInput>([&](const std::wstring& native) { report.emplace(native); });
    }

    const PluginLibrary plugin;
    Session session{plugin.GetEntryPoint(), command};
    session.SetTemporaryFolder(temporary.GetPath());
    {
        // A run with the dialog shows its own progress, and the time that the user takes is no step of the command.
        std::optional<ProgressStep> merging;
        if (options.isSilent) merging.emplace(progress, "merging");
        outcome.result = session.Run();
    }
    const bool isTemporaryFolderFull = ReportRun(session, outcome.result);
    // Giving back the sources' memory takes a while: it is done beside the writing, which needs far less of it.
    std::vector<std::shared_ptr<Image>> sources;
    for (const Exposure& layer : command.layers)
        sources.push_back(layer.image);
    session.ReleaseSources();
    command.layers = {};
    const std::jthread givingBack{[sources = std::move(sources)]() mutable { sources.clear(); }};

    CallerPath written = options.output;
    bool isWriteFailure = false;
    if (outcome.result == Lumetra::kResult_NoError) {
        const Stopwatch saving;
        const int depth = GetChosenDepth(session, options);
        written = {GetOutputPath(options.output.text, depth)};
        outcome.result = Save(session, depth, written, finishing, progress);
        isWriteFailure = outcome.result == Lumetra::kResult_WriteFailed;
        outcome.saveSeconds = saving.GetSeconds();
    }

    if (report) {
        try {
            SaveReport(*options.report, *report, MakeReport(session, outcome));
        } catch (const OutputFailure& failure) {
            Complain(failure.what());
            return ExitCode::BadInput;
        }
    }
    if (isWriteFailure || isTemporaryFolderFull) return ExitCode::BadInput;
    if (outcome.result != Lumetra::kResult_NoError) return ExitCode::Failed;
    Print(written.text + '\n');
    return ExitCode::Done;
}

}  // namespace

ExitCode RunProgram(std::span<const std::string> arguments) {
    const InterruptHandling interrupts{static_cast<int>(ExitCode::Interrupted)};
    const InterruptCleanup saying{[] { Complain(kInterruptedText); }};
    if (IsInputTheCallersLife()) InterruptWhenInputEnds();
    try {
        Options options = ParseOptions(arguments);
        // Windows that nobody can see would wait for ever.
        if (!options.wantsHelp && !options.isSilent && !HasDisplay()) {
            Complain("there is no display, so this run is silent");
            options.isSilent = true;
        }
        if (!options.wantsHelp) return Merge(options);
        Print(GetHelpText());
        return ExitCode::Done;
    } catch (const BadInput& error) {
        Complain(error.what());
        return ExitCode::BadInput;
    } catch (const std::bad_alloc&) {
        Complain(DescribeFailure(Lumetra::kResult_OutOfMemory));
    } catch (const std::exception& error) {
        Complain(error.what());
    }
    return ExitCode::Failed;
}

}  // namespace StandIn
