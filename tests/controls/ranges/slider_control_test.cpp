#include "controls/ranges/scrollbar_control.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/event_log.h"
#include "windows/views/pane.h"

#include <cmath>
#include <vector>

namespace Orvix {
namespace {

/// The least pane that holds a scroll-bar value: it counts how often its display would be refreshed.
class CountingBar final : public CPane, public CScrollbarControl {
public:
    CountingBar(CView& parent, CObjID id)
        : CPane(parent, {0, 0, 10, 10}, {}, {}, id), CScrollbarControl(5, 0, 10, 2, 1, 10) {}

    void SetValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) override {
        if (StoreValueRangeAndPage(value, minimum, maximum, pageSize)) ++fRefreshes;
    }

    int fRefreshes = 0;
};

/// Keeps every number value message that reaches it.
class Listener final : public CWindow {
public:
    Listener() : CWindow(CurrentProcess(), kWin_Document, kWin_CanMove, {kWinState_Normal, {100, 100, 200, 200}}, {}) {}

    bool DoValue(const CValueMessage& message) override {
        if (const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message))
            fMessages.push_back({message.GetId(), message.GetChangeKind(), number->GetChange()});
        return true;
    }

    struct Received {
        CObjID id;
        ChangeKind kind;
        ValueChange<CNumber> change;
    };
    std::vector<Received> fMessages;
};

class SliderControlTest : public ControlTest {
protected:
    Listener fWindow;
    CountingBar& fBar = fWindow.Add<CountingBar>(CObjID{77});
};

TEST_F(SliderControlTest, KeepsTheRangeConsistent) {
    const struct {
        const char* why;
        CNumber value, minimum, maximum;
        CNumber expectedValue, expectedMinimum, expectedMaximum;
    } cases[] = {
        {"inside", 3, 0, 10, 3, 0, 10},
        {"below", -4, 0, 10, 0, 0, 10},
        {"above", 12, 0, 10, 10, 0, 10},
        {"minimum above maximum", 7, 20, 10, 20, 20, 20},
        {"no number", std::nan(""), -1, 1, -1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fBar.SetValueAndRange(c.value, c.minimum, c.maximum);
        EXPECT_EQ(fBar.GetValue(), c.expectedValue);
        EXPECT_EQ(fBar.GetMinimum(), c.expectedMinimum);
        EXPECT_EQ(fBar.GetMaximum(), c.expectedMaximum);
    }
    EXPECT_TRUE(fWindow.fMessages.empty()) << "setting a value from code reports nothing";
}

TEST_F(SliderControlTest, ChangeValueReportsTheStoredValueOnceUnlessForced) {
    fBar.ChangeValue(5);
    EXPECT_TRUE(fWindow.fMessages.empty()) << "the value was already 5";

    fBar.ChangeValue(40);
    fBar.ChangeValue(10, true);
    ASSERT_EQ(fWindow.fMessages.size(), 2u);
    const auto& clamped = fWindow.fMessages[0];
    EXPECT_EQ(clamped.id, CObjID{77});
    EXPECT_EQ(clamped.kind, ChangeKind::Changed);
    EXPECT_EQ(clamped.change.fValue, 10);
    EXPECT_EQ(clamped.change.fPrevious, 5);
    EXPECT_EQ(clamped.change.fStart, 5);
    const auto& forced = fWindow.fMessages[1];
    EXPECT_EQ(forced.change.fValue, 10);
    EXPECT_EQ(forced.change.fPrevious, 10);
}

TEST_F(SliderControlTest, StepsChangeNoDisplay) {
    const int before = fBar.fRefreshes;
    fBar.SetButtonIncrement(3);
    fBar.SetPageIncrement(7);
    EXPECT_EQ(fBar.fRefreshes, before);
    EXPECT_EQ(fBar.GetButtonIncrement(), 3);
    EXPECT_EQ(fBar.GetPageIncrement(), 7);

    fBar.SetPageSize(4);
    EXPECT_EQ(fBar.fRefreshes, before + 1);
    fBar.SetPageSize(4);
    EXPECT_EQ(fBar.fRefreshes, before + 1) << "nothing changed";
}

}  // namespace
}  // namespace Orvix
