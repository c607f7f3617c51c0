// Runs of the built library in which one call of the host fails. Whichever call it is, the run ends with an error or
// with the right result, gives back all that it took, leaves no file behind, and the next run in the same process is
// sound. WatchedSession checks what the host hands out and the session's own folder; the tests here check the rest of
// the temporary folder, the process's handles and the thread's windows.
#include "host/session/plugin_library.h"
#include "tests/support/long_run.h"
#include "tests/support/user_script.h"
#include "tests/support/user_steps.h"
#include "tests/support/watchdog.h"
#include "tests/uifilter/drop_service.h"
#include "tests/uifilter/watched_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Orvix::ClickOn;
using Steps = Orvix::UserSteps;

/// The occurrence of a call by its name, from 1, which stays the same when other calls come between.
struct CallToFail {
    std::string_view name;
    std::size_t occurrence;
};

using CallCounts = std::map<std::string_view, std::size_t>;

CallCounts CountCalls(const std::vector<std::string_view>& calls) {
    CallCounts counts;
    for (const std::string_view name : calls)
        ++counts[name];
    return counts;
}

/// How a call list is cut down. The calls that another table fails already, the first `covered` of each name, fail only
/// at random in `coveredShare` of them. Of the others, a name in `repeated` fails at its first and its last call and at
/// a seeded handful between; any other name at each call.
struct Sampling {
    std::set<std::string_view> repeated{"channelPorts.read", "display"};
    std::size_t handful = 4;
    CallCounts covered{};
    double coveredShare = 0;
    std::uint32_t seed = 1;
};

/// Every call of `calls`, by its name and occurrence, in their order, under TONEFUSE_LONG=1; else the sample that
/// `sampling` makes.
std::vector<CallToFail> ChooseCallsToFail(const std::vector<std::string_view>& calls, const Sampling& sampling) {
    std::mt19937 random{sampling.seed};
    std::map<std::string_view, std::set<std::size_t>> chosen;
    for (const auto& [name, count] : CountCalls(calls)) {
        std::set<std::size_t>& occurrences = chosen[name];
        const auto place = sampling.covered.find(name);
        const std::size_t covered =
            Orvix::IsLongRun() || place == sampling.covered.end() ? 0 : std::min(count, place->second);
        for (std::size_t occurrence = 1; occurrence <= covered; ++occurrence) {
            if (std::uniform_real_distribution{}(random) < sampling.coveredShare) occurrences.insert(occurrence);
        }
        const std::size_t ownCount = count - covered;
        if (Orvix::IsLongRun() || !sampling.repeated.contains(name) || ownCount <= sampling.handful + 2) {
            for (std::size_t occurrence = covered + 1; occurrence <= count; ++occurrence)
                occurrences.insert(occurrence);
        } else {
            occurrences.insert({covered + 1, count});
            for (std::size_t i = 0; i < sampling.handful; ++i)
                occurrences.insert(covered + 2 + random() % (ownCount - 2));
        }
    }

    std::vector<CallToFail> sample;
    std::map<std::string_view, std::size_t> seen;
    for (const std::string_view name : calls) {
        const std::size_t occurrence = ++seen[name];
        if (chosen[name].contains(occurrence)) sample.push_back({name, occurrence});
    }
    return sample;
}

/// The files under the system's temporary folder, where the virtual heap keeps its scratch files, by their paths;
/// without those in `kept`.
std::set<std::wstring> ListTemporaryFiles(const std::filesystem::path& kept) {
    std::set<std::wstring> files;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator{std::filesystem::temp_directory_path(), error}) {
        const auto [keptEnd, pathEnd] = std::ranges::mismatch(kept, entry.path());
        if (entry.is_regular_file() && keptEnd != kept.end()) files.insert(entry.path().native());
    }
    return files;
}

