/*
 * Sends typed text, keys, clicks, a paste and direct calls to number fields, then compares their
 * reports with exact strings. Each entry reads as field, change kind, new value, previous value
 * and value at the start. Reading the log also empties it, so an expected string covers just what
 * happened since the last read, and the order of the steps in a test matters. The expected strings
 * depend on the ranges and increments in the layout text.
 */
#include "controls/fields/edit_number.h"
#include "tests/controls/fields/field_fixture.h"
#include "tests/support/message_box_watcher.h"

#include <cstring>

namespace Orvix {
namespace {

// The last field has no id.
constexpr const char* kLayout = R"(
    CDialog(placement: place_column, margin: 10, spacing: 8, window_features: kWin_CanMove + kWin_CanTarget) {
        CEditNumber(view_id: 'test/field/number', text_digits: 6, number_minimum: 0, number_maximum: 100,
                    number_value: 5);
        CEditNumber(view_id: 'test/field/decimal', text_digits: 6, decimal_number: true, decimal_fixed: true,
                    number_minimum: -1, number_maximum: 1, increment: '0.5', major_increment: 2);
        CEditNumber(view_id: 'test/field/wide', text_digits: 10);
        CEditNumber(text_digits: 6, number_maximum: 9);
    })";

// The block is movable global memory, as the clipboard requires. Once SetClipboardData has taken
// it the system owns it, which is why it is not freed here. ASSERT_TRUE leaves only this helper on
// failure, and it needs a function that returns void.
void PutTextOnClipboard(const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // CF_UNICODETEXT ends at a null character, so the terminator is copied too: "nan" takes (3 +
    // 1) * 2 = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
}

class NumberFieldTest : public FieldTest {
protected:
    // Takes the opening report out of the log, so each test starts with an empty one and with the
    // first field as the target.
    NumberFieldTest() {
        Open(kLayout);
        EXPECT_EQ(fLog.Take(), "number 1") << "the first field takes the target when the window shows";
    }

    CStr TextOf(CObjID id) { return fDialog.Get<CEditNumber>(id).GetText(); }

