// Attended runs of the built library on sources that do not tell their exposures: the user answers the dialog with
// the keyboard and the mouse, and the merge shows what was answered.
#include "host/session/plugin_library.h"
#include "tests/support/screen_capture.h"
#include "tests/support/user_script.h"
#include "tests/uifilter/watched_session.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Orvix::UserStep;

constexpr const wchar_t* kTitle = L"Manually Set EV";

/// The dialog's native controls, found by what they are and the order in which the layout makes them.
struct DialogWindows {
    HWND dialog = nullptr;
    std::vector<HWND> combos;  // exposure time, f-stop, ISO
    std::vector<HWND> radios;  // time, EV
    HWND evField = nullptr;
    HWND ok = nullptr;
    HWND cancel = nullptr;
    HWND previous = nullptr;
    HWND next = nullptr;

    bool Find() {
        dialog = ::FindWindowW(nullptr, kTitle);
        if (!dialog || !::IsWindowVisible(dialog) || ::GetForegroundWindow() != dialog) return false;
        combos.clear();
        radios.clear();
        for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[32]{};
            wchar_t text[32]{};
            ::GetClassNameW(child, className, 32);
            ::GetWindowTextW(child, text, 32);
            const std::wstring label = text;
            if (_wcsicmp(className, L"ComboBox") == 0) combos.push_back(child);
            if (_wcsicmp(className, L"Edit") == 0) evField = child;
            if (_wcsicmp(className, L"Button") != 0) continue;
            const LONG_PTR type = ::GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
            if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) radios.push_back(child);
            if (label == L"OK") ok = child;
            if (label == L"Cancel") cancel = child;
            if (label == L"<") previous = child;
            if (label == L">") next = child;
        }
        return combos.size() == 3 && radios.size() == 2 && evField && ok && cancel && previous && next;
    }
};

