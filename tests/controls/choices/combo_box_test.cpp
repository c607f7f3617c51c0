/*
 * Simulated clicks and keys drive three combo boxes in a real dialog, and each test compares the
 * words the dialog's log has gathered with the expected ones. The fixture loads the layout while
 * its members are initialised, then fills the boxes, activates the dialog and empties the log.
 * Tests read the log with Take(), which also clears it, so each expectation covers what happened
 * since the previous Take().
 */
#include "controls/choices/combo_box.h"
#include "tests/controls/choices/choice_fixture.h"

namespace Orvix {
namespace {

constinit const CNamedId kEditable{IdKind::Object, "test/combo/editable"};
constinit const CNamedId kList{IdKind::Object, "test/combo/list"};
constinit const CNamedId kNext{IdKind::Object, "test/combo/next"};

// The first box is a plain list and the second allows five characters of text. The third asks for
// two extra option bits, 1024 and 2048, which the first test expects not to find in its options.
constexpr const char* kLayout = R"(
    CDialog(placement: place_column, margin: 10, spacing: 10) {
        CComboBox(view_id: 'test/combo/list', width: 140, combo_custom_items: true);
        CComboBox(view_id: 'test/combo/editable', width: 140, combo_editable: true, max_characters: 5);
        CComboBox(view_id: 'test/combo/next', width: 140, combo_options: kCombo_Editable + 1024 + 2048);
    })";

/// One, Two, a separator, Four (disabled), Five.
void Fill(CComboBox& box) {
    // Values count from 1 and the separator takes a number too, so Five is 5, and 0 means that
    // nothing is chosen. EntryOnScreen() counts from 0 instead.
    box.AddItem("One");
    box.AddItem("Two");
    box.AppendSeparator();
    box.AddItem("Four").Enable(false, Repaint::Later);
    box.AddItem("Five");
}

class ComboBox : public ControlTest {
protected:
    ComboBox() {
        for (CComboBox* box : {&fEditable, &fList, &fNext})
            Fill(*box);
        ActivateAndWait(fDialog);
        // Drops what filling and activating have logged, so that a test starts from an empty log.
        fDialog.Take();
    }

    static ChoiceDialog& Load(ChoiceDialog& dialog) {
        dialog.LoadLayoutText(kLayout);
        return dialog;
    }
    static CComboBox& Find(const ChoiceDialog& dialog, CObjID id) {
        // The id must exist in the layout, since the result is dereferenced unchecked. A child of
        // another type makes the cast throw std::bad_cast.
        return dynamic_cast<CComboBox&>(*dialog.FindChild(id));
    }

    /// Clicks into the edit field, which opens the editing phase.
    void ClickIntoText(CComboBox& box) {
        // Ten pixels from the left edge lies in the text, away from the drop-down arrow at the
        // right end.
        Perform({MoveTo(PointIn(box, {10, box.GetBoundsHeight() / 2})), Press(), Release()});
        WaitUntil([&] { return box.IsEditing(); });
    }

    void Type(const wchar_t* text) { Perform({TypeText(text)}); }

