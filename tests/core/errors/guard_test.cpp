/*
 * Checks that RunGuarded lets no exception out: it shows what can be told in a message box and
 * returns the fallback it was given. A table pairs each kind of thrown object with the texts
 * expected on screen, which a MessageBoxWatcher collects.
 */
#include "core/errors/guard.h"

#include "core/errors/exception.h"
#include "core/errors/host_error.h"
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Orvix {
namespace {

CError MakeError(const char* message, const char* explanation) {
    CError error{message};
    error.SetExplanation(explanation);
    return error;
}

class CUnreportable : public CException {
    // Throws while the report is being put together, so the guard must cope with a second failure:
    // no box, but still the fallback. Being private here does not matter, since the call goes
    // through the base class.
    CStr GetMessage() const override { throw std::bad_alloc{}; }
};

TEST(Guard, ShowsWhatWasThrownAndAnswersTheFallback) {
    const std::wstring general = L"The operation could not be completed.";
    const struct {
        const char* why;
        int (*action)();
        std::vector<std::wstring> shown;
    } cases[] = {
        {"both texts",
         []() -> int { throw MakeError("$$$/Test/Guard/Save=Not saved.", "Disk full"); },
         {L"Not saved.\n\nDisk full"}},
        {"explanation alone", []() -> int { throw MakeError("", "Disk full"); }, {L"Disk full"}},
        {"no text", []() -> int { throw CError{}; }, {general}},
        {"host error",
         []() -> int { throw CLumetraError{Lumetra::kResult_OutOfMemory}; },
         {general + L"\n\nThere is not enough memory."}},
        {"standard exception", []() -> int { throw std::runtime_error{"for programmers"}; }, {general}},
        {"no exception class", []() -> int { throw "text"; }, {general}},
        {"silent",
         []() -> int {
             throw CError{"Hush", ErrorReport::Silent};
         },
         {}},
        {"beep only",
         []() -> int {
             throw CError{"Beep", ErrorReport::Beep};
         },
         {}},
        {"reporting fails too", []() -> int { throw CUnreportable{}; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new watcher for each case, in place before the action runs, so the texts belong to
        // that case alone. Where no box is expected, the loop over the boxes has nothing to check.
        const MessageBoxWatcher watcher;
        EXPECT_EQ(RunGuarded(7, c.action), 7);
        EXPECT_EQ(watcher.GetTexts(), c.shown);
        for (const ShownMessageBox& box : watcher.GetBoxes()) {
            EXPECT_EQ(box.title, L"Error");
            EXPECT_EQ(box.icon, ::LoadIconW(nullptr, IDI_ERROR));
            EXPECT_EQ(box.buttons.size(), 1u);
        }
    }
}

TEST(Guard, TellsWhetherTheActionRanToItsEnd) {
    // An action that ends normally gives its own result, 3, not the fallback. Without a fallback,
    // the answer is a bool: true if the action ended, false if it threw, even silently.
    EXPECT_EQ(RunGuarded(7, [] { return 3; }), 3);
    EXPECT_TRUE(RunGuarded([] {}));
    EXPECT_FALSE(RunGuarded([] { throw CError{"Hush", ErrorReport::Silent}; }));
}

}  // namespace
}  // namespace Orvix