    EventLog& fLog = fDialog.fLog;
    CEditNumber& Number() { return fDialog.Get<CEditNumber>(kNumberField); }
    CEditNumber& Decimal() { return fDialog.Get<CEditNumber>(kDecimalField); }
};

// The first typed 4 replaces the 5 that was there, and the 2 makes it 42. While typing, previous
// and start stay 5 because nothing is stored yet; Return stores 42, so all three numbers then
// agree.
TEST_F(NumberFieldTest, TypingReportsTheTypedNumberAndReturnCommitsItOnce) {
    EXPECT_EQ(TextOf(kNumberField), CStr{"5"});
    Perform({TypeText(L"4x-2")});
    EXPECT_EQ(fLog.Take(), "number 4:4,5,5 number 4:42,5,5")
        << "a letter, and a minus above a minimum of 0, are refused";
    EXPECT_EQ(TextOf(kNumberField), CStr{"42"});

    TypeKey(VK_RETURN);
    EXPECT_EQ(fLog.Take(), "number 5:42,42,42");
    EXPECT_EQ(fButton->fPresses, 1) << "nobody took the field's command, so Return presses the default button once";
    EXPECT_EQ(Number().GetValue(), 42);
}

// Typing is not held to the maximum: 1, 15 and 150 are each reported as typed. The range is tested
// on Return, which puts in the closest bound, 100, and commits that. This Return is used up by the
// correction, so the default button is not pressed.
TEST_F(NumberFieldTest, AnEntryOutOfRangeIsCorrectedAndAnnouncedAndPressesNothing) {
    const MessageBoxWatcher watcher;
    Perform({TypeText(L"150")});
    TypeKey(VK_RETURN);

    ASSERT_EQ(watcher.GetBoxes().size(), 1u);
    const ShownMessageBox& box = watcher.GetBoxes()[0];
    EXPECT_EQ(box.text, L"A value between 0 and 100 is\rrequired. Closest value inserted.");
    EXPECT_EQ(box.title, L"Out of Range");
    EXPECT_EQ(box.icon, ::LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    EXPECT_EQ(box.owner, fDialog.GetWindowHandle());

    // The alert deactivates the window, which ends the editing phase quietly; it begins again after the alert.
    EXPECT_EQ(fLog.Take(), "number 4:1,5,5 number 4:15,5,5 number 4:150,5,5 number 1 number 5:100,100,100");
    EXPECT_EQ(TextOf(kNumberField), CStr{"100"});
    EXPECT_EQ(fButton->fPresses, 0);
    EXPECT_TRUE(Number().IsTarget());
}

// The first Tab corrects the text to 100 but neither commits nor moves on, so the user sees the
// new value before leaving. The second Tab finds a value in range, commits it and passes the
// target to the next field.
TEST_F(NumberFieldTest, TabAwayFromAnEntryOutOfRangeAlertsAndKeepsTheTarget) {
    const MessageBoxWatcher watcher;
    Perform({TypeText(L"150")});
    TypeKey(VK_TAB);
    EXPECT_EQ(watcher.GetBoxes().size(), 1u);
    EXPECT_EQ(fLog.Take(), "number 4:1,5,5 number 4:15,5,5 number 4:150,5,5 number 1") << "no Committed yet";
    EXPECT_EQ(TextOf(kNumberField), CStr{"100"});
    EXPECT_TRUE(Number().IsTarget());

    TypeKey(VK_TAB);
    EXPECT_EQ(watcher.GetBoxes().size(), 1u) << "the corrected entry lets go";
    EXPECT_EQ(fLog.Take(), "number 5:100,100,100 decimal 1");
    EXPECT_TRUE(Decimal().IsTarget());
    EXPECT_EQ(TextOf(kDecimalField), CStr{"0.00"}) << "tabbing in reprints the value in the field's format";
}

// The wide field sets no bounds of its own. The lowest entry has eleven characters although
// text_digits is 10, so that setting does not cut the text. Ctrl+A selects the first entry so that
// the second replaces it. The log is searched and not compared whole, because every typed
// character adds an entry as well.
TEST_F(NumberFieldTest, TheDefaultRangeTakesLargeEntriesWithoutAnAlert) {
    const MessageBoxWatcher watcher;
    Click(*fDialog.FindChild(kWideField));
    fLog.Take();
    Perform({TypeText(L"-2147483648")});
    TypeKey(VK_RETURN);
    TypeKey('A', kModifier_Ctrl);
    Perform({TypeText(L"21474836")});
    TypeKey(VK_RETURN);
    EXPECT_TRUE(watcher.GetBoxes().empty());
    const std::string log = fLog.Take();
    EXPECT_NE(log.find("wide 5:-2147483648,-2147483648,-2147483648"), std::string::npos) << log;
    EXPECT_NE(log.find("wide 5:21474836,21474836,21474836"), std::string::npos) << log;
}

// From 5, Up adds 1 and Shift+Up adds 10, which gives 6 and then 16. The typed 50 is dropped by
// Down, which goes from the stored 16 to 15.
TEST_F(NumberFieldTest, ArrowsStepTheStoredValueAndShiftTakesTheMajorIncrement) {
    TypeKey(VK_UP);
    TypeKey(VK_UP, kModifier_Shift);
    EXPECT_EQ(fLog.Take(), "number 3:6,5,5 number 3:16,6,6");
    EXPECT_EQ(TextOf(kNumberField), CStr{"16"});

    TypeKey('A', kModifier_Ctrl);
    Perform({TypeText(L"50")});
    TypeKey(VK_DOWN);
    EXPECT_EQ(fLog.Take(), "number 4:5,16,16 number 4:50,16,16 number 3:15,16,16")
        << "the arrows step from the stored value, not from what is typed";
    EXPECT_EQ(TextOf(kNumberField), CStr{"15"});

    Number().SetValue(100);
    TypeKey(VK_UP);
    EXPECT_EQ(fLog.Take(), "") << "at the maximum nothing changes, so nothing is reported";

    TypeKey(VK_TAB);
    fLog.Take();
    // The decimal field's major increment is 2, so the step from 0 would reach -2 and stops at the
    // minimum of -1.
    TypeKey(VK_DOWN, kModifier_Shift);
    EXPECT_EQ(fLog.Take(), "decimal 3:-1,0,0");
    EXPECT_EQ(TextOf(kDecimalField), CStr{"-1.00"});
}

TEST_F(NumberFieldTest, AFieldWithoutIdReportsOnlyItsSteps) {
    // Without an id it can only be found by position. Index 3 is the fourth field of the layout,
    // and the fixture adds its button after the layout's children, so the index holds.
    CEditNumber& anonymous = dynamic_cast<CEditNumber&>(fDialog.GetChild(3));
    Click(anonymous);
    Perform({TypeText(L"3")});
    TypeKey(VK_UP);
    TypeKey(VK_RETURN);
    EXPECT_EQ(fLog.Take(), "number 5:5,5,5 none 3:1,0,0") << "the arrow steps from the stored 0, not the typed 3";
}

// A paste gets past the filter that refuses typed letters, so the text "nan" does appear. It is
// read as 0, which lies within 0 to 100, so Return commits it without an alert and rewrites the
// text.
TEST_F(NumberFieldTest, APastedNaNIsNoNumber) {
    PutTextOnClipboard(L"nan");
    TypeKey('V', kModifier_Ctrl);
    EXPECT_EQ(TextOf(kNumberField), CStr{"nan"});
    TypeKey(VK_RETURN);
    EXPECT_EQ(fLog.Take(), "number 4:0,5,5 number 5:0,0,0");
    EXPECT_EQ(TextOf(kNumberField), CStr{"0"});
}

// The new range pulls the stored 70 down to 50 without a report. For the other field, 0.125 with
// one decimal and a plus prints "+0.1", and that text comes back once blank is switched off again.
TEST_F(NumberFieldTest, SettingFromCodeSendsNothing) {
    Number().SetValue(70);
    Number().SetRange(0, 50);
    Decimal().SetValueAndRange(0.125, -1, 1);
    Decimal().SetDecimalDigits(1);
    Decimal().SetShowPlus(true);
    Decimal().SetBlank(true);
    Decimal().SetBlank(false);
    Settle();

    EXPECT_EQ(fLog.Take(), "");
    EXPECT_EQ(TextOf(kNumberField), CStr{"50"});
    EXPECT_EQ(TextOf(kDecimalField), CStr{"+0.1"});
}

// Tab passes over the blank field from the first to the wide one. A click ends the wide field's
// editing, gives the blank field the target and turns it into 0, with a kind 2 report for that
// change.
TEST_F(NumberFieldTest, ABlankFieldIsSkippedByTabAndBecomesANumberWhenClicked) {
    Decimal().SetBlank(true);
    EXPECT_EQ(TextOf(kDecimalField), CStr{});
    TypeKey(VK_TAB);
    EXPECT_EQ(fLog.Take(), "number 5:5,5,5 wide 1");

    Click(Decimal());
    EXPECT_EQ(fLog.Take(), "wide 5:0,0,0 decimal 1 decimal 2:0,0,0");
    EXPECT_FALSE(Decimal().IsBlank());
    EXPECT_EQ(TextOf(kDecimalField), CStr{"0.00"});
}

// One step up adds 0.5; one step down with Shift takes away 2, so 0.5 becomes -1.5 and is held at
// -1. The start value stays 0 through the gesture, and previous goes back to that 0 in the two
// closing reports, so they describe the gesture as a whole.
TEST_F(NumberFieldTest, ScrubbingReportsTheGestureAndStepsByTheIncrements) {
    ASSERT_TRUE(Decimal().CanScrub());
    const CEventInfo plain{{}, {}, 1.0};
    const CEventInfo shifted{{}, kModifier_Shift, 2.0};
    Decimal().Scrub(plain, ChangeKind::GestureBegan, 0);
    EXPECT_EQ(fLog.Take(), "number 5:5,5,5 decimal 1 decimal 6:0,0,0") << "scrubbing takes the target";

    Decimal().Scrub(plain, ChangeKind::GestureChanged, 1);
    Decimal().Scrub(shifted, ChangeKind::GestureChanged, -1);
    Decimal().Scrub(plain, ChangeKind::GestureEnded, 0);
    EXPECT_EQ(fLog.Take(), "decimal 7:0.5,0,0 decimal 7:-1,0.5,0 decimal 8:-1,0,0 decimal 2:-1,0,0");
    EXPECT_EQ(TextOf(kDecimalField), CStr{"-1.00"});

    Decimal().Disable();
    EXPECT_FALSE(Decimal().CanScrub());
}

}  // namespace
}  // namespace Orvix
