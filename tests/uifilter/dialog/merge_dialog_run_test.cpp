// Attended runs of the built library through the merge dialog: the user works the dialog with the mouse and the
// keyboard, and the results and the file tell what reached the host.
#include "core/base/scope_exit.h"
#include "host/session/plugin_library.h"
#include "tests/support/cancel_clicker.h"
#include "tests/support/held_input.h"
#include "tests/support/screen_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/user_script.h"
#include "tests/support/user_steps.h"
#include "tests/uifilter/held_export.h"
#include "tests/uifilter/loaded_module.h"
#include "tests/uifilter/watched_session.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Orvix::Append;
using Orvix::ClickAt;
using Orvix::ClickOn;
using Orvix::UserStep;
using Steps = Orvix::UserSteps;

// The title goes on with the zoom, as in "Tonefuse Pro (100.0%)", so the dialog is known by the
// start of its title and is found at whatever zoom it shows.
constexpr std::wstring_view kTitlePrefix = L"Tonefuse Pro (";

std::wstring TextOf(HWND window) {
    // The buffer starts as zeros, so a window without a text gives an empty string. A text of more
    // than 127 characters comes back cut.
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

/// A label as it reads, without its mnemonic marks.
std::wstring Plain(std::wstring text) {
    // A label stored as "&Cancel" thus compares equal to "Cancel", wherever the mark stands in it.
    std::erase(text, L'&');
    return text;
}

// In screen coordinates, which the points for the mouse are reckoned in. A handle that is no
// longer a window gives a rectangle of zeros.
RECT RectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

/// The dialog's native controls, found by what they are, what they read and the order in which the layout makes
/// them. The drawn panes are found from them.
struct DialogWindows {
    // The values index `combos`, which Find fills in the order of the dialog's children. A pop-up
    // added to the layout needs its place here and in the count that Find expects.
    enum Combo { kPresets, kDepth, kMethod };
    // The fields of the edit sliders and the curve, in the layout's order.
    enum Field {
        kRadius,
        kStrength,
        kLocalGamma,
        kLocalExposure,
        kDetail,
        kShadow,
        kHighlight,
        kVibrance,
        kSaturation,
        kCurveInput,
        kCurveOutput,
        kExposure,
        kGamma,
        // Comes to 13, the number of Edit children that Find waits for. It must stay last, and a
        // new field goes in where the layout makes it, or the later names point at the wrong
        // fields.
        kFieldCount
    };

    // Handles of the run in progress. Find replaces them when the next run's dialog comes up;
    // between runs they name windows that are gone.
    HWND dialog = nullptr;
    std::vector<HWND> combos;
    std::vector<HWND> fields;
    std::vector<HWND> buttons;

    // Leaves `found` untouched when nothing matches, so callers set it to null beforehand.
    // Returning FALSE stops the enumeration at the first match.
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
        if (!::IsWindowVisible(window) || !TextOf(window).starts_with(kTitlePrefix)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    // Made to be asked again and again as the first step of a run: false means "not yet". It
    // starts from empty lists at each try, so a try that met a half-built dialog leaves no handles
    // behind to be counted twice.
    bool Find() {
        dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        // Keys that the user types go to the window in front, so a dialog that is up but still
        // behind another does not count as found.
        if (!dialog || ::GetForegroundWindow() != dialog) return false;
        combos.clear();
        fields.clear();
        buttons.clear();
        // Goes through the direct children alone, so an edit control nested in a combo box would
        // not enter `fields`. Hidden children are taken too, which keeps the indexes the same
        // whichever controls the chosen method shows.
        for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[32]{};
            ::GetClassNameW(child, className, 32);
            if (_wcsicmp(className, L"ComboBox") == 0) combos.push_back(child);
            if (_wcsicmp(className, L"Edit") == 0) fields.push_back(child);
            if (_wcsicmp(className, L"Button") == 0) buttons.push_back(child);
        }
        // The counts must match exactly: with 12 of the 13 fields made, the answer is false and
        // the step is tried again. Past this point the enums can index the lists.
        return combos.size() == 3 && fields.size() == kFieldCount && Button(L"OK") && Button(L"Cancel");
    }

    /// By its label; null when there is none.
    HWND Button(std::wstring_view label) const {
        // The handles are kept but the labels are read at each call. So the same button is found
        // as "Cancel" at one moment and as "Reset" while Alt is held.
        for (HWND button : buttons) {
            if (Plain(TextOf(button)) == label) return button;
        }
        return nullptr;
    }
};

/// The merge dialog, while it is shown.
HWND FindMergeDialog() {
    // Asks less than Find does: the dialog need not be in front or have its controls. A null
    // therefore means that no visible window of this thread bears the title, which is what a test
    // needs to tell that the dialog is down.
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), DialogWindows::FindDialog, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

/// Replaces a field's text by typing, and commits it with Return, which leaves the keys to the dialog.
Steps Enter(std::function<HWND()> field, std::wstring text) {
    // The field comes as a function because the steps are put together before the dialog exists.
    // Its handle is looked up when the step runs.
    Steps steps = Orvix::TypeOver(std::move(field), std::move(text));
    steps.push_back(Orvix::Type(VK_RETURN));
    return steps;
}

/// Chooses the item of a pop-up by the keyboard: it opens at its current item, which is counted as `from`.
Steps Choose(std::function<HWND()> combo, int from, int to) {
    // `from` must be the item that is current when the list opens, since the arrows are counted
    // from it. From 2 to 3 is one Down, from 2 to 1 one Up, and from 2 to 2 no arrow at all, just
    // the Return that closes the list.
    Steps steps = ClickOn(combo);
    // The arrows wait until the list is open, so that they are counted from its current item.
    steps.push_back([combo] { return ::SendMessageW(combo(), CB_GETDROPPEDSTATE, 0, 0) != 0; });
    for (int i = from; i < to; ++i)
        steps.push_back(Orvix::Type(VK_DOWN));
    for (int i = to; i < from; ++i)
        steps.push_back(Orvix::Type(VK_UP));
    steps.push_back(Orvix::Type(VK_RETURN));
    // Until the list has closed it may cover the controls below it, and the next click would land
    // on the list.
    steps.push_back([combo] { return ::SendMessageW(combo(), CB_GETDROPPEDSTATE, 0, 0) == 0; });
    return steps;
}

// A test sets up `fCommand` and, if need be, `fPrepare`, then calls Run once or several times.
// Changes to either last through the test's later runs, while each run gets a session of its own
// and finds the windows anew.
class MergeDialogRun : public testing::Test {
protected:
    MergeDialogRun() : fCommand(MakeSmallBracket()) {
        fCommand.playMode = Lumetra::PlayMode::WithDialog;
        // Sixteen bits is item 2 of the depth pop-up, which is why the tests choose a depth
        // counting from 2. A different depth here would shift those counts.
        fCommand.parameters.Put(Lumetra::kKey_OutputDepth, 16);
    }

    /// Runs the command while the user takes the steps, which begin once the dialog is up.
    Lumetra::Result Run(Steps steps, const std::function<void(WatchedSession&)>& check = {}) {
        // The session lives until the end of Run, so `check` can read its results and its file
        // after the command has ended. Nothing that refers into the session may be kept beyond
        // that; tests copy out what they compare later.
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        if (fPrepare) fPrepare(session);
        // Put in front of the test's own steps, because those use `fWindows`, which is empty or
        // stale until Find succeeds.
        steps.insert(steps.begin(), [this] { return fWindows.Find(); });
        std::size_t next = 0;
        // The script has to exist before session.Run(), which comes back only when the dialog has
        // ended. In the meantime the script takes the steps in turn, and `next` counts those that
        // are done.
        const Orvix::UserScript user{[&] { return Orvix::TakeInTurn(steps, next); }};
        const Lumetra::Result result = session.Run();
        // Catches a dialog that ended before the user was through. Without it a run could give the
        // expected result with half of its steps never taken.
        EXPECT_EQ(next, steps.size()) << "steps left";
        if (check) check(session);
        return result;
    }

    // To be used inside steps, after Find has filled the lists. Used earlier, `at` throws instead
    // of reading beyond an empty vector.
    HWND Combo(DialogWindows::Combo which) const { return fWindows.combos.at(which); }
    HWND Field(DialogWindows::Field which) const { return fWindows.fields.at(which); }

    Steps PressOK() {
        // Ends the dialog, so it comes last in a run, save where a test goes on to deal with an
        // alert.
        return ClickOn([this] { return fWindows.Button(L"OK"); });
    }

    UserStep Screenshot(std::string name) {
        // Paints what is still due before the screen is read, or the picture could show the
        // controls as they were before the last step. The rectangle is taken from the screen, so a
        // window lying over the dialog is in the picture too.
        return [this, name] {
            ::RedrawWindow(fWindows.dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            const RECT rect = RectOf(fWindows.dialog);
            Orvix::CaptureScreen({rect.left, rect.top, rect.right, rect.bottom})->KeepForPeople(name);
        };
    }

    const PluginLibrary fLibrary;
    Command fCommand;
    // Called for each run, after the session is made and before it starts. It may be empty.
    std::function<void(WatchedSession&)> fPrepare;
    DialogWindows fWindows;
};

float FloatOf(const Descriptor& results, std::string_view name) {
    // The results hold doubles. They are narrowed because EXPECT_FLOAT_EQ compares floats, so that
    // 1.25 typed and 1.25 returned are measured at the same precision.
    return static_cast<float>(results.Get<double>(GetKeyOfName(name)));
}

TEST_F(MergeDialogRun, OKWritesThePictureToneMappedByTheDefaults) {
    Steps steps{Orvix::AwaitDisplay(), Screenshot("merge_dialog_open")};
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) {
                      const Descriptor& results = session.GetResults();
                      // Zero here goes with a return value of 0. A cancelled command returns 1 and
                      // has -128 under the same key.
                      EXPECT_EQ(results.Get<std::int32_t>('QhRS'), 0);
                      EXPECT_EQ(results.Get<std::int32_t>('QhOD'), 16);
                      EXPECT_EQ(results.Get<std::int32_t>(GetKeyOfName("method")), 3) << "local adaptation";
                      EXPECT_FALSE(session.GetResultPath().empty());
                      EXPECT_EQ(session.ReadRadiance().pixels.size(), 96u * 64u);
                  }),
              0);
}