std::size_t CountThreadWindows() {
    std::size_t count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND, LPARAM counted) {
            ++*reinterpret_cast<std::size_t*>(counted);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

/// The kernel handles that the process holds, found by asking after each value that a handle can have, as far as the
/// system's handle tables reach in this process.
int CountProcessHandles() {
    constexpr std::uintptr_t kHandleStep = 4;
    constexpr std::uintptr_t kLastHandle = 0x4000;
    int count = 0;
    for (std::uintptr_t value = kHandleStep; value <= kLastHandle; value += kHandleStep) {
        DWORD flags = 0;
        count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
    }
    return count;
}

/// What a run may leave in the process besides what WatchedSession checks.
struct ProcessState {
    std::set<std::wstring> temporaryFiles;
    int handleCount = CountProcessHandles();
    std::size_t windowCount = CountThreadWindows();
};

/// For one failing run and the sound one after it.
constexpr std::chrono::seconds kPatience{60};

/// The framework makes a few handles for good on its first ways round a failure; after this many runs, it has them.
constexpr std::size_t kSettlingRunCount = 3;

/// The calls to fail are dealt out to this many parts, each a test of its own, which run side by side.
constexpr int kSilentParts = 12;
constexpr int kAttendedParts = 4;
/// The framework's own suites, whose refusals are counted together: all of them go to the first part.
constexpr std::string_view kSuiteAcquiring = "basic.acquire";

/// The test's part of `sample`: its own calls, after the first few of all, which every part fails first to settle the
/// framework's handles and does not judge again.
struct SamplePart {
    std::vector<CallToFail> calls;
    std::size_t settlingCount = 0;
};

SamplePart TakePart(const std::vector<CallToFail>& sample, int part, int partCount) {
    SamplePart taken;
    for (std::size_t i = 0; i < std::min(sample.size(), kSettlingRunCount); ++i) {
        taken.calls.push_back(sample[i]);
        ++taken.settlingCount;
    }
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const int owner = sample[i].name == kSuiteAcquiring ? 0 : static_cast<int>(i % partCount);
        if (owner == part) taken.calls.push_back(sample[i]);
    }
    return taken;
}

class HostFaults : public testing::TestWithParam<int> {
protected:
    HostFaults() {
        fCommand.parameters.Put(Lumetra::kKey_OutputDepth, 16);
        fCommand.parameters.Put(Lumetra::kKey_RawConverterToning, false);
        fCommand.parameters.Put(Lumetra::kKey_GhostReference, 2);
        fCommand.parameters.Put(Lumetra::kKey_ResponseCurve, List{0.0, 0.1, 0.9});
        fSilentCalls = RunSilently(fSilentResult);
    }

    /// A silent run of the command that must succeed. Answers its calls.
    std::vector<std::string_view> RunSilently(FloatMap& radiance) {
        Command silent = fCommand;
        silent.playMode = Lumetra::PlayMode::Silent;
        WatchedSession session{fLibrary.GetEntryPoint(), silent};
        EXPECT_EQ(session.Run(), 0);
        radiance = session.ReadRadiance();
        return session.GetCalls().GetNames();
    }

    /// Fails each call of this test's part of the sample in a run of `failOne`, and follows each by a sound silent
    /// run, after which nothing of either is left in the process. Stops at the first call that fails the test.
    /// `failOne` is told whether the call is the part's own, or one of those that settle the framework.
    void FailEach(const std::vector<CallToFail>& whole, int partCount,
                  const std::function<void(const CallToFail&, bool isOwn)>& failOne) {
        const SamplePart part = TakePart(whole, GetParam(), partCount);
        const std::vector<CallToFail>& sample = part.calls;
        std::vector<std::string> descriptions;
        for (const CallToFail& call : sample)
            descriptions.push_back("with " + std::string{call.name} + " number " + std::to_string(call.occurrence) +
                                   " failing");
        // A run that hangs ends the program, with the call that failed in it.
        Orvix::Watchdog watchdog{kPatience};
        // Made before the runs settle, as a run opens a window only when the machine is slow.
        StartDropService();

        const ProcessState first = TakeProcessState();
        std::optional<ProcessState> settled;
        for (std::size_t i = 0; i < sample.size() && !HasFailure(); ++i) {
            SCOPED_TRACE(descriptions[i]);
            watchdog.Watch(descriptions[i].c_str(), std::source_location::current());
            failOne(sample[i], i >= part.settlingCount);

            FloatMap radiance;
            RunSilently(radiance);
            EXPECT_TRUE(radiance == fSilentResult) << "the next run";
            const ProcessState now = TakeProcessState();
            EXPECT_EQ(now.temporaryFiles, first.temporaryFiles);
            EXPECT_EQ(now.windowCount, first.windowCount);
            if (i + 1 == kSettlingRunCount) settled = now;
            if (settled) {
                EXPECT_EQ(now.handleCount, settled->handleCount);
            }
        }
        RecordProperty("runs", static_cast<int>(sample.size()));
    }

