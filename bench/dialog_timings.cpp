#include "bench/dialog_timings.h"

#include "bench/idle_steps.h"
#include "bench/user_input.h"
#include "core/host_interface/command_keys.h"
#include "host/session/session.h"
#include "host/system/failure.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace StandIn {
namespace {

constexpr int kRoundCount = 3;
constexpr std::int32_t kOutputDepth = 16;
constexpr std::wstring_view kTitlePrefix = L"Tonefuse Pro (";
/// The use box of the source whose tick is timed: not the first, so that the merge keeps its reference.
constexpr int kTickedSource = 1;
/// Of the edit sliders' fields, in the layout's order: radius, strength, gamma, exposure, detail.
constexpr std::size_t kDetailField = 4;
/// How long the dialog is left alone before, and while, its use of the processor is measured.
constexpr double kSettleSeconds = 0.5;
constexpr double kIdleSeconds = 2;
constexpr UINT kIdlePaceMilliseconds = 250;
constexpr double kFileTimeUnitsPerSecond = 1e7;
constexpr int kPercent = 100;

// The aims, against the plain Start.
constexpr double kOpeningAim = 1.5;
constexpr double kRemergeAim = 0.3;
constexpr double kRetoneAim = 0.2;
constexpr double kIdleAim = 0.02;

struct Figures {
    double opening = 0;
    double remerge = 0;
    double retone = 0;
    /// Of one core.
    double idleShare = 0;
    std::size_t viewMerges = 0;
    std::size_t viewTones = 0;
    bool panned = false;
};

std::wstring GetText(HWND window) {
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

RECT GetRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

std::wstring GetClass(HWND window) {
    wchar_t name[32]{};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

/// The merge dialog once it is up and in front; null before.
HWND FindDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM result) {
            if (!::IsWindowVisible(window) || !GetText(window).starts_with(kTitlePrefix)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found && ::GetForegroundWindow() == found ? found : nullptr;
}

std::vector<HWND> FindChildren(HWND dialog, std::wstring_view className) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(GetClass(child).c_str(), std::wstring{className}.c_str()) == 0) children.push_back(child);
    }
    return children;
}

/// The preview's horizontal scroll bar: the highest of the horizontal ones, above the strip of sources.
HWND FindPreviewBar(HWND dialog) {
    HWND highest = nullptr;
    for (HWND bar : FindChildren(dialog, L"ScrollBar")) {
        if ((::GetWindowLongW(bar, GWL_STYLE) & SBS_VERT) != 0) continue;
        if (!highest || GetRect(bar).top < GetRect(highest).top) highest = bar;
    }
    return highest;
}

// Where the drawn panes lie, from the dialog's frame and the native controls beside them.

/// In the strip along the dialog's bottom, as the dialog first opens on the bench's screen.
POINT GetUseBox(HWND dialog, int source) {
    const RECT window = GetRect(dialog);
    return {window.left + 26 + 137 * source, window.bottom - 50};
}

/// The slider runs under its field, from 203 pixels left of the field's right edge to that edge.
POINT GetSliderPoint(HWND field, double fraction) {
    const RECT rect = GetRect(field);
    return {rect.right - 203 + static_cast<LONG>(fraction * 203), rect.bottom + 8};
}

enum ZoomButton { kZoomOut, kZoomIn };

/// The zoom panel's buttons lie left of the preview's horizontal bar, out and in.
POINT GetZoomButton(HWND dialog, ZoomButton button) {
    const RECT bar = GetRect(FindPreviewBar(dialog));
    return {GetRect(dialog).left + (button == kZoomIn ? 40 : 22), (bar.top + bar.bottom) / 2};
}

/// In the page area of a horizontal bar, clear of its right arrow.
POINT GetPageRight(HWND bar) {
    const RECT rect = GetRect(bar);
    return {rect.right - 3 * (rect.bottom - rect.top), (rect.top + rect.bottom) / 2};
}

/// A move to a point that is found only when the move begins.
IdleSteps::Step MoveTo(std::function<POINT()> point) {
    return [point = std::move(point), move = std::optional<IdleSteps::Step>{}]() mutable {
        if (!move) move = MovePointer(point());
        return (*move)();
    };
}

double GetProcessorSeconds() {
    FILETIME creation{}, exit{}, kernel{}, user{};
    ::GetProcessTimes(::GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) /
               kFileTimeUnitsPerSecond;
    };
    return seconds(kernel) + seconds(user);
}

/// One attended run: the steps that the user takes, with what they measure.
class DialogRun {
public:
    explicit DialogRun(Session& session) : fSession(session) {}

    /// Who takes the steps, before the first.
    void SetUser(IdleSteps& user) { fUser = &user; }