TEST_F(MergeDialogRun, CancelAndEscapeEndTheCommandWithoutAResult) {
    const struct {
        const char* why;
        Steps steps;
    } cases[] = {
        {"Cancel", ClickOn([this] { return fWindows.Button(L"Cancel"); })},
        {"Escape", Steps{Orvix::Type(VK_ESCAPE)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The steps are copied, since Run puts its own step in front of those it is given and the
        // cases are const.
        EXPECT_EQ(Run(c.steps,
                      [](WatchedSession& session) {
                          const Descriptor& results = session.GetResults();
                          EXPECT_EQ(results.Get<std::int32_t>('QhRS'), -128);
                          EXPECT_EQ(results.Get<std::string>('QhTp'), "");
                          EXPECT_FALSE(results.Has('QhCV'));
                      }),
                  1);
    }
}

TEST_F(MergeDialogRun, AQuitForTheHostCancelsTheCommandAndIsLeftForTheHostsLoop) {
    // The quit is posted from a step, so it reaches the thread while the dialog is up. The dialog
    // has to end as if cancelled, giving 1 and -128.
    EXPECT_EQ(Run(Steps{[] { ::PostQuitMessage(3); }},
                  [](WatchedSession& session) {
                      EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), -128);
                      EXPECT_TRUE(session.GetResultPath().empty());
                  }),
              1);
    MSG message{};
    // A message loop that takes a WM_QUIT removes it, so it is found here only if it was left or
    // posted again for the host. Removing it also keeps it from ending the message loop of a later
    // test on this thread.
    ASSERT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u) << "with its exit code";
}