/// A click in the middle of a window that is found only when the step is taken.
std::vector<UserStep> ClickOn(std::function<HWND()> target) {
    return {[target, move = std::optional<UserStep>{}]() mutable {
                if (!move) {
                    RECT rect{};
                    ::GetWindowRect(target(), &rect);
                    move = Orvix::MoveTo({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
                }
                return move->fCondition();
            },
            Orvix::Press(), Orvix::Release()};
}

BOOL CALLBACK FindMergeDialog(HWND window, LPARAM found) {
    wchar_t title[64]{};
    ::GetWindowTextW(window, title, 64);
    if (!::IsWindowVisible(window) || !std::wstring_view{title}.starts_with(L"Tonefuse Pro (")) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

/// Once the exposures are known, the merge dialog opens: OK there writes the result.
std::vector<UserStep> AcceptMergeDialog() {
    auto ok = std::make_shared<HWND>();
    std::vector<UserStep> steps{[ok] {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindMergeDialog, reinterpret_cast<LPARAM>(&dialog));
        *ok =
            dialog && ::GetForegroundWindow() == dialog ? ::FindWindowExW(dialog, nullptr, L"Button", L"OK") : nullptr;
        return *ok != nullptr;
    }};
    const std::vector<UserStep> click = ClickOn([ok] { return *ok; });
    steps.insert(steps.end(), click.begin(), click.end());
    return steps;
}

/// Replaces the text of an edit field, or of a combo box's edit field, by typing.
std::vector<UserStep> Enter(std::function<HWND()> field, std::wstring text) {
    std::vector<UserStep> steps = ClickOn([field] {
        const HWND window = field();
        const HWND edit = ::FindWindowExW(window, nullptr, L"Edit", nullptr);
        return edit ? edit : window;
    });
    steps.push_back(Orvix::Type(VK_END));
    for (int i = 0; i < 10; ++i)
        steps.push_back(Orvix::Type(VK_BACK));
    steps.push_back(Orvix::TypeText(std::move(text)));
    return steps;
}

/// The sample bracket, as a camera that writes no exposure data would give it.
std::vector<Exposure> WithoutExposureData(std::vector<Exposure> bracket) {
    for (Exposure& exposure : bracket)
        exposure.data = {.camera = exposure.data.camera};
    return bracket;
}

class ManualExposureRun : public testing::Test {
protected:
    ManualExposureRun() : fBracket(MakeSmallBracket()) {}

    /// The sources' own exposure data, in a silent run.
    FloatMap RunWithExposureData() {
        WatchedSession session{fLibrary.GetEntryPoint(), Command{fBracket}};
        EXPECT_EQ(session.Run(), 0);
        return session.ReadRadiance();
    }

    /// Runs the command attended while the user takes the steps.
    Lumetra::Result RunAttended(std::vector<UserStep> steps, FloatMap* radiance = nullptr) {
        Command command{WithoutExposureData(fBracket)};
        command.playMode = Lumetra::PlayMode::WithDialog;
        WatchedSession session{fLibrary.GetEntryPoint(), command};
        std::optional<Orvix::UserScript> user;
        // The script holds the steps in the order given; an initializer list cannot be built from a vector, so the
        // steps go through one step that runs them in turn.
        std::size_t next = 0;
        user.emplace(std::initializer_list<UserStep>{[&] {
            while (next < steps.size()) {
                UserStep& step = steps[next];
                if (step.fCondition) {
                    if (!step.fCondition()) return false;
                } else {
                    step.fAction();
                }
                ++next;
            }
            return true;
        }});
        const Lumetra::Result result = session.Run();
        if (radiance && result == 0) *radiance = session.ReadRadiance();
        return result;
    }

    /// The steps that state each source's time at f/8 and ISO 100, and then press OK.
    std::vector<UserStep> EnterTimes(const std::vector<std::wstring>& times) {
        std::vector<UserStep> steps{[this] { return fWindows.Find(); }};
        const auto add = [&](std::vector<UserStep> more) { steps.insert(steps.end(), more.begin(), more.end()); };
        for (std::size_t i = 0; i < times.size(); ++i) {
            add(Enter([this] { return fWindows.combos[0]; }, times[i]));
            add(Enter([this] { return fWindows.combos[1]; }, L"8"));
            add(Enter([this] { return fWindows.combos[2]; }, L"100"));
            if (i + 1 < times.size()) add(ClickOn([this] { return fWindows.next; }));
        }
        steps.push_back([this] { return ::IsWindowEnabled(fWindows.ok) != FALSE; });
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back([this] { SaveScreenshot("manual_exposure_times"); });
        add(ClickOn([this] { return fWindows.ok; }));
        add(AcceptMergeDialog());
        return steps;
    }

    void SaveScreenshot(const char* name) const {
        ::RedrawWindow(fWindows.dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Orvix::CaptureScreen(WindowRect(fWindows.dialog))->KeepForPeople(name);
    }

    static Orvix::IntRect WindowRect(HWND window) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    const PluginLibrary fLibrary;
    const std::vector<Exposure> fBracket;
    DialogWindows fWindows;
};

double LargestRatioInStops(const FloatMap& a, const FloatMap& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel)
            largest = std::max(largest, std::fabs(std::log2(double{a.pixels[i][channel]} / b.pixels.at(i)[channel])));
    }
    return largest;
}

TEST_F(ManualExposureRun, TimesTypedAtAnFStopAndISOMergeAsTheCamerasOwnData) {
    const FloatMap expected = RunWithExposureData();
    FloatMap radiance;
    // The sample's times: 4 s to 1/64 s, brightest first.
    EXPECT_EQ(RunAttended(EnterTimes({L"4", L"1", L"1/4", L"1/16", L"1/64"}), &radiance), 0);
    ASSERT_EQ(radiance.pixels.size(), expected.pixels.size());
    EXPECT_LT(LargestRatioInStops(radiance, expected), 0.01) << "f/8 counts as six stops, as the camera's record does";
}

TEST_F(ManualExposureRun, EVsTypedForEachSourceMergeAsTheirTimesWouldAndOKWaitsForTheLast) {
    const FloatMap expected = RunWithExposureData();
    // log2(100) + log2(t) + 7 for the sample's times at f/8 and ISO 100, to the field's two decimals.
    // The fourth is wrong at first, and put right at the end.
    const std::wstring evs[] = {L"15.64", L"13.64", L"11.64", L"3", L"7.64"};
    bool okWasDisabled = true;
    std::vector<UserStep> steps{[this] { return fWindows.Find(); }};
    const auto add = [&](std::vector<UserStep> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add(ClickOn([this] { return fWindows.radios[1]; }));
    for (std::size_t i = 0; i < std::size(evs); ++i) {
        add(Enter([this] { return fWindows.evField; }, evs[i]));
        if (i == 0) {
            steps.push_back(Orvix::AwaitDisplay());
            steps.push_back([this] { SaveScreenshot("manual_exposure_ev_mode"); });
        }
        if (i + 1 < std::size(evs)) {
            steps.push_back([&] { okWasDisabled = okWasDisabled && !::IsWindowEnabled(fWindows.ok); });
            add(ClickOn([this] { return fWindows.next; }));
        }
    }
    steps.push_back([this] { return ::IsWindowEnabled(fWindows.ok) != FALSE; });
    // Return in the field commits it and leaves the dialog open, or the steps below would be left.
    steps.push_back(Orvix::Type(VK_RETURN));
    // Back to the third and on to the fourth: what was typed for each stays. Its correction counts without moving on.
    add(ClickOn([this] { return fWindows.previous; }));
    add(ClickOn([this] { return fWindows.previous; }));
    add(ClickOn([this] { return fWindows.next; }));
    add(Enter([this] { return fWindows.evField; }, L"9.64"));
    add(ClickOn([this] { return fWindows.ok; }));
    add(AcceptMergeDialog());

    FloatMap radiance;
    EXPECT_EQ(RunAttended(std::move(steps), &radiance), 0);
    EXPECT_TRUE(okWasDisabled) << "before the last source had its EV";
    ASSERT_EQ(radiance.pixels.size(), expected.pixels.size());
    EXPECT_LT(LargestRatioInStops(radiance, expected), 0.01);
}

TEST_F(ManualExposureRun, CancelEndsTheCommandWithoutAResult) {
    std::vector<UserStep> steps{[this] { return fWindows.Find(); }};
    const std::vector<UserStep> cancel = ClickOn([this] { return fWindows.cancel; });
    steps.insert(steps.end(), cancel.begin(), cancel.end());
    EXPECT_EQ(RunAttended(std::move(steps)), 1);
}

TEST_F(ManualExposureRun, ASilentRunFailsWithoutAsking) {
    WatchedSession session{fLibrary.GetEntryPoint(), Command{WithoutExposureData(fBracket)}};
    EXPECT_EQ(session.Run(), 1);
    EXPECT_EQ(::FindWindowW(nullptr, kTitle), nullptr);
}

}  // namespace
}  // namespace Project