    ChoiceDialog fDialog;
    // Members are initialised in the order of their declaration. The layout is loaded here, so
    // this member has to stay after fDialog and before the other two, which search the loaded
    // dialog.
    CComboBox& fEditable = Find(Load(fDialog), kEditable);
    CComboBox& fList = Find(fDialog, kList);
    CComboBox& fNext = Find(fDialog, kNext);
};

TEST_F(ComboBox, IsBuiltFromItsLayoutWithTheOptionsThatALayoutMayGive) {
    EXPECT_EQ(fList.GetOptions(), kCombo_CustomItems | kCombo_TabToWindow);
    EXPECT_EQ(fNext.GetOptions(), kCombo_Editable | kCombo_TabToWindow) << "the silencing bits are the control's own";
    EXPECT_NE(fEditable.GetEditField(), nullptr);
    EXPECT_EQ(::GetParent(fEditable.GetEditField()), fEditable.GetNativeControl());
    EXPECT_EQ(fList.GetEditField(), nullptr);
    // CBS_DROPDOWNLIST is made of the bits of CBS_SIMPLE and CBS_DROPDOWN, so the masked style is
    // compared as a whole; a test for nonzero would accept those styles as well.
    EXPECT_EQ(::GetWindowLongPtrW(fList.GetNativeControl(), GWL_STYLE) & (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED),
              CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    for (const CComboBox* box : {&fEditable, &fList}) {
        RECT field{};
        ::GetWindowRect(box->GetNativeControl(), &field);
        EXPECT_EQ(field.bottom - field.top, box->GetFrame().GetHeight()) << "the closed field fills the frame";
    }
}

TEST_F(ComboBox, TypingTheTextOfAnEntryChoosesItRightAfterTheTextMessage) {
    ClickIntoText(fEditable);
    EXPECT_EQ(fDialog.Take(), "began");

    // The steps build on one another: "Tw" matches nothing, "Two" is entry 2, "Twox" drops the
    // choice to 0, and the backspace brings "Two" and entry 2 back.
    const struct {
        const wchar_t* typed;
        const char* messages;
        std::uint32_t value;
    } steps[] = {
        {L"Tw", "text text", 0},
        {L"o", "text index:2,0,0", 2},
        {L"x", "text index:0,2,2", 0},
        {L"\b", "text index:2,0,0", 2},
    };
    for (const auto& step : steps) {
        Type(step.typed);
        EXPECT_EQ(fDialog.Take(), step.messages);
        EXPECT_EQ(fEditable.GetValue(), step.value);
    }
    EXPECT_EQ(fEditable.GetText(), CStr{"Two"});

    fEditable.SetText("", false, Repaint::Now);
    EXPECT_EQ(fDialog.Take(), "") << "set from code, though the text no longer matches";
    EXPECT_EQ(fEditable.GetValue(), 2U);
    // The value is still 2 here. "f" matches no entry, which gives index:0,2,2 after the first
    // text message; "fI" and "fIV" leave the value at 0 and add a text message each.
    Type(L"fIV");
    EXPECT_EQ(fDialog.Take(), "text index:0,2,2 text text") << "the next edit matches again";
    Type(L"E");
    EXPECT_EQ(fDialog.Take(), "text index:5,0,0") << "in any case";

    TypeKey(VK_TAB);
    WaitUntil([&] { return fNext.IsEditing(); });
    EXPECT_EQ(fDialog.Take(), "committed began") << "the next box's phase begins";
    EXPECT_FALSE(fEditable.IsEditing());
}

TEST_F(ComboBox, ATextSetFromCodeIsMatchedOnlyWhenTheEditingEnds) {
    ClickIntoText(fEditable);
    // Two texts in a row leave the value at 0. Leaving the field then matches just the last one,
    // One, and its index message follows "committed"; the closing "began" comes from the next box.
    fEditable.SetText("Four", false, Repaint::Now);
    fEditable.SetText("One", false, Repaint::Now);
    EXPECT_EQ(fDialog.Take(), "began");
    EXPECT_EQ(fEditable.GetValue(), 0U);
    EXPECT_EQ(fEditable.GetText(), CStr{"One"});

    TypeKey(VK_TAB);
    WaitUntil([&] { return !fEditable.IsEditing(); });
    EXPECT_EQ(fDialog.Take(), "committed index:1,0,0 began");

    ClickIntoText(fNext);
    fNext.SetText("Four", false, Repaint::Now);
    fDialog.Take();
    TypeKey(VK_TAB);
    WaitUntil([&] { return !fNext.IsEditing(); });
    EXPECT_EQ(fDialog.Take(), "committed") << "a disabled entry is never chosen";
    EXPECT_EQ(fNext.GetValue(), 0U);
}

TEST_F(ComboBox, ReturnCommitsAndSendsTheCommandWhichWhenNobodyTakesItPressesTheDefaultButton) {
    const DialogKeyButton ok{fDialog, true};
    const DialogKeyButton cancel{fDialog, false};
    ClickIntoText(fEditable);
    Type(L"Five");
    // Takes away the messages of typing Five, so that the next words belong to Return alone.
    fDialog.Take();
    TypeKey(VK_RETURN);
    EXPECT_EQ(fDialog.Take(), "committed command");
    EXPECT_TRUE(fEditable.IsEditing()) << "the phase goes on";

    fDialog.fTakesCommands = false;
    // The first Return left the editing phase open, so this one commits again without another
    // click into the field.
    TypeKey(VK_RETURN);
    EXPECT_EQ(fDialog.Take(), "committed command default");
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(fDialog.Take(), "cancel");
}

TEST_F(ComboBox, TypingBeyondTheLimitIsRefusedUnlessItReplacesASelection) {
    ClickIntoText(fEditable);
    fEditable.SetText("abcde", false, Repaint::Now);
    Type(L"x");
    EXPECT_EQ(fEditable.GetText(), CStr{"x"}) << "all the text was selected";
    // With x already there, four more characters reach the limit of five: y, z, u and v are taken
    // and w is refused.
    Type(L"yzuvw");
    EXPECT_EQ(fEditable.GetText(), CStr{"xyzuv"});
    Type(L"\b");
    EXPECT_EQ(fEditable.GetText(), CStr{"xyzu"}) << "control characters pass";
}

TEST_F(ComboBox, AListWithoutAnEditFieldChoosesByKeysAndPassesOverWhatCannotBeChosen) {
    fList.SetValue(2, Repaint::Now);
    fList.TakeTarget(Force::Yes);
    // Keys go to the window that has the focus, so typing has to wait until the native list has
    // it.
    WaitUntil([&] { return ::GetFocus() == fList.GetNativeControl(); });
    fDialog.Take();

    // From 2, Down passes the separator at 3 and the disabled entry at 4 and lands on 5; Up goes
    // the same way back.
    TypeKey(VK_DOWN);
    EXPECT_EQ(fDialog.Take(), "index:5,2,2");
    TypeKey(VK_UP);
    EXPECT_EQ(fDialog.Take(), "index:2,5,5");

    DropDown(fList);
    // Position 2, counted from 0, is the separator. The click closes the list, and the native
    // selection must still be entry 2.
    Perform({MoveTo(EntryOnScreen(fList, 2)), Press(), Release()});
    WaitUntilClosed(fList);
    EXPECT_EQ(fDialog.Take(), "") << "the separator";
    EXPECT_EQ(fList.GetNativeIndex(), 2U);

    DropDown(fList);
    Perform({MoveTo(EntryOnScreen(fList, 0)), Press(), Release()});
    WaitUntilClosed(fList);
    EXPECT_EQ(fDialog.Take(), "index:1,2,2");
}

TEST_F(ComboBox, AnEditableBoxDrawsNoClosedFieldForAnEmptyList) {
    fEditable.RemoveAllItems(SyncNative::Yes, Repaint::Now);
    const HDC context = ::GetDC(fEditable.GetNativeControl());
    DRAWITEMSTRUCT request{};
    request.CtlType = ODT_COMBOBOX;
    // Windows gives an item number of -1 when the field to draw has no entry.
    request.itemID = static_cast<UINT>(-1);
    request.hDC = context;
    request.rcItem = {0, 0, 40, 16};
    EXPECT_FALSE(fEditable.DrawItem(request));
    EXPECT_TRUE(fList.DrawItem(request)) << "a list draws its empty field";
    ::ReleaseDC(fEditable.GetNativeControl(), context);
}

}  // namespace
}  // namespace Orvix