TEST_F(MergeDialogRun, ValuesTypedIntoTheSlidersFieldsReachTheResultAndReturnKeepsTheDialogOpen) {
    Steps steps;
    Append(steps, Enter([this] { return Field(DialogWindows::kLocalExposure); }, L"1.25"));
    Append(steps, Enter([this] { return Field(DialogWindows::kDetail); }, L"150"));
    // Return in a field commits it; the dialog stays for the clicks below.
    Append(steps, ClickOn([this] { return Field(DialogWindows::kSaturation); }));
    // To the end of the text first, as Backspace deletes to the left. Six strokes clear a text of
    // up to six characters, and any left over delete nothing.
    steps.push_back(Orvix::Type(VK_END));
    for (int i = 0; i < 6; ++i)
        steps.push_back(Orvix::Type(VK_BACK));
    steps.push_back(Orvix::TypeText(L"-40"));
    steps.push_back(Orvix::Type(VK_RETURN));
    steps.push_back(Orvix::AwaitDisplay());
    // The Returns above must have committed the fields without pressing OK. Had one closed the
    // dialog, the remaining steps would be left untaken and Run would tell.
    steps.push_back([this] { EXPECT_TRUE(::IsWindowVisible(fWindows.dialog)); });
    steps.push_back(Screenshot("merge_dialog_typed"));
    Append(steps, PressOK());

    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) {
                      const Descriptor& results = session.GetResults();
                      // The one local exposure field arrives under two names, "exposure" and
                      // "brightness", and both must hold what was typed.
                      EXPECT_FLOAT_EQ(FloatOf(results, "exposure"), 1.25f);
                      EXPECT_FLOAT_EQ(FloatOf(results, "brightness"), 1.25f);
                      EXPECT_FLOAT_EQ(FloatOf(results, "detail"), 150);
                      EXPECT_FLOAT_EQ(FloatOf(results, "saturation"), -40);
                  }),
              0);
}

TEST_F(MergeDialogRun, EachMethodAndDepthReachesTheResult) {
    const struct {
        // The pop-up and the result number the methods differently: item 1 gives method 3, item 2
        // gives 2, item 3 gives 1 and item 4 gives 0. The items count from 1, as the `from` of
        // Choose does here.
        int methodItem;  // 1 local adaptation, 2 equalize, 3 exposure and gamma, 4 highlight compression
        int depthItem;   // 1 32 bits, 2 16 bits, 3 8 bits
        // Below zero when the result must hold no method at all, as for 32 bits.
        int method;
        int depth;
    } cases[] = {
        {1, 3, 3, 8}, {2, 2, 2, 16}, {3, 3, 1, 8}, {4, 2, 0, 16}, {1, 1, -1, 32},
    };
    // The case {4, 2, 0, 16}, for one: the depth goes from item 2 to item 2 with no arrow, the
    // method from item 1 to 4 with three Downs, and the results must hold depth 16 and method 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message{} << "method item " << c.methodItem << ", depth item " << c.depthItem);
        Steps steps;
        Append(steps, Choose([this] { return Combo(DialogWindows::kDepth); }, 2, c.depthItem));
        // Left alone at 32 bits, where the results hold no method. The depth is chosen first, so
        // that this step meets the dialog as that depth leaves it.
        if (c.depth != 32) Append(steps, Choose([this] { return Combo(DialogWindows::kMethod); }, 1, c.methodItem));
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back(
            Screenshot("merge_dialog_method_" + std::to_string(c.methodItem) + "_depth_" + std::to_string(c.depth)));
        Append(steps, PressOK());
        EXPECT_EQ(Run(std::move(steps),
                      [&c](WatchedSession& session) {
                          const Descriptor& results = session.GetResults();
                          EXPECT_EQ(results.Get<std::int32_t>('QhOD'), c.depth);
                          const Key method = GetKeyOfName("method");
                          if (c.method < 0) {
                              EXPECT_FALSE(results.Has(method)) << "the host tones nothing of 32 bits";
                          } else {
                              EXPECT_EQ(results.Get<std::int32_t>(method), c.method);
                          }
                      }),
                  0);
    }
}

TEST_F(MergeDialogRun, ExposureAndGammaTakeDecimalsTypedKeyByKey) {
    Steps steps;
    // Item 3 is exposure and gamma, to which the two fields belong, so it has to be chosen before
    // they are typed in.
    Append(steps, Choose([this] { return Combo(DialogWindows::kMethod); }, 1, 3));
    // On its way to 1.25 the field reads "1" and then "1.", and neither may be tidied up under the
    // user's hands, or the digits that follow would make another number.
    Append(steps, Enter([this] { return Field(DialogWindows::kExposure); }, L"1.25"));
    Append(steps, Enter([this] { return Field(DialogWindows::kGamma); }, L"1.75"));
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(Screenshot("merge_dialog_exposure_gamma"));
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) {
                      const Descriptor& results = session.GetResults();
                      EXPECT_EQ(results.Get<std::int32_t>(GetKeyOfName("method")), 1);
                      // With this method the name "exposure" carries the exposure field. With
                      // local adaptation the same name carries the local exposure field.
                      EXPECT_FLOAT_EQ(FloatOf(results, "exposure"), 1.25f);
                      EXPECT_FLOAT_EQ(FloatOf(results, "gamma"), 1.75f);
                  }),
              0);
}

TEST_F(MergeDialogRun, AFailedWriteEndsTheDialogWithTheErrorAndLeavesNoFile) {
    // Static because the replacement below is turned into a plain function pointer, which a lambda
    // with captures cannot be.
    static bool failing = false;
    // A static keeps its value when the test is repeated in one process, so it is set at the start
    // as well as at the end.
    failing = false;
    const ReplacedImport fullDisk{fLibrary.GetModule(), "WriteFile",
                                  reinterpret_cast<void*>(+[](HANDLE file, const void* bytes, DWORD count,
                                                              DWORD* written, OVERLAPPED* overlapped) -> BOOL {
                                      // Until the first step sets the flag, writes go through to
                                      // the system, so whatever the plug-in writes while the
                                      // dialog opens succeeds. From then on each write fails as on
                                      // a full disk.
                                      if (failing) {
                                          ::SetLastError(ERROR_DISK_FULL);
                                          return FALSE;
                                      }
                                      return ::WriteFile(file, bytes, count, written, overlapped);
                                  })};
    Steps steps{[] { failing = true; }};
    Append(steps, PressOK());
    // The user hears of it from the system's alert, once the dialog is down.
    steps.push_back([] {
        wchar_t name[16]{};
        ::GetClassNameW(::GetForegroundWindow(), name, 16);
        // The class of the system's own dialogs and message boxes. The step is asked again until
        // one is in front.
        return std::wstring_view{name} == L"#32770";
    });
    steps.push_back([] { EXPECT_FALSE(FindMergeDialog()); });
    // The alert has to be answered for the command to return. Left open, it would hold the run.
    steps.push_back(Orvix::Type(VK_RETURN));
    const Lumetra::Result result =
        Run(std::move(steps), [](WatchedSession& session) { EXPECT_TRUE(session.GetResultPath().empty()); });
    failing = false;
    EXPECT_EQ(result, Lumetra::kResult_Failed);
}

