/*
 * Checks that an installed alert is offered a reported error before a message box opens. The alert
 * notes what it accepts and the watcher notes the boxes, so the two lists show which way a report
 * went.
 */
#include "core/errors/reporter.h"

#include "core/errors/exception.h"
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvix {
namespace {

/// Shows the errors whose message begins with "Mine", by writing them down.
class OwnAlert final : public IExceptionAlert {
public:
    bool ShowException(const CException& exception) override {
        const std::string message{exception.GetMessage().GetBytes()};
        if (!message.starts_with("Mine")) return false;
        fShown.push_back(message);
        return true;
    }

    std::vector<std::string> fShown;
};

TEST(Reporter, OffersEachAlertToTheApplicationFirst) {
    OwnAlert own;
    CReporter& reporter = *TheReporter();
    reporter.SetExceptionAlert(&own);
    const MessageBoxWatcher watcher;

    reporter.Report(CError{"Mine, shown my way"});
    // The alert would accept both of these messages, yet neither may appear in either list below.
    reporter.Report(CError{"Mine, but silent", ErrorReport::Silent});
    reporter.Report(CError{"Mine, but a beep", ErrorReport::Beep});
    reporter.Report(CError{"Someone else's"});
    // With the alert taken out, the next message goes to a box although it begins with "Mine".
    reporter.SetExceptionAlert(nullptr);
    reporter.Report(CError{"Mine, after it went"});

    EXPECT_EQ(own.fShown, std::vector<std::string>{"Mine, shown my way"});
    EXPECT_EQ(watcher.GetTexts(), (std::vector<std::wstring>{L"Someone else's", L"Mine, after it went"}));
}

}  // namespace
}  // namespace Orvix
