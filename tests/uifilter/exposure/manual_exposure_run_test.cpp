// Attended runs of the built library on sources that do not tell their exposures: the user answers the dialog with
// the keyboard and the mouse, and the merge shows what was answered.
#include "host/session/plugin_library.h"
#include "tests/support/screen_capture.h"
#include "tests/support/user_script.h"
#include "tests/support/user_steps.h"
#include "tests/uifilter/watched_session.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Orvix::Append;
using Orvix::ClickOn;
using Orvix::TypeOver;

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

BOOL CALLBACK FindMergeDialog(HWND window, LPARAM found) {
    wchar_t title[64]{};
    ::GetWindowTextW(window, title, 64);
    if (!::IsWindowVisible(window) || !std::wstring_view{title}.starts_with(L"Tonefuse Pro (")) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

/// Once the exposures are known, the merge dialog opens: OK there writes the result.
Orvix::UserSteps AcceptMergeDialog() {
    auto ok = std::make_shared<HWND>();
    Orvix::UserSteps steps{[ok] {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindMergeDialog, reinterpret_cast<LPARAM>(&dialog));
        *ok =
            dialog && ::GetForegroundWindow() == dialog ? ::FindWindowExW(dialog, nullptr, L"Button", L"OK") : nullptr;
        return *ok != nullptr;
    }};
    Append(steps, ClickOn([ok] { return *ok; }));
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
    Lumetra::Result RunAttended(Orvix::UserSteps steps, FloatMap* radiance = nullptr) {
        Command command{WithoutExposureData(fBracket)};
        command.playMode = Lumetra::PlayMode::WithDialog;
        WatchedSession session{fLibrary.GetEntryPoint(), command};
        std::size_t next = 0;
        const Orvix::UserScript user{[&] { return Orvix::TakeInTurn(steps, next); }};
        const Lumetra::Result result = session.Run();
        if (radiance && result == 0) *radiance = session.ReadRadiance();
        return result;
    }

    /// The steps that state each source's time at f/8 and ISO 100, and then press OK.
    Orvix::UserSteps EnterTimes(const std::vector<std::wstring>& times) {
        Orvix::UserSteps steps{[this] { return fWindows.Find(); }};
        for (std::size_t i = 0; i < times.size(); ++i) {
            Append(steps, TypeOver([this] { return fWindows.combos[0]; }, times[i]));
            Append(steps, TypeOver([this] { return fWindows.combos[1]; }, L"8"));
            Append(steps, TypeOver([this] { return fWindows.combos[2]; }, L"100"));
            if (i + 1 < times.size()) Append(steps, ClickOn([this] { return fWindows.next; }));
        }
        steps.push_back([this] { return ::IsWindowEnabled(fWindows.ok) != FALSE; });
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back([this] { SaveScreenshot("manual_exposure_times"); });
        Append(steps, ClickOn([this] { return fWindows.ok; }));
        Append(steps, AcceptMergeDialog());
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
    Orvix::UserSteps steps{[this] { return fWindows.Find(); }};
    Append(steps, ClickOn([this] { return fWindows.radios[1]; }));
    for (std::size_t i = 0; i < std::size(evs); ++i) {
        Append(steps, TypeOver([this] { return fWindows.evField; }, evs[i]));
        if (i == 0) {
            steps.push_back(Orvix::AwaitDisplay());
            steps.push_back([this] { SaveScreenshot("manual_exposure_ev_mode"); });
        }
        if (i + 1 < std::size(evs)) {
            steps.push_back([&] { okWasDisabled = okWasDisabled && !::IsWindowEnabled(fWindows.ok); });
            Append(steps, ClickOn([this] { return fWindows.next; }));
        }
    }
    steps.push_back([this] { return ::IsWindowEnabled(fWindows.ok) != FALSE; });
    // Return in the field commits it and leaves the dialog open, or the steps below would be left.
    steps.push_back(Orvix::Type(VK_RETURN));
    // Back to the third and on to the fourth: what was typed for each stays. Its correction counts without moving on.
    Append(steps, ClickOn([this] { return fWindows.previous; }));
    Append(steps, ClickOn([this] { return fWindows.previous; }));
    Append(steps, ClickOn([this] { return fWindows.next; }));
    Append(steps, TypeOver([this] { return fWindows.evField; }, L"9.64"));
    Append(steps, ClickOn([this] { return fWindows.ok; }));
    Append(steps, AcceptMergeDialog());

    FloatMap radiance;
    EXPECT_EQ(RunAttended(std::move(steps), &radiance), 0);
    EXPECT_TRUE(okWasDisabled) << "before the last source had its EV";
    ASSERT_EQ(radiance.pixels.size(), expected.pixels.size());
    EXPECT_LT(LargestRatioInStops(radiance, expected), 0.01);
}

TEST_F(ManualExposureRun, CancelEndsTheCommandWithoutAResult) {
    Orvix::UserSteps steps{[this] { return fWindows.Find(); }};
    Append(steps, ClickOn([this] { return fWindows.cancel; }));
    EXPECT_EQ(RunAttended(std::move(steps)), 1);
}

TEST_F(ManualExposureRun, ASilentRunFailsWithoutAsking) {
    WatchedSession session{fLibrary.GetEntryPoint(), Command{WithoutExposureData(fBracket)}};
    EXPECT_EQ(session.Run(), 1);
    EXPECT_EQ(::FindWindowW(nullptr, kTitle), nullptr);
}

}  // namespace
}  // namespace Project