    /// Taken once the library has made what it keeps for the process. The user's presets are theirs, not the run's.
    ProcessState TakeProcessState() const {
        return {.temporaryFiles = ListTemporaryFiles(std::filesystem::path{fPresets.GetPath()}.parent_path())};
    }

    const PluginLibrary fLibrary;
    /// With 16 bits, the sources are read once more while the result file is open.
    Command fCommand{MakeSmallBracket({Depth::Bits16})};
    const Orvix::TemporaryFolder fPresets;
    std::vector<std::string_view> fSilentCalls;
    FloatMap fSilentResult;
};

TEST_P(HostFaults, ASilentRunEndsWithTheHostsErrorOrTheResultWhicheverCallFails) {
    const std::set<std::string_view> dispensable{"basic.release", "bufferProcs.reserve", "descriptor.free", "list.free",
                                                 "toning.reset"};
    int refusedSuiteCount = 0;
    FailEach(ChooseCallsToFail(fSilentCalls, {}), kSilentParts, [&](const CallToFail& call, bool isOwn) {
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        session.GetCalls().Fail(call.name, call.occurrence);
        const Lumetra::Result result = session.Run();

        EXPECT_TRUE(session.GetCalls().HasFailed());
        if (call.name == kSuiteAcquiring) {
            // The framework has suites of its own, and does without most of them. Without the suite of its own that
            // reads the pixels, it finds the block unusable.
            EXPECT_TRUE(result == 0 || result == CallLog::kDefaultError || result == Lumetra::kResult_BadParameter)
                << result;
            refusedSuiteCount += isOwn && result == CallLog::kDefaultError;
        } else {
            EXPECT_EQ(result, dispensable.contains(call.name) ? 0 : CallLog::kDefaultError);
        }
        EXPECT_TRUE(result == 0 ? session.ReadRadiance() == fSilentResult : session.GetResults().GetKeys().empty());
    });
    EXPECT_EQ(refusedSuiteCount, GetParam() == 0 ? 12 : 0);
}

INSTANTIATE_TEST_SUITE_P(Slice, HostFaults, testing::Range(0, kSilentParts));

constexpr std::wstring_view kDialogTitlePrefix = L"Tonefuse Pro (";

std::wstring TextOf(HWND window) {
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64]{};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

/// The merge dialog's native controls that the user works, found while it is in front.
struct MergeDialog {
    enum Combo { kPresets, kDepth, kMethod, kComboCount };
    static constexpr std::size_t kDetailField = 4;

    HWND window = nullptr;
    std::vector<HWND> combos;
    std::vector<HWND> fields;
    std::vector<HWND> buttons;

    /// False unless the dialog is in front, with all its controls.
    bool Find() {
        window = ::GetForegroundWindow();
        if (!window || !TextOf(window).starts_with(kDialogTitlePrefix)) return false;
        combos.clear();
        fields.clear();
        buttons.clear();
        for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const std::wstring name = ClassOf(child);
            if (_wcsicmp(name.c_str(), L"ComboBox") == 0) combos.push_back(child);
            if (_wcsicmp(name.c_str(), L"Edit") == 0) fields.push_back(child);
            if (_wcsicmp(name.c_str(), L"Button") == 0) buttons.push_back(child);
        }
        return combos.size() == kComboCount && fields.size() > kDetailField && Button(L"OK");
    }

    /// By its label; null when there is none.
    HWND Button(std::wstring_view label) const {
        for (HWND button : buttons) {
            std::wstring text = TextOf(button);
            std::erase(text, L'&');
            if (text == label) return button;
        }
        return nullptr;
    }
};

/// A window of this thread in front that is neither the merge dialog nor a menu: an alert, or the system's message box.
bool IsAlertInFront() {
    const HWND front = ::GetForegroundWindow();
    if (!front || ::GetWindowThreadProcessId(front, nullptr) != ::GetCurrentThreadId()) return false;
    return ::IsWindowVisible(front) && !TextOf(front).starts_with(kDialogTitlePrefix) && ClassOf(front) != L"#32768";
}