TEST_F(MergeDialogRun, CancellingTheWriteAfterOKCancelsTheCommand) {
    // Large enough to be written in bands, which the hold needs.
    const std::vector<Exposure> exposures = PhotographBracket(RenderSampleScene(2400, 1600));
    // The layers and the description of the sources are replaced together, as both must speak of
    // the same exposures.
    fCommand.layers = exposures;
    fCommand.parameters.Put(Lumetra::kKey_Sources, DescribeSources(exposures));

    // Empty until the first step fills it, so the hold's question has to test it before asking for
    // the click.
    std::optional<Orvix::CancelClicker> user;
    ExportHold hold{L"Tonefuse", [&] { return user && user->HasClicked(); }};
    // The lambda refers to locals of this test. That holds because the test's one run ends before
    // they go.
    fPrepare = [&](WatchedSession& session) { session.GetCalls().SetJudge(hold.GetJudge()); };
    // Both begin in a step, so once the dialog is up but before OK is pressed.
    Steps steps{[&] {
        user.emplace(::GetCurrentThreadId(), L"Tonefuse");
        hold.Arm();
    }};
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) {
                      EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), -128);
                      EXPECT_TRUE(session.GetResultPath().empty());
                  }),
              1);
    // A command that was cancelled for some other reason would also give 1 and -128. This tells
    // that the user's click was made.
    EXPECT_TRUE(user && user->HasClicked());
}

/// A drag from one point to another, each found only when the drag begins.
Steps Drag(std::function<POINT()> from, std::function<POINT()> to) {
    // The last step of a click lets go of the button. Without it the button stays down through the
    // move, and the release is added again at the end.
    Steps steps = ClickAt(std::move(from));
    steps.pop_back();
    // The end point is worked out at the first call, when the button is already down, and the move
    // is then kept, so that later calls ask after the same move instead of starting another.
    steps.push_back([to, move = std::optional<UserStep>{}]() mutable {
        if (!move) {
            const POINT at = to();
            move = Orvix::MoveTo({at.x, at.y});
        }
        return move->fCondition();
    });
    steps.push_back(Orvix::Release());
    return steps;
}

/// Where the drawn panes lie, from the native controls beside them.
POINT CurveLevel(HWND inputField, int input, int output, bool reversed = false) {
    // The curve's origin lies 29 pixels left of the Input field and 18 above it; a level is a pixel.
    const RECT field = RectOf(inputField);
    const POINT origin{field.left - 29, field.top - 18};
    // Input 128 and output 180 lie 128 right of the origin and 180 above it. Reversed, the same
    // point lies 256 - 128 = 128 right and 256 - 180 = 76 above, and output 200 only 56 above, so
    // a higher output is lower on the screen.
    return reversed ? POINT{origin.x + 256 - input, origin.y - 256 + output}
                    : POINT{origin.x + input, origin.y - output};
}

// A drawn tab is no window that could be looked up, so it is reached by its distance from the
// Detail field. A change to the layout between the two has to be followed here.
POINT CurveTab(HWND detailField) {
    const RECT field = RectOf(detailField);
    return {field.left - 130, field.bottom + 40};
}

// About the middle of the plot's 256 pixels and just under its lower edge.
POINT CurveSwapButton(HWND inputField) {
    const POINT origin = CurveLevel(inputField, 0, 0);
    return {origin.x + 129, origin.y + 5};
}

/// The use box of source `index` in the strip along the dialog's bottom.
POINT UseBox(HWND dialog, int index) {
    const RECT window = RectOf(dialog);
    // Counted from 0 at 106 pixels a source: source 2 lies 27 + 212 = 239 pixels from the window's
    // left edge. The window's frame is part of these distances.
    return {window.left + 27 + 106 * index, window.bottom - 69};
}

POINT SliderThumb(HWND field, double fraction) {
    // The slider runs under its field, from 203 pixels left of the field's right edge to that edge.
    const RECT rect = RectOf(field);
    // The fraction runs from 0 at the left end to 1 at the right, and part pixels are dropped:
    // 0.25 gives 50 pixels, so the point lies 153 left of the field's right edge.
    return {rect.right - 203 + static_cast<LONG>(fraction * 203), rect.bottom + 8};
}

// A curve point in levels from 0 to 255, as whole numbers for the tests to compare.
struct ResultCurvePoint {
    int input;
    int output;
    bool corner;
};

// Keeps the order of the list in the results, which the test relies on when it takes the first and
// last points for the ends of the curve. The levels come as doubles, and their decimals are cut
// off.
std::vector<ResultCurvePoint> CurveOf(const Descriptor& results) {
    std::vector<ResultCurvePoint> points;
    const Object& curve = results.Get<Object>(GetKeyOfName("classFXShapeCurve"));
    for (const Value& value : curve.fields.Get<List>(Lumetra::kKey_CurvePoints)) {
        const Descriptor& point = std::get<Object>(value).fields;
        points.push_back({static_cast<int>(point.Get<double>(Lumetra::kKey_PointInput)),
                          static_cast<int>(point.Get<double>(Lumetra::kKey_PointOutput)),
                          point.Get<bool>(Lumetra::kKey_PointIsCorner)});
    }
    return points;
}

TEST_F(MergeDialogRun, TheCurveTakesPointsCornersDeletionAndTheReversedView) {
    const auto input = [this] { return Field(DialogWindows::kCurveInput); };
    Steps steps;
    Append(steps, ClickAt([this] { return CurveTab(Field(DialogWindows::kDetail)); }));
    // A point put on the curve and deleted by its key leaves nothing behind.
    Append(steps, ClickAt([input] { return CurveLevel(input(), 64, 64); }));
    // The key acts on the point just clicked. Were it to fail, the result would hold four points
    // instead of three.
    steps.push_back(Orvix::Type(VK_DELETE));
    // A point put on the curve and raised: the fields show it, and it becomes a corner.
    Append(steps,
           Drag([input] { return CurveLevel(input(), 128, 128); }, [input] { return CurveLevel(input(), 128, 180); }));
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(Screenshot("merge_dialog_curve_point"));
    // In percent: 128 and 180 of 255, give or take the pixel that the pointer lands on.
    steps.push_back([input] { EXPECT_NEAR(std::stoi(TextOf(input())), 50, 1); });
    // 180 of 255 is 70.6 percent, and a pixel more or less moves it by 0.4, so a tolerance of 1
    // covers both the rounding and the pointer.
    steps.push_back([this] { EXPECT_NEAR(std::stoi(TextOf(Field(DialogWindows::kCurveOutput))), 70, 1); });
    Append(steps, ClickOn([this] { return fWindows.Button(L"Corner"); }));
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(Screenshot("merge_dialog_curve"));
    // Reversed, the plot runs from white to black and from the top down: a drag down raises the point.
    Append(steps, ClickAt([input] { return CurveSwapButton(input()); }));
    // Starts where the reversed view now draws the point, so that the drag takes hold of it. From
    // elsewhere on the plot it could put down a second point.
    Append(steps, Drag([input] { return CurveLevel(input(), 128, 180, true); },
                       [input] { return CurveLevel(input(), 128, 200, true); }));
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(Screenshot("merge_dialog_curve_reversed"));
    Append(steps, PressOK());

    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) {
                      const std::vector<ResultCurvePoint> points = CurveOf(session.GetResults());
                      // The two ends and the one point dragged.
                      ASSERT_EQ(points.size(), 3u);
                      EXPECT_EQ(points[0].input, 0);
                      EXPECT_NEAR(points[1].input, 128, 2);
                      EXPECT_NEAR(points[1].output, 200, 2);
                      EXPECT_TRUE(points[1].corner);
                      EXPECT_FALSE(points[2].corner);
                      EXPECT_EQ(points[2].output, 255);
                  }),
              0);
}

