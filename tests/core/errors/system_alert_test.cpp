/*
 * Exercises the system alert against real message boxes, which a watcher answers and records. The
 * tests cover the mapping between button sets, default button and answer, the localised texts, the
 * choice of owner window, and the modal phase around the box. Two helpers act on the surroundings
 * by existing: one installs itself as the interface hooks, the other is a process that can name a
 * window. Both must therefore be alive before the alert is shown.
 */
#include "core/errors/system_alert.h"

#include "core/errors/exception.h"
#include "core/ids/standard_ids.h"
#include "core/process/interface_hooks.h"
#include "core/process/process.h"
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// Is the installed set of interface hooks for as long as it lives, and counts the modal phases
// that are open.
struct ModalCounter : IInterfaceHooks {
    ModalCounter() { SetInterfaceHooks(this); }
    ~ModalCounter() override { SetInterfaceHooks(nullptr); }

    void BeginModal() override {
        // Throws before counting, so a refused phase must not be ended: an unmatched EndModal
        // would leave the count at -1.
        if (fRefuses) throw CError{};
        ++fCount;
    }
    void EndModal() override { --fCount; }
    bool IsModal() const override { return fCount > 0; }

    IMouseWindow* FindWindowAt(RealPoint) override { return nullptr; }
    void ClearMouseView() override {}
    void SetArrowCursor() override {}
    bool FilterPopupClick(HWND, IntPoint) override { return true; }
    bool LeaveFloatingWindow(CMessenger&) override { return false; }
    bool OfferKeyToThreadWindows(const CKeyboardMessage&) override { return false; }
    void EnableTips(bool) override {}
    void RelayToTip(const MSG&) override {}
    void SetStatusText(const CStr&, CView&) override {}
    void SetAppActive(bool) override {}

    int fCount = 0;
    bool fRefuses = false;
};

using OwnedWindow = UniqueHandle<HWND, ::DestroyWindow>;

// The system's own Static class spares the test a registration. Without WS_VISIBLE the window
// stays off the screen.
OwnedWindow MakeWindow() {
    return OwnedWindow{::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
}

// Answers the query for a window with its own, which the alert falls back to when no owner is
// given.
struct ProcessWithWindow : CProcess {
    HWND PassUpQuery() const override { return fWindow.get(); }

    OwnedWindow fWindow = MakeWindow();
};

TEST(SystemAlert, OffersItsButtonsAndAnswersTheOnePressed) {
    using enum SystemAlert::Buttons;
    // A row gives the buttons and the default asked for, then what the box must show, then the
    // button pressed and the answer. With YesNo, asking for kAlert_Other makes IDNO the default,
    // and pressing IDYES answers kAlert_Ok. Asking YesNo for kAlert_Cancel, which it has no button
    // for, leaves the default at IDYES.
    const struct {
        SystemAlert::Buttons buttons;
        CObjID askedDefault;
        std::vector<int> shown;
        int shownDefault;
        int pressed;
        CObjID answer;
    } cases[] = {
        {Ok, kAlert_Cancel, {IDOK}, IDOK, IDOK, kAlert_Ok},
        {OkCancel, kAlert_Cancel, {IDOK, IDCANCEL}, IDCANCEL, IDCANCEL, kAlert_Cancel},
        {YesNo, kAlert_Other, {IDYES, IDNO}, IDNO, IDYES, kAlert_Ok},
        {YesNo, kAlert_Cancel, {IDYES, IDNO}, IDYES, IDNO, kAlert_Other},
        {YesNoCancel, kAlert_Cancel, {IDCANCEL, IDYES, IDNO}, IDCANCEL, IDNO, kAlert_Other},
        {RetryCancel, CObjID{}, {IDCANCEL, IDRETRY}, IDRETRY, IDRETRY, kAlert_Ok},
        {AbortRetryIgnore, kAlert_Ok, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY, IDIGNORE, kAlert_Other},
        {AbortRetryIgnore, kAlert_Other, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE, IDABORT, kAlert_Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const MessageBoxWatcher watcher{c.pressed};
        EXPECT_EQ(ShowSystemAlert({.buttons = c.buttons, .defaultButton = c.askedDefault}), c.answer);
        // Fatal, because the lines below index the first box.
        ASSERT_EQ(watcher.GetBoxes().size(), 1u);
        EXPECT_EQ(watcher.GetBoxes()[0].buttons, c.shown);
        EXPECT_EQ(watcher.GetBoxes()[0].defaultButton, c.shownDefault);
    }
}

TEST(SystemAlert, LocalisesEachOfItsTexts) {
    const MessageBoxWatcher watcher;
    // A text of the form "$$$/key=text" must show only what follows the equals sign. Message and
    // explanation share one box text, with a blank line between them.
    ShowSystemAlert({.icon = SystemAlert::Icon::Warning,
                     .message = CStr::CStrFromWide(L"$$$/Test/Alert/Message=Größe"),
                     .explanation = "$$$/Test/Alert/Explanation=Too large.",
                     .title = "$$$/Test/Alert/Title=Tonefuse"});
    ASSERT_EQ(watcher.GetTexts(), std::vector<std::wstring>{L"Größe\n\nToo large."});
    EXPECT_EQ(watcher.GetBoxes()[0].title, L"Tonefuse");
    EXPECT_EQ(watcher.GetBoxes()[0].icon, ::LoadIconW(nullptr, IDI_WARNING));
}

TEST(SystemAlert, IsOwnedByTheGivenWindowOrElseThroughTheProcess) {
    const ProcessWithWindow process;
    const OwnedWindow given = MakeWindow();
    const MessageBoxWatcher watcher;
    // An owner passed in wins over the window the process offers; the second call, which passes
    // none, gets the latter.
    ShowSystemAlert({.owner = given.get()});
    ShowSystemAlert({});
    ASSERT_EQ(watcher.GetBoxes().size(), 2u);
    EXPECT_EQ(watcher.GetBoxes()[0].owner, given.get());
    EXPECT_EQ(watcher.GetBoxes()[1].owner, process.fWindow.get());
}

TEST(SystemAlert, IsOneModalPhaseAndAFailureIsACancel) {
    ModalCounter desktop;
    MessageBoxWatcher watcher;
    // Runs while the box is up, so it sees the count in the middle of the phase; the check after
    // the call sees it closed again.
    watcher.WhileOpen([&](HWND) { EXPECT_EQ(desktop.fCount, 1); });
    EXPECT_EQ(ShowSystemAlert({}), kAlert_Ok);
    EXPECT_EQ(desktop.fCount, 0);

    desktop.fRefuses = true;
    EXPECT_EQ(ShowSystemAlert({}), kAlert_Cancel);
    EXPECT_EQ(desktop.fCount, 0);
    // Still the one box from the first call: when the modal phase is refused, no box opens and the
    // answer is a cancel.
    EXPECT_EQ(watcher.GetBoxes().size(), 1u);
}

}  // namespace
}  // namespace Orvix