HWND FindOpenMenu() {
    const HWND menu = ::FindWindowW(L"#32768", nullptr);
    return menu && ::IsWindowVisible(menu) ? menu : nullptr;
}

/// Chooses the item `by` places below the current one of a pop-up, by the keyboard.
Steps ChooseBelow(std::function<HWND()> combo, int by) {
    Steps steps = ClickOn(combo);
    steps.push_back([combo] { return ::SendMessageW(combo(), CB_GETDROPPEDSTATE, 0, 0) != 0; });
    for (int i = 0; i < by; ++i)
        steps.push_back(Orvix::Type(VK_DOWN));
    steps.push_back(Orvix::Type(VK_RETURN));
    return steps;
}

/// Opens the menu of a flyout and chooses its item at `position`, from 0, by the keyboard.
Steps ChooseFromMenu(std::function<POINT()> flyout, int position) {
    Steps steps = Orvix::ClickAt(std::move(flyout));
    steps.push_back([] { return FindOpenMenu() != nullptr; });
    for (int i = 0; i <= position; ++i)
        steps.push_back(Orvix::Type(VK_DOWN));
    steps.push_back(Orvix::Type(VK_RETURN));
    return steps;
}

/// A user who sees an attended run through whatever happens in it. Each time the merge dialog is in front, they take
/// their next action in it, and once all are taken they press OK, again if the dialog comes back. An alert in front
/// they answer with Return, and give up the action under way.
class AttendedUser {
public:
    using Action = std::function<Steps(const MergeDialog&)>;

    explicit AttendedUser(std::vector<Action> actions = {}) : fActions(std::move(actions)) {}

    /// The one step of a UserScript: true once the run has ended.
    bool Step() {
        if (IsAlertInFront()) {
            fSteps.clear();
            fNext = 0;
            ++fAlertCount;
            if (::GetAsyncKeyState(VK_LBUTTON) < 0) Orvix::Release().fAction();
            Orvix::Type(VK_RETURN).fAction();
            return false;
        }
        if (fNext < fSteps.size()) {
            Orvix::TakeInTurn(fSteps, fNext);
            return false;
        }
        if (fHasRunEnded) return true;
        if (FindOpenMenu()) {
            Orvix::Type(VK_ESCAPE).fAction();
            return false;
        }
        if (!fDialog.Find()) return false;

        fNext = 0;
        if (fActionCount < fActions.size()) {
            fSteps = fActions[fActionCount++](fDialog);
        } else {
            fSteps = ClickOn([this] { return fDialog.Button(L"OK"); });
        }
        return false;
    }

    /// Lets the last step be taken, in a loop of its own.
    void EndRun() { fHasRunEnded = true; }

    int GetAlertCount() const { return fAlertCount; }

private:
    std::vector<Action> fActions;
    std::size_t fActionCount = 0;
    MergeDialog fDialog;
    Steps fSteps;
    std::size_t fNext = 0;
    bool fHasRunEnded = false;
    int fAlertCount = 0;
};