TEST_F(MergeDialogRun, ADraggedSliderCountsAtItsEndAndUndoTakesItBackWithTheChangeBefore) {
    const struct {
        const char* why;
        bool undo;
    } cases[] = {{"kept", false}, {"undone", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Steps steps;
        // A change made before the drag, so that the undone case can tell how far back one undo
        // goes.
        Append(steps, Enter([this] { return Field(DialogWindows::kSaturation); }, L"-40"));
        // Detail runs from -100 to 300: 0 sits at a quarter of the track.
        Append(steps, Drag([this] { return SliderThumb(Field(DialogWindows::kDetail), 0.25); },
                           [this] { return SliderThumb(Field(DialogWindows::kDetail), 0.5); }));
        // The field shows a value other than 0 once the drag has reached it. Undo and OK wait for
        // that.
        steps.push_back([this] { return TextOf(Field(DialogWindows::kDetail)) != L"0"; });
        if (c.undo) {
            steps.push_back(Orvix::KeyDown(VK_CONTROL));
            steps.push_back(Orvix::Type('Z'));
            steps.push_back(Orvix::KeyUp(VK_CONTROL));
            steps.push_back([this] { return TextOf(Field(DialogWindows::kDetail)) == L"0"; });
        }
        Append(steps, PressOK());
        EXPECT_EQ(Run(std::move(steps),
                      [&c](WatchedSession& session) {
                          const Descriptor& results = session.GetResults();
                          if (c.undo) {
                              EXPECT_FLOAT_EQ(FloatOf(results, "detail"), 0);
                              // One Ctrl+Z took back the drag and the typed -40 together, so both
                              // are at 0 again.
                              EXPECT_FLOAT_EQ(FloatOf(results, "saturation"), 0);
                          } else {
                              // Half of the track from -100 to 300 is 100. A pixel of the 203 is
                              // worth about 2, so the tolerance allows some five pixels of error
                              // in where the thumb is taken and dropped.
                              EXPECT_NEAR(FloatOf(results, "detail"), 100, 10);
                              EXPECT_FLOAT_EQ(FloatOf(results, "saturation"), -40);
                          }
                      }),
                  0);
    }
}

TEST_F(MergeDialogRun, GhostRemovalAndTheSourcesInUseReachTheMergeAndUndoTurnsGhostRemovalOff) {
    // The merge of an untouched dialog, against which the three runs below are measured.
    FloatMap plain;
    Run(PressOK(), [&](WatchedSession& session) { plain = session.ReadRadiance(); });
    const auto deGhost = [this] { return fWindows.Button(L"Remove ghosts"); };

    FloatMap withoutGhosts;
    {
        Steps steps = ClickOn(deGhost);
        // The tick shows that the click has arrived. The picture and OK come after it.
        steps.push_back([deGhost] { return ::SendMessageW(deGhost(), BM_GETCHECK, 0, 0) == BST_CHECKED; });
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back(Screenshot("merge_dialog_ghosts"));
        Append(steps, PressOK());
        Run(std::move(steps), [&](WatchedSession& session) { withoutGhosts = session.ReadRadiance(); });
        EXPECT_NE(withoutGhosts.pixels, plain.pixels);
    }
    {
        // Relies on the box opening clear again, although the run before ended with it ticked:
        // this click sets it and the undo must clear it.
        Steps steps = ClickOn(deGhost);
        steps.push_back(Orvix::KeyDown(VK_CONTROL));
        steps.push_back(Orvix::Type('Z'));
        steps.push_back(Orvix::KeyUp(VK_CONTROL));
        steps.push_back([deGhost] { return ::SendMessageW(deGhost(), BM_GETCHECK, 0, 0) == BST_UNCHECKED; });
        Append(steps, PressOK());
        Run(std::move(steps), [&](WatchedSession& session) {
            // Equal pixel for pixel, without a tolerance: after the undo the merge has to be the
            // very same as with the box never touched.
            EXPECT_EQ(session.ReadRadiance().pixels, plain.pixels) << "ghost removal undone";
        });
    }
    {
        // With two sources left the boxes lock, and ghost removal, which needs three, is off.
        Steps steps = ClickOn(deGhost);
        // A click on a locked box changes nothing, so the loop may go on clicking once only two
        // sources are left.
        for (int source : {0, 1, 2})
            Append(steps, ClickAt([this, source] { return UseBox(fWindows.dialog, source); }));
        steps.push_back([deGhost] { return !::IsWindowEnabled(deGhost()); });
        // A disabled box can still carry its tick, so being off is checked apart from being
        // disabled.
        steps.push_back([deGhost] { EXPECT_EQ(::SendMessageW(deGhost(), BM_GETCHECK, 0, 0), BST_UNCHECKED); });
        steps.push_back(Orvix::AwaitDisplay());
        steps.push_back(Screenshot("merge_dialog_two_sources"));
        Append(steps, PressOK());
        Run(std::move(steps), [&](WatchedSession& session) {
            const FloatMap twoSources = session.ReadRadiance();
            EXPECT_NE(twoSources.pixels, plain.pixels);
        });
    }
}

/// The open pop-up menu, found by its class.
HWND FindOpenMenu() {
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    // A menu's window may exist without being shown, so its visibility decides whether a menu
    // counts as open.
    return menu && ::IsWindowVisible(menu) ? menu : nullptr;
}

/// Opens a flyout's menu and chooses its item at `position`, from 0, by the keyboard.
Steps ChooseFromMenu(std::function<POINT()> flyout, int position) {
    Steps steps = ClickAt(std::move(flyout));
    steps.push_back([] { return FindOpenMenu() != nullptr; });
    // One Down more than the position, as the first one lands on item 0: position 2 takes three.
    // The arrows skip separators, which therefore do not count as positions.
    for (int i = 0; i <= position; ++i)
        steps.push_back(Orvix::Type(VK_DOWN));
    steps.push_back(Orvix::Type(VK_RETURN));
    steps.push_back([] { return FindOpenMenu() == nullptr; });
    return steps;
}

/// The flyouts sit at the right end of the preset row and of the ghost row.
POINT PresetFlyout(HWND presets) {
    const RECT rect = RectOf(presets);
    return {rect.right + 4 + 7, (rect.top + rect.bottom) / 2};
}

POINT ResponseFlyout(HWND presets, HWND deGhost) {
    const RECT box = RectOf(deGhost);
    // The two flyouts stand in one column, so this one takes its x from the preset row and its
    // height from the ghost row.
    return {PresetFlyout(presets).x, (box.top + box.bottom) / 2};
}

// The preparation is set once and applies to each run of a test, and the folder lasts as long as
// the test. So a preset saved in one run is there for the next to choose or delete.
class MergeDialogPresets : public MergeDialogRun {
protected:
    MergeDialogPresets() {
        fPrepare = [this](WatchedSession& session) {
            session.GetSuiteState().presetFolder = fPresets.GetPath();
            // Answers the question for a preset's name at once, so a save through the menu ends up
            // as "Mine" without further steps.
            session.GetSuiteState().askPresetName = [] { return std::optional<std::string>{"Mine"}; };
        };
    }

    /// Chooses the preset item that reads `name` with the mouse in the dropped list, and waits until the pop-up
    /// shows `shown`: the chosen name, unless its preset fails to load.
    Steps ChoosePreset(std::wstring name, std::optional<std::wstring> shown = {}) {
        const auto presets = [this] { return Combo(DialogWindows::kPresets); };
        Steps steps = ClickOn(presets);
        steps.push_back([presets] { return ::SendMessageW(presets(), CB_GETDROPPEDSTATE, 0, 0) != 0; });
        // The item is looked up by its text when the step runs, so the tests need not know the
        // order of the presets, which changes as they are saved and deleted.
        Append(steps, ClickAt([presets, name] {
                   const HWND combo = presets();
                   const LRESULT count = ::SendMessageW(combo, CB_GETCOUNT, 0, 0);
                   // A name that is not in the list leaves this at 0. Item 0 is then clicked, and
                   // unless that is what `shown` reads, the last step waits for a text that does
                   // not come.
                   LRESULT index = 0;
                   for (LRESULT i = 0; i < count; ++i) {
                       wchar_t text[64]{};
                       // CB_GETLBTEXT is told no buffer size, so the length is asked first: 63
                       // characters and the terminator would fill the 64. An item that long is
                       // passed over, and its text stays empty.
                       if (::SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < 63)
                           ::SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                       if (name == text) index = i;
                   }
                   COMBOBOXINFO info{};
                   // Must be set before the call, which fails without it. The dropped list is a
                   // window of its own, and the item's rectangle is in that window's client
                   // coordinates until converted below.
                   info.cbSize = sizeof info;
                   ::GetComboBoxInfo(combo, &info);
                   RECT item{};
                   ::SendMessageW(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
                   POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
                   ::ClientToScreen(info.hwndList, &middle);
                   return middle;
               }));
        steps.push_back([presets] { return ::SendMessageW(presets(), CB_GETDROPPEDSTATE, 0, 0) == 0; });
        // The list closes before the choice need have taken effect, so the pop-up's text is
        // awaited as well. For a preset that fails to load this is the name chosen before it.
        steps.push_back([presets, shown = shown.value_or(name)] { return TextOf(presets()) == shown; });
        return steps;
    }

    POINT Flyout() { return PresetFlyout(Combo(DialogWindows::kPresets)); }

    const Orvix::TemporaryFolder fPresets;
};

TEST_F(MergeDialogPresets, APresetChosenSavedAndChosenAgainReachesTheResult) {
    Steps steps = ChoosePreset(L"Vivid");
    steps.push_back([this] { return TextOf(Field(DialogWindows::kDetail)) == L"40"; });
    Append(steps, Enter([this] { return Field(DialogWindows::kDetail); }, L"123"));
    // A value typed over a preset makes the pop-up read "Custom", so the save that follows stores
    // Vivid with one value changed.
    steps.push_back([this] { return TextOf(Combo(DialogWindows::kPresets)) == L"Custom"; });
    Append(steps, ChooseFromMenu([this] { return Flyout(); }, 1));  // Save Preset...
    steps.push_back([this] { return TextOf(Combo(DialogWindows::kPresets)) == L"Mine"; });
    // Goes back to the defaults in between. Otherwise the field would read 123 already, and
    // choosing "Mine" would prove nothing.
    Append(steps, ChoosePreset(L"Default"));
    steps.push_back([this] { return TextOf(Field(DialogWindows::kDetail)) == L"0"; });
    Append(steps, ChoosePreset(L"Mine"));
    steps.push_back([this] { return TextOf(Field(DialogWindows::kDetail)) == L"123"; });
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(Screenshot("merge_dialog_preset"));
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) {
                      const Descriptor& results = session.GetResults();
                      EXPECT_FLOAT_EQ(FloatOf(results, "detail"), 123);
                      EXPECT_FLOAT_EQ(FloatOf(results, "vibrance"), 40) << "from Vivid, saved with it";
                  }),
              0);
    EXPECT_TRUE(fPresets.Has(L"Mine.tonepreset"));

    // Deleting it takes its file; a built-in preset cannot be deleted.
    steps = ChoosePreset(L"Mine");
    Append(steps, ChooseFromMenu([this] { return Flyout(); }, 2));  // Delete Current Preset...
    // With its preset gone the pop-up falls back to "Custom", which shows that the deletion is
    // done before OK is pressed.
    steps.push_back([this] { return TextOf(Combo(DialogWindows::kPresets)) == L"Custom"; });
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps)), 0);
    EXPECT_FALSE(fPresets.Has(L"Mine.tonepreset"));
}