    std::deque<IdleSteps::Step> MakeSteps(const Stopwatch& sinceStart) {
        std::deque<IdleSteps::Step> steps{[this, &sinceStart] {
            fDialog = FindDialog();
            if (!fDialog) return false;
            fFigures.opening = sinceStart.GetSeconds();
            return true;
        }};
        // Off and on again: two merges.
        for (int tick = 0; tick < 2; ++tick) {
            steps.push_back(MoveTo([this] { return GetUseBox(fDialog, kTickedSource); }));
            steps.push_back([this] {
                StartTiming();
                PressButton();
                return true;
            });
            steps.push_back([] {
                ReleaseButton();
                return true;
            });
            steps.push_back([this] { return EndTiming("toning.reset", fFigures.remerge); });
        }
        steps.push_back(MoveTo([this] { return GetSliderPoint(GetDetailField(), 0.25); }));
        steps.push_back([] {
            PressButton();
            return true;
        });
        steps.push_back(MoveTo([this] { return GetSliderPoint(GetDetailField(), 0.5); }));
        steps.push_back([this] {
            StartTiming();
            ReleaseButton();
            return true;
        });
        steps.push_back([this] { return EndTiming("toning.toneMap", fFigures.retone); });
        AddIdleSteps(steps);
        AddViewSteps(steps);
        steps.push_back([] {
            TypeKey(VK_ESCAPE);
            return true;
        });
        return steps;
    }

    /// Throws Failure when the dialog lacked what its user was to work.
    /// With the re-merges averaged.
    Figures GetFigures() const {
        if (fIsIncomplete) throw Failure{"the merge dialog shows no detail slider"};
        Figures figures = fFigures;
        figures.remerge /= 2;
        return figures;
    }

private:
    /// The dialog itself when there is none, which the run then reports.
    HWND GetDetailField() {
        const std::vector<HWND> fields = FindChildren(fDialog, L"Edit");
        fIsIncomplete = fIsIncomplete || fields.size() <= kDetailField;
        return fIsIncomplete ? fDialog : fields[kDetailField];
    }

    void StartTiming() {
        fCalls = fSession.GetCalls().GetNames().size();
        fWatch = {};
    }

    /// Once the dialog has made the call since the timing began and is done with all that it brought about.
    bool EndTiming(std::string_view call, double& seconds) {
        const auto& names = fSession.GetCalls().GetNames();
        if (std::find(names.begin() + static_cast<std::ptrdiff_t>(fCalls), names.end(), call) == names.end())
            return false;
        seconds += fWatch.GetSeconds();
        return true;
    }

    /// A click at a point found only when the click begins.
    static void AddClick(std::deque<IdleSteps::Step>& steps, std::function<POINT()> point) {
        steps.push_back(MoveTo(std::move(point)));
        steps.push_back([] {
            PressButton();
            return true;
        });
        steps.push_back([] {
            ReleaseButton();
            return true;
        });
    }

    /// The steps themselves look in seldom meanwhile, so as to cost next to nothing of what is measured.
    void AddIdleSteps(std::deque<IdleSteps::Step>& steps) {
        steps.push_back([this] {
            fUser->SetPace(kIdlePaceMilliseconds);
            fWatch = {};
            return true;
        });
        steps.push_back([this] {
            if (fWatch.GetSeconds() < kSettleSeconds) return false;
            fWatch = {};
            fProcessorSeconds = GetProcessorSeconds();
            return true;
        });
        steps.push_back([this] {
            const double wall = fWatch.GetSeconds();
            if (wall < kIdleSeconds) return false;
            fFigures.idleShare = (GetProcessorSeconds() - fProcessorSeconds) / wall;
            fUser->SetPace(USER_TIMER_MINIMUM);
            return true;
        });
    }

    /// Smaller and back, two steps in, a page to the right and two steps out.
    void AddViewSteps(std::deque<IdleSteps::Step>& steps) {
        steps.push_back([this] {
            fMergesBefore = fSession.GetCalls().Count("toning.reset");
            fTonesBefore = fSession.GetCalls().Count("toning.toneMap");
            fFrame = GetRect(fDialog);
            ::SetWindowPos(fDialog, nullptr, 0, 0, (fFrame.right - fFrame.left) * 3 / 4,
                           (fFrame.bottom - fFrame.top) * 3 / 4, SWP_NOMOVE | SWP_NOZORDER);
            return true;
        });
        steps.push_back([this] {
            ::SetWindowPos(fDialog, nullptr, 0, 0, fFrame.right - fFrame.left, fFrame.bottom - fFrame.top,
                           SWP_NOMOVE | SWP_NOZORDER);
            return true;
        });
        for (int step = 0; step < 2; ++step)
            AddClick(steps, [this] { return GetZoomButton(fDialog, kZoomIn); });
        steps.push_back([this] {
            fBarPosition = ::GetScrollPos(FindPreviewBar(fDialog), SB_CTL);
            return true;
        });
        AddClick(steps, [this] { return GetPageRight(FindPreviewBar(fDialog)); });
        steps.push_back([this] {
            fFigures.panned = ::GetScrollPos(FindPreviewBar(fDialog), SB_CTL) != fBarPosition;
            return true;
        });
        for (int step = 0; step < 2; ++step)
            AddClick(steps, [this] { return GetZoomButton(fDialog, kZoomOut); });
        steps.push_back([this] {
            fFigures.viewMerges = fSession.GetCalls().Count("toning.reset") - fMergesBefore;
            fFigures.viewTones = fSession.GetCalls().Count("toning.toneMap") - fTonesBefore;
            return true;
        });
    }