/// Takes messages until the script is done.
void FinishScript(const Orvix::UserScript& user) {
    while (!user.IsDone()) {
        MSG message{};
        if (!::GetMessageW(&message, nullptr, 0, 0)) break;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

class AttendedHostFaults : public HostFaults {
protected:
    AttendedHostFaults() { fCommand.playMode = Lumetra::PlayMode::WithDialog; }

    struct AttendedRun {
        Lumetra::Result result;
        std::vector<std::string_view> calls;
        std::optional<FloatMap> radiance;
        bool hasFailed;
        int alertCount;
    };

    /// An attended run in which the user takes `actions`, then presses OK, while `call` fails.
    AttendedRun RunAttended(const std::vector<AttendedUser::Action>& actions, std::optional<CallToFail> call = {}) {
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        session.GetSuiteState().presetFolder = fPresets.GetPath();
        session.GetSuiteState().askPresetName = [] { return std::optional<std::string>{"Mine"}; };
        if (call) session.GetCalls().Fail(call->name, call->occurrence);
        AttendedUser user{actions};
        AttendedRun run{};
        {
            const Orvix::UserScript script{[&] { return user.Step(); }};
            run.result = session.Run();
            user.EndRun();
            FinishScript(script);
        }
        run.calls = session.GetCalls().GetNames();
        if (!session.GetResultPath().empty()) run.radiance = session.ReadRadiance();
        run.hasFailed = session.GetCalls().HasFailed();
        run.alertCount = user.GetAlertCount();
        return run;
    }

    /// Fails each call of an attended run in a run of its own, but only `coveredShare` of those that the run of
    /// `covered` makes too, since another table fails them.
    void FailEachAttended(const std::vector<AttendedUser::Action>& actions,
                          const std::vector<std::string_view>& covered, double coveredShare) {
        const AttendedRun reference = RunAttended(actions);
        ASSERT_EQ(reference.result, 0);
        ASSERT_TRUE(reference.radiance);
        // The preset pop-up fills its list anew whenever the settings change.
        const Sampling sampling{.repeated = {"channelPorts.read", "display", "toning.getPresetNames"},
                                .handful = 2,
                                .covered = CountCalls(covered),
                                .coveredShare = coveredShare};

        int failedCount = 0;
        int alertCount = 0;
        FailEach(ChooseCallsToFail(reference.calls, sampling), kAttendedParts, [&](const CallToFail& call, bool) {
            const AttendedRun run = RunAttended(actions, call);
            failedCount += run.hasFailed;
            alertCount += run.alertCount;
            if (run.result == 0) {
                ASSERT_TRUE(run.radiance);
                EXPECT_TRUE(*run.radiance == *reference.radiance);
            } else {
                EXPECT_FALSE(run.radiance);
            }
        });
        RecordProperty("failed", failedCount);
        RecordProperty("alerts", alertCount);

        // Whatever a failure left of the dialog's state would show in the next run through it.
        const AttendedRun last = RunAttended(actions);
        EXPECT_EQ(last.result, 0);
        EXPECT_TRUE(last.radiance && *last.radiance == *reference.radiance);
    }
};

TEST_P(AttendedHostFaults, ARunThroughTheDialogEndsWithAnErrorOrTheResultWhicheverCallFails) {
    FailEachAttended({}, fSilentCalls, 0.05);
}

/// The preset pop-up's flyout sits at the right end of its row.
POINT PresetFlyout(const MergeDialog& dialog) {
    RECT rect{};
    ::GetWindowRect(dialog.combos[MergeDialog::kPresets], &rect);
    return {rect.right + 4 + 7, (rect.top + rect.bottom) / 2};
}

AttendedUser::Action ChooseBelow(MergeDialog::Combo which, int by) {
    return [which, by](const MergeDialog& dialog) {
        return ChooseBelow([combo = dialog.combos[which]] { return combo; }, by);
    };
}

TEST_P(AttendedHostFaults, ChoosingSavingAndDeletingPresetsEndWithAnErrorOrTheResultWhicheverCallFails) {
    enum { kSavePreset = 1, kDeletePreset = 2 };
    const auto fromPresetMenu = [](int position) -> AttendedUser::Action {
        return [position](const MergeDialog& dialog) {
            return ChooseFromMenu([&dialog] { return PresetFlyout(dialog); }, position);
        };
    };
    FailEachAttended(
        {ChooseBelow(MergeDialog::kPresets, 2), fromPresetMenu(kSavePreset), fromPresetMenu(kDeletePreset)},
        RunAttended({}).calls, 0);
}

TEST_P(AttendedHostFaults, ReToningEndsWithAnErrorOrTheResultWhicheverCallFails) {
    const AttendedUser::Action typeDetail = [](const MergeDialog& dialog) {
        Steps steps = Orvix::TypeOver([field = dialog.fields[MergeDialog::kDetailField]] { return field; }, L"123");
        steps.push_back(Orvix::Type(VK_RETURN));
        return steps;
    };
    FailEachAttended({typeDetail, ChooseBelow(MergeDialog::kMethod, 1)}, RunAttended({}).calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Slice, AttendedHostFaults, testing::Range(0, kAttendedParts));

}  // namespace
}  // namespace Project