TEST_F(MergeDialogPresets, ADamagedPresetFailsItsOwnLoadAndTheChoiceBeforeStays) {
    fPresets.Write(L"Broken.tonepreset", "not a preset");
    Steps steps = ChoosePreset(L"Vivid");
    steps.push_back([this] { return TextOf(Field(DialogWindows::kDetail)) == L"40"; });
    // The damaged file is offered in the list by its name, and fails when chosen. The step waits
    // until the pop-up reads "Vivid" again.
    Append(steps, ChoosePreset(L"Broken", L"Vivid"));
    steps.push_back([this] { EXPECT_EQ(TextOf(Field(DialogWindows::kDetail)), L"40"); });
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [](WatchedSession& session) { EXPECT_FLOAT_EQ(FloatOf(session.GetResults(), "detail"), 40); }),
              0);
}

/// Answers the system's file dialog of that title with a path.
Steps AnswerFileDialog(std::wstring title, std::wstring path) {
    return {[title] {
                const HWND front = ::GetForegroundWindow();
                wchar_t name[16]{};
                ::GetClassNameW(front, name, 16);
                // Both the class and the title must fit, as an alert has the same class. The path
                // is then typed into the name field, which has the focus when a file dialog opens.
                return std::wstring_view{name} == L"#32770" && TextOf(front) == title;
            },
            Orvix::TypeText(std::move(path)), Orvix::Type(VK_RETURN)};
}

