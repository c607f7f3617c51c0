#include "host/program/program.h"

#include "host/program/bracket.h"
#include "host/program/console.h"
#include "host/program/toned_output.h"
#include "host/scripting/json.h"
#include "host/session/plugin_library.h"
#include "host/session/session.h"
#include "host/system/stopwatch.h"

namespace StandIn {
namespace {

using Lumetra::Result;
using Lumetra::Selector;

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

Command MakeCommand(const Options& options) {
    Command command{LoadBracket(options)};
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

Result RunPlugin(Session& session) {
    const Result result = session.Run();
    for (const std::string& alert : session.GetAlerts()) {
        Complain(alert);
    }
    if (result != Lumetra::kResult_NoError && session.GetAlerts().empty()) {
        Complain(DescribeFailure(WasCancelled(session, result) ? Lumetra::kResult_UserCanceled : result));
    }
    return result;
}

Result SaveRadiance(const Session& session, const CallerPath& path) {
    try {
        path.Use<Failure>([&](const std::wstring& native) {
            PendingFile output{native};
            CopyFloatMapFlipped(session.GetResultPath(), output.GetFile());
            output.Commit();
        });
        return Lumetra::kResult_NoError;
    } catch (const Failure& failure) {
        Complain(failure.what());
        return Lumetra::kResult_WriteFailed;
    }
}

Result SaveToned(const Session& session, int depth, const CallerPath& path) {
    try {
        const FloatMap radiance = session.ReadRadiance();
        const Lumetra::ToningParams params = ReadToningParams(session.GetResults(), radiance.width, radiance.height);
        const Image toned = ToneRadiance(radiance, params, depth == 8 ? Depth::Bits8 : Depth::Bits16);
        const std::string bytes = EncodePicture(toned, path.text);
        path.Use<Failure>([&](const std::wstring& native) {
            PendingFile output{native};
            output.GetFile().Append(bytes);
            output.Commit();
        });
        return Lumetra::kResult_NoError;
    } catch (const Failure& failure) {
        Complain(failure.what());
        return Lumetra::kResult_WriteFailed;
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

ExitCode Merge(const Options& options) {
    const OleScope ole;
    CheckWritable(options.output);

    Outcome outcome;
    const Stopwatch loading;
    const Command command = MakeCommand(options);
    outcome.loadSeconds = loading.GetSeconds();

    std::optional<File> report;
    if (options.report) {
        options.report->Use<BadInput>(
            [&](const std::wstring& native) { report.emplace(native, File::Mode::Overwrite); });
    }

    const PluginLibrary plugin;
    Session session{plugin.GetEntryPoint(), command};
    outcome.result = RunPlugin(session);
    CallerPath written = options.output;
    if (outcome.result == Lumetra::kResult_NoError) {
        const Stopwatch saving;
        const int depth = GetChosenDepth(session, options);
        written = {GetOutputPath(options.output.text, depth)};
        outcome.result = depth == 32 ? SaveRadiance(session, written) : SaveToned(session, depth, written);
        outcome.saveSeconds = saving.GetSeconds();
    }

    if (report)
        options.report->Use<Failure>([&](const std::wstring&) { report->Append(MakeReport(session, outcome)); });
    if (outcome.result != Lumetra::kResult_NoError) return ExitCode::Failed;
    Print(written.text + '\n');
    return ExitCode::Done;
}

}  // namespace

ExitCode RunProgram(std::span<const std::string> arguments) {
    try {
        const Options options = ParseOptions(arguments);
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
