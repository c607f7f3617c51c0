/*
 * Drives text fields with keys, clicks and direct calls, and checks the resulting text, the frame
 * width and the reports in the log. Text fields report a name and a change kind without numbers.
 * The fixture's constructor consumes the opening report, and each later read empties the log, so
 * the checks build on one another in order.
 */
#include "controls/fields/edit_string.h"
#include "tests/controls/fields/field_fixture.h"

namespace Orvix {
namespace {

// The ids are the shared fixture's and do not describe the fields here: "number" is a read-only
// text field, and "decimal" is the growing one, which sits in a pane 300 wide so that its parent
// can limit it.
constexpr const char* kLayout = R"(
    CDialog(placement: place_column, margin: 10, spacing: 8, window_features: kWin_CanMove + kWin_CanTarget) {
        CEditString(view_id: 'test/field/text', text_characters: 8, max_characters: 3);
        CEditString(view_id: 'test/field/wide', text_characters: 8, text_lines: 3, text_multi_line: true);
        CEditString(view_id: 'test/field/number', text_characters: 8, text_read_only: true);
        CPane(width: 300, height: 40) {
            CEditString(view_id: 'test/field/decimal', width: 20, text_auto_grow: true, text_framed: false);
        }
    })";

class TextFieldTest : public FieldTest {
protected:
    TextFieldTest() {
        Open(kLayout);
        EXPECT_EQ(fLog.Take(), "text 1");
    }

    EventLog& fLog = fDialog.fLog;
    CEditString& Text() { return fDialog.Get<CEditString>(kTextField); }
    CEditString& MultiLine() { return fDialog.Get<CEditString>(kWideField); }
};

// Return ends editing first and sends the command after that, as "text 5 text command" shows. The
// first command is left unclaimed and goes on to press the button; the second is taken by the
// dialog, so the count stays at 1. Return reports kind 5 the second time too, although the text
// has not changed.
TEST_F(TextFieldTest, ReturnEndsEditingAndReachesTheDefaultButtonOnlyWhenNobodyTakesTheCommand) {
    Perform({TypeText(L"ab")});
    EXPECT_EQ(fLog.Take(), "text 4 text 4");
    TypeKey(VK_RETURN);
    EXPECT_EQ(fLog.Take(), "text 5");
    EXPECT_EQ(fButton->fPresses, 1);

    fDialog.fTakesCommands = true;
    TypeKey(VK_RETURN);
    EXPECT_EQ(fLog.Take(), "text 5 text command");
    EXPECT_EQ(fButton->fPresses, 1);
    EXPECT_EQ(Text().GetText(), CStr{"ab"});
}

// With max_characters at 3 the d is refused. Selecting from 1 to 2 covers just the b, so x takes
// its place and the length stays 3.
TEST_F(TextFieldTest, AFullFieldTakesACharacterOnlyInPlaceOfASelection) {
    Perform({TypeText(L"abcd")});
    EXPECT_EQ(Text().GetText(), CStr{"abc"});
    Text().SetSelection(1, 2);
    Perform({TypeText(L"x")});
    EXPECT_EQ(Text().GetText(), CStr{"axc"});
}

// In the multi-line field Return is text: it adds a line break of two characters but gives one
// report, hence three entries for a, Return and b. Escape leaves both the text and the log as they
// were, so the last check finds only the move back.
TEST_F(TextFieldTest, TabAndEscapeGoToTheWindowAndAMultiLineFieldKeepsReturn) {
    TypeKey(VK_TAB);
    EXPECT_EQ(fLog.Take(), "text 5 wide 1");
    Perform({TypeText(L"a")});
    TypeKey(VK_RETURN);
    Perform({TypeText(L"b")});
    EXPECT_EQ(MultiLine().GetText(), CStr{"a\r\nb"});
    EXPECT_EQ(MultiLine().GetLineCount(), 2);
    EXPECT_EQ(fButton->fPresses, 0);
    EXPECT_EQ(fLog.Take(), "wide 4 wide 4 wide 4");

    TypeKey(VK_ESCAPE);
    EXPECT_EQ(MultiLine().GetText(), CStr{"a\r\nb"}) << "Escape is the window's";
    TypeKey(VK_TAB, kModifier_Shift);
    EXPECT_EQ(fLog.Take(), "wide 5 text 1");
}

// The copy goes through the clipboard to the multi-line field first, which proves that there is
// something to paste before the read-only field is expected to refuse it.
TEST_F(TextFieldTest, EditShortcutsWorkAndAReadOnlyFieldPastesNothing) {
    Perform({TypeText(L"abc")});
    TypeKey('A', kModifier_Ctrl);
    TypeKey('C', kModifier_Ctrl);
    TypeKey(VK_TAB);
    TypeKey('V', kModifier_Ctrl);
    EXPECT_EQ(MultiLine().GetText(), CStr{"abc"});

    CEditString& readOnly = fDialog.Get<CEditString>(kNumberField);
    Click(readOnly);
    TypeKey('V', kModifier_Ctrl);
    Perform({TypeText(L"z")});
    EXPECT_EQ(readOnly.GetText(), CStr{});
}

TEST_F(TextFieldTest, SettingTheTextFromCodeReportsNothing) {
    Text().SetText("$$$/Test/Field=Yes", LocalizeText::Yes);
    Text().SetText("Yes", LocalizeText::No);
    Settle();
    EXPECT_EQ(Text().GetText(), CStr{"Yes"});
    EXPECT_EQ(fLog.Take(), "");
}

// Each width is the text's need held between two limits, plus 2 for padding. Sixty wide letters
// ask for more than the maximum, so the frame stops there.
TEST_F(TextFieldTest, AGrowingFieldFollowsItsTextWithinItsLimitsAndItsParent) {
    CEditString& growing = fDialog.Get<CEditString>(kDecimalField);
    const IntRect start = growing.GetFrame();
    EXPECT_EQ(start.GetWidth(), CEditString::kDefaultMinGrowWidth + 2) << "an empty text takes the minimum and padding";

    growing.SetText("Some text", LocalizeText::No);
    const std::int32_t grown = growing.GetFrame().GetWidth();
    EXPECT_GT(grown, start.GetWidth());
    EXPECT_EQ(growing.GetFrame().left, start.left) << "anchored at the left";

    growing.SetText(CStr::CStrFromChar(U'W', 60), LocalizeText::No);
    EXPECT_EQ(growing.GetFrame().GetWidth(), CEditString::kDefaultMaxGrowWidth + 2);

    // After this call the frame touches both edges of its parent, so it is the pane that sets the
    // width and the left edge, no longer the anchor checked above.
    growing.SetGrowParameters(2, 3, 500, 1, 1);
    const IntRect parent = growing.GetParentView()->GetBounds();
    EXPECT_EQ(growing.GetFrame().left, parent.left) << "pushed back inside the parent";
    EXPECT_EQ(growing.GetFrame().right, parent.right);
}

}  // namespace
}  // namespace Orvix