TEST_F(MergeDialogRun, AResponseCurveSavedLoadsAgainAndADamagedOneChangesNothing) {
    const Orvix::TemporaryFolder curves;
    const std::wstring saved = curves.GetPath(L"mine.rcv");
    const std::wstring damaged = curves.Write(L"damaged.rcv", "not a response curve\n");
    const auto flyout = [this] {
        return ResponseFlyout(Combo(DialogWindows::kPresets), fWindows.Button(L"Remove ghosts"));
    };

    FloatMap automatic;
    Steps steps = ChooseFromMenu(flyout, 2);  // Save Response Curve...
    Append(steps, AnswerFileDialog(L"Save Response Curve", saved));
    // The next menu has to wait until the file dialog is gone and the merge dialog is in front
    // again. A click before that would miss the flyout.
    steps.push_back([this] { return ::GetForegroundWindow() == fWindows.dialog; });
    Append(steps, ChooseFromMenu(flyout, 1));  // Load Response Curve...
    Append(steps, AnswerFileDialog(L"Load Response Curve", damaged));
    // The document tells why it refuses the file.
    steps.push_back([this] {
        const HWND front = ::GetForegroundWindow();
        // Takes any other enabled window in front for the alert, whatever its class or title.
        return front && front != fWindows.dialog && ::IsWindowEnabled(front);
    });
    steps.push_back(Orvix::Type(VK_RETURN));
    steps.push_back([this] { return ::GetForegroundWindow() == fWindows.dialog; });
    Append(steps, PressOK());
    // This run saved the curve and then failed to load the damaged one, so its radiance is that of
    // the automatic curve. The second run is compared with it.
    EXPECT_EQ(Run(std::move(steps), [&](WatchedSession& session) { automatic = session.ReadRadiance(); }), 0);
    EXPECT_TRUE(curves.Has(L"mine.rcv"));

    steps = ChooseFromMenu(flyout, 1);
    Append(steps, AnswerFileDialog(L"Load Response Curve", saved));
    steps.push_back([this] { return ::GetForegroundWindow() == fWindows.dialog; });
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [&](WatchedSession& session) {
                      const FloatMap loaded = session.ReadRadiance();
                      ASSERT_EQ(loaded.pixels.size(), automatic.pixels.size());
                      // A hundredth of a stop is a ratio of about 1.007, so the curve read from
                      // the file may differ by less than one percent.
                      EXPECT_LT(LargestRatioInStops(loaded, automatic), 0.01) << "the same curve, from its file";
                  }),
              0);
}

/// The zoom panel's parts, at the bottom left of the preview.
POINT ZoomPanelPart(HWND dialog, int x) {
    const RECT window = RectOf(dialog);
    // The panel's parts lie in one row, so they share a height above the window's bottom edge and
    // differ in x alone.
    return {window.left + x, window.bottom - 168};
}
constexpr int kZoomOutX = 25;
constexpr int kZoomInX = 42;
constexpr int kZoomMenuX = 116;

TEST_F(MergeDialogRun, TheZoomPanelAndItsMenuZoomThePreviewWithinItsLimitsAndTheTitleTellsTheZoom) {
    // Of the zoom menu, as the keyboard reaches them.
    enum { k50Percent = 4, k200Percent = 7, kActualPixels = 8, kFitInView = 9 };
    const auto title = [this](std::wstring expected) {
        // Compares the whole title, so "50.0" waits for exactly "Tonefuse Pro (50.0%)".
        return UserStep{[this, expected] { return TextOf(fWindows.dialog) == L"Tonefuse Pro (" + expected + L"%)"; }};
    };
    const auto zoomMenu = [this] { return ZoomPanelPart(fWindows.dialog, kZoomMenuX); };
    Steps steps{title(L"100.0")};
    Append(steps, ChooseFromMenu(zoomMenu, k50Percent));
    steps.push_back(title(L"50.0"));
    Append(steps, ClickAt([this] { return ZoomPanelPart(fWindows.dialog, kZoomInX); }));
    // Only that the zoom has changed is asked here, not how far one click takes it.
    steps.push_back([this] { return TextOf(fWindows.dialog) != L"Tonefuse Pro (50.0%)"; });
    Append(steps, ChooseFromMenu(zoomMenu, k200Percent));
    steps.push_back(title(L"200.0"));
    // The preview's largest zoom.
    Append(steps, ClickAt([this] { return ZoomPanelPart(fWindows.dialog, kZoomInX); }));
    // The title reads 200 percent before the click too, so looking at once would prove nothing.
    // The wait gives the click time to take effect if it had any.
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(title(L"200.0"));
    steps.push_back(Screenshot("merge_dialog_zoom_200"));
    Append(steps, ClickAt([this] { return ZoomPanelPart(fWindows.dialog, kZoomOutX); }));
    steps.push_back([this] { return TextOf(fWindows.dialog) != L"Tonefuse Pro (200.0%)"; });
    Append(steps, ChooseFromMenu(zoomMenu, kActualPixels));
    steps.push_back(title(L"100.0"));
    // Away from 100 percent first, so that the fit has something to change.
    Append(steps, ChooseFromMenu(zoomMenu, k50Percent));
    Append(steps, ChooseFromMenu(zoomMenu, kFitInView));
    steps.push_back(title(L"100.0")) /* a fit that never enlarges the small sample */;
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps)), 0);
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the steps go with the vector they moved to.
}