    Session& fSession;
    IdleSteps* fUser = nullptr;
    HWND fDialog = nullptr;
    Figures fFigures;
    Stopwatch fWatch;
    std::size_t fCalls = 0;
    double fProcessorSeconds = 0;
    std::size_t fMergesBefore = 0;
    std::size_t fTonesBefore = 0;
    RECT fFrame{};
    int fBarPosition = 0;
    bool fIsIncomplete = false;
};

/// What the same looking in costs without the dialog: a bare message loop, for as long.
double MeasureIdleFloor() {
    const UINT_PTR timer = ::SetTimer(nullptr, 0, kIdlePaceMilliseconds, nullptr);
    const double before = GetProcessorSeconds();
    const Stopwatch wall;
    MSG message;
    while (wall.GetSeconds() < kIdleSeconds && ::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    ::KillTimer(nullptr, timer);
    return (GetProcessorSeconds() - before) / wall.GetSeconds();
}

Figures TimeDialog(Lumetra::EntryPoint& plugin, Command command) {
    command.playMode = Lumetra::PlayMode::WithDialog;
    command.parameters.Put(Lumetra::kKey_OutputDepth, kOutputDepth);
    Session session{plugin, command};
    for (const Lumetra::Selector selector : {Lumetra::Selector::Parameters, Lumetra::Selector::Prepare}) {
        if (const Lumetra::Result result = session.Call(selector))
            throw Failure{"the run before the dialog failed with " + std::to_string(result)};
    }
    DialogRun run{session};
    const Stopwatch sinceStart;
    IdleSteps user{run.MakeSteps(sinceStart)};
    run.SetUser(user);
    session.Call(Lumetra::Selector::Start);
    if (user.HasTimedOut() || !user.IsDone()) throw Failure{"the merge dialog did not answer its user"};
    return run.GetFigures();
}

double GetMedian(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void PrintDialogTimings(Lumetra::EntryPoint& plugin, const Command& command, double plainStart) {
    std::vector<Figures> rounds;
    for (int round = 0; round < kRoundCount; ++round) {
        rounds.push_back(TimeDialog(plugin, command));
    }
    const auto median = [&](double Figures::*field) {
        std::vector<double> values;
        for (const Figures& figures : rounds)
            values.push_back(figures.*field);
        return GetMedian(values);
    };

    std::printf("\n| Merge dialog, %zu sources | Seconds | Times the plain Start | Aim |\n|---|--:|--:|--:|\n",
                command.layers.size());
    for (const auto& [name, field, aim] : {std::tuple{"Opening", &Figures::opening, kOpeningAim},
                                           {"Merging again after a tick", &Figures::remerge, kRemergeAim},
                                           {"Toning again after a slider", &Figures::retone, kRetoneAim}}) {
        const double seconds = median(field);
        std::printf("| %s | %.3f | %.2f | %.1f |\n", name, seconds, seconds / plainStart, aim);
    }
    std::printf("\n| Merge dialog at rest | Share of a core | Aim |\n|---|--:|--:|\n");
    std::printf("| Waiting for its user | %.1f %% | %.0f %% |\n", median(&Figures::idleShare) * kPercent,
                kIdleAim * kPercent);
    std::printf("| Floor: a message loop without it | %.1f %% | |\n", MeasureIdleFloor() * kPercent);

    std::size_t merges = 0;
    std::size_t tones = 0;
    bool panned = true;
    for (const Figures& figures : rounds) {
        merges = std::max(merges, figures.viewMerges);
        tones = std::max(tones, figures.viewTones);
        panned = panned && figures.panned;
    }
    std::printf("\n| Resizing, zooming and panning%s | Merges | Tonings |\n|---|--:|--:|\n",
                panned ? "" : " (the preview did not pan)");
    std::printf("| The most in one run | %zu | %zu |\n", merges, tones);
}

}  // namespace StandIn
