#include "core/errors/system_alert.h"

#include "core/ids/standard_ids.h"
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(SystemAlert, OffersItsButtonsAndAnswersTheOnePressed) {
    using enum SystemAlert::Buttons;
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
        ASSERT_EQ(watcher.GetBoxes().size(), 1u);
        EXPECT_EQ(watcher.GetBoxes()[0].buttons, c.shown);
        EXPECT_EQ(watcher.GetBoxes()[0].defaultButton, c.shownDefault);
    }
}

TEST(SystemAlert, LocalisesEachOfItsTexts) {
    const MessageBoxWatcher watcher;
    ShowSystemAlert({.icon = SystemAlert::Icon::Warning,
                     .message = CStr::CStrFromWide(L"$$$/Test/Alert/Message=Größe"),
                     .explanation = "$$$/Test/Alert/Explanation=Too large.",
                     .title = "$$$/Test/Alert/Title=Tonefuse"});
    ASSERT_EQ(watcher.GetTexts(), std::vector<std::wstring>{L"Größe\n\nToo large."});
    EXPECT_EQ(watcher.GetBoxes()[0].title, L"Tonefuse");
    EXPECT_EQ(watcher.GetBoxes()[0].icon, ::LoadIconW(nullptr, IDI_WARNING));
}

}  // namespace
}  // namespace Orvix