TEST_F(MergeDialogRun, ASmallScreenGetsTheLowerLayoutAndEverythingFits) {
    // The lower layout sets the sliders closer together.
    const auto sliderPitch = [this] {
        return RectOf(Field(DialogWindows::kStrength)).top - RectOf(Field(DialogWindows::kRadius)).top;
    };
    LONG usualPitch = 0;
    // Measured in a run of its own, before the work area is cut down, as the layout's usual
    // spacing is what the small screen is compared with.
    Steps usual{[&] { usualPitch = sliderPitch(); }};
    Append(usual, PressOK());
    Run(std::move(usual));

    // The plug-in sees a screen whose work area is 768 pixels high.
    const ReplacedImport smallScreen{fLibrary.GetModule(), "GetMonitorInfoW",
                                     reinterpret_cast<void*>(+[](HMONITOR monitor, MONITORINFO* info) -> BOOL {
                                         if (!::GetMonitorInfoW(monitor, info)) return FALSE;
                                         // Cuts the height to 768 at most and leaves a smaller
                                         // work area as it is: one from 0 to 1040 ends at 768, one
                                         // from 0 to 700 stays. The rest of the answer is the
                                         // system's own.
                                         info->rcWork.bottom =
                                             std::min<LONG>(info->rcWork.bottom, info->rcWork.top + 768);
                                         return TRUE;
                                     })};

    Steps steps{Orvix::AwaitDisplay(), Screenshot("merge_dialog_small_screen")};
    steps.push_back([&] {
        EXPECT_LT(sliderPitch(), usualPitch);
        const RECT window = RectOf(fWindows.dialog);
        EXPECT_LE(window.bottom - window.top, 768);
        for (HWND control : {fWindows.Button(L"OK"), fWindows.Button(L"Cancel"), Field(DialogWindows::kSaturation)}) {
            const RECT rect = RectOf(control);
            EXPECT_LE(rect.bottom, window.bottom) << "inside the window";
        }
    });
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps)), 0);
}

TEST_F(MergeDialogRun, TheWhitePointChosenOnTheHistogramReachesTheResult) {
    fCommand.parameters.Put(Lumetra::kKey_OutputDepth, 32);
    double opening = 0;
    // The value that an untouched dialog gives, from which the drag has to move it.
    Run(PressOK(), [&](WatchedSession& session) { opening = session.GetResults().Get<double>('QhEs'); });

    // The white-point slider runs under the histogram, 123 pixels below the depth pop-up; its thumb starts at the
    // sample's 90-percent bin, 110 pixels right of the pop-up's left edge.
    const auto slider = [this](int x) {
        const RECT depth = RectOf(Combo(DialogWindows::kDepth));
        return POINT{depth.left + x, depth.bottom + 123};
    };
    // Sixty pixels to the right along the slider. The start must lie on the thumb as the sample's
    // own white point places it.
    Steps steps = Drag([slider] { return slider(110); }, [slider] { return slider(170); });
    steps.push_back(Orvix::AwaitDisplay());
    steps.push_back(Screenshot("merge_dialog_white_point"));
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [&](WatchedSession& session) {
                      const Descriptor& results = session.GetResults();
                      EXPECT_EQ(results.Get<std::int32_t>('QhOD'), 32);
                      // Tells that the drag changed the value, by more than rounding would.
                      // Neither the direction nor the exact amount is checked.
                      EXPECT_GT(std::fabs(results.Get<double>('QhEs') - opening), 0.1);
                  }),
              0);
}

TEST_F(MergeDialogRun, AltTurnsCancelIntoResetWhichRestoresTheDefaultsAndKeepsTheDialogOpen) {
    float defaultDetail = 0;
    // Taken from a run with nothing changed, so the test holds whatever the default is.
    Run(PressOK(), [&](WatchedSession& session) { defaultDetail = FloatOf(session.GetResults(), "detail"); });

    Steps steps;
    // Both changes are there for Reset to take back: the depth to 8 bits, which must end at 16
    // again, and Detail to 250.
    Append(steps, Choose([this] { return Combo(DialogWindows::kDepth); }, 2, 3));
    Append(steps, Enter([this] { return Field(DialogWindows::kDetail); }, L"250"));
    // The pointer rests on the button before Alt goes down.
    Append(steps, Steps{ClickOn([this] { return fWindows.Button(L"Cancel"); }).front()});
    steps.push_back(Orvix::KeyDown(VK_MENU));
    steps.push_back([this] { return fWindows.Button(L"Reset") != nullptr; });
    steps.push_back(Screenshot("merge_dialog_alt_reset"));
    // Wine may let go of a key that only the program pressed, which the display server never saw held; the script
    // presses it again at its next step. The click therefore goes in the same turn as the look at the label and the
    // key, so that no tick of the dialog's timer comes between.
    steps.push_back([this] {
        if (!fWindows.Button(L"Reset") || ::GetAsyncKeyState(VK_MENU) >= 0) return false;
        const auto click = Orvix::Clicks(1);
        click.fAction();
        return true;
    });
    // The field shows a whole number without decimals, so the default is written in the same way
    // before the texts are compared.
    const std::wstring shownDefault = std::to_wstring(static_cast<int>(defaultDetail));
    steps.push_back([this, shownDefault] { return TextOf(Field(DialogWindows::kDetail)) == shownDefault; });
    steps.push_back(Orvix::KeyUp(VK_MENU));
    // The button reads "Cancel" again once the release of Alt has reached the dialog. OK is
    // pressed after that, with no modifier held.
    steps.push_back([this] { return fWindows.Button(L"Cancel") != nullptr; });
    Append(steps, PressOK());
    EXPECT_EQ(Run(std::move(steps),
                  [&](WatchedSession& session) {
                      const Descriptor& results = session.GetResults();
                      EXPECT_EQ(results.Get<std::int32_t>('QhOD'), 16);
                      EXPECT_FLOAT_EQ(FloatOf(results, "detail"), defaultDetail);
                  }),
              0);
}

}  // namespace
}  // namespace Project
