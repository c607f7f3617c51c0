/*
 * Three radio popups in a real dialog are worked by simulated mouse and keys, and the tests check
 * three things against each other: the messages logged by the dialog, the popup's own value, and
 * the selection of the native combo box beneath it. Choose() and Focus() wait for the native
 * window to reach the expected state before a test goes on. Changes made from code are expected to
 * leave the log empty, and changes made by the user to show up in it.
 */
#include "controls/choices/radio_popup.h"
#include "core/geometry/native_geometry.h"
#include "tests/controls/choices/choice_fixture.h"
#include "windows/desktop/desktop.h"

namespace Orvix {
namespace {

constinit const CNamedId kPlain{IdKind::Object, "test/choice/plain"};
constinit const CNamedId kReportAll{IdKind::Object, "test/choice/reportAll"};

// The first popup shows at most four rows, the second draws its own entries and reports unchanged
// choices, and the third has no id to report under.
constexpr const char* kLayout = R"(
    CDialog(placement: place_column, margin: 10, spacing: 10, window_features: kWin_CanMove + kWin_CanTarget) {
        CRadioPopup(view_id: 'test/choice/plain', width: 140, max_items: 4);
        CRadioPopup(view_id: 'test/choice/reportAll', width: 140, radio_custom_items: true, radio_report_all: true);
        CRadioPopup(width: 140);
    })";

/// One, Two, a separator, Four (disabled), Five.
void Fill(CRadioPopup& popup) {
    // Values count these entries from 1, separator included: Two is 2 and Five is 5. A value of 0
    // stands for no choice.
    popup.AppendItem("One");
    popup.AppendItem("Two");
    popup.AppendSeparator();
    popup.AppendItem("Four").Enable(false, Repaint::Later);
    popup.AppendItem("Five");
}

class RadioPopup : public ControlTest {
protected:
    RadioPopup() {
        for (CRadioPopup* popup : {&fPlain, &fReportAll, &fSilent})
            Fill(*popup);
        ActivateAndWait(fDialog);
    }

    static ChoiceDialog& Load(ChoiceDialog& dialog) {
        dialog.LoadLayoutText(kLayout);
        return dialog;
    }

    static CRadioPopup& Find(const ChoiceDialog& dialog, CObjID id) {
        return dynamic_cast<CRadioPopup&>(*dialog.FindChild(id));
    }
    /// The one without an id, after the others.
    CRadioPopup& FindSilent() {
        // Without an id the popup can be found just by its place, as the sibling right after
        // fReportAll. Moving it in the layout would make this return another view or throw
        // std::bad_cast.
        const CView& parent = *fReportAll.GetParentView();
        return dynamic_cast<CRadioPopup&>(parent.GetChild(parent.IndexOfChild(&fReportAll) + 1));
    }

    /// Drops the list, clicks the entry at a position, and waits until the list has closed.
    void Choose(CRadioPopup& popup, std::uint32_t position) {
        // The position counts from 0 while values count from 1, so Choose(popup, 1) picks Two,
        // whose value is 2.
        DropDown(popup);
        Perform({MoveTo(EntryOnScreen(popup, position)), Press(), Release()});
        WaitUntilClosed(popup);
    }

    void Focus(CRadioPopup& popup) {
        popup.TakeTarget(Force::Yes);
        WaitUntil([&] { return ::GetFocus() == popup.GetNativeControl(); });
    }

    ChoiceDialog fDialog;
    // Loading happens in this initialiser, so the declarations below depend on it: fReportAll
    // searches the loaded dialog, and fSilent starts from fReportAll.
    CRadioPopup& fPlain = Find(Load(fDialog), kPlain);
    CRadioPopup& fReportAll = Find(fDialog, kReportAll);
    CRadioPopup& fSilent = FindSilent();
};

TEST_F(RadioPopup, IsBuiltFromItsLayoutAsANativeDropDownList) {
    EXPECT_EQ(fPlain.GetId(), CObjID{kPlain});
    EXPECT_EQ(fReportAll.GetOptions(), kRadio_CustomItems | kRadio_ReportAll);
    EXPECT_TRUE(fPlain.GetOptions().IsEmpty());
    EXPECT_TRUE(fPlain.IsTabStop());
    const HWND native = fPlain.GetNativeControl();
    // The exact comparison also shows that the owner-draw bit is off; the popup with custom items
    // has it set.
    EXPECT_EQ(::GetWindowLongPtrW(native, GWL_STYLE) & (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED), CBS_DROPDOWNLIST);
    EXPECT_TRUE(::GetWindowLongPtrW(fReportAll.GetNativeControl(), GWL_STYLE) & CBS_OWNERDRAWFIXED);
    // The separator and the disabled entry are native entries too, so the native count is five.
    EXPECT_EQ(::SendMessageW(native, CB_GETCOUNT, 0, 0), 5);

    RECT field{};
    ::GetWindowRect(native, &field);
    EXPECT_EQ(field.bottom - field.top, fPlain.GetFrame().GetHeight()) << "the closed field fills the frame";
    EXPECT_EQ(field.right - field.left, 140);
}

TEST_F(RadioPopup, ReportsAChoiceOfTheMouseOnlyAfterTheNotificationAndNeverAnEntryThatCannotBeChosen) {
    fPlain.SetValue(1, Repaint::Now);
    EXPECT_EQ(fDialog.Take(), "") << "set from code";

    Choose(fPlain, 1);
    EXPECT_EQ(fDialog.Take(), "index:2,1,1");
    EXPECT_EQ(fPlain.GetValue(), 2U);
    EXPECT_EQ(fPlain.GetNativeIndex(), 2U);

    // A click on either entry closes the list. The native selection is checked besides the value,
    // because the two must not drift apart when a choice is refused.
    for (const std::uint32_t position : {2U, 3U}) {
        SCOPED_TRACE(position == 2 ? "separator" : "disabled entry");
        Choose(fPlain, position);
        EXPECT_EQ(fDialog.Take(), "");
        EXPECT_EQ(fPlain.GetValue(), 2U);
        EXPECT_EQ(fPlain.GetNativeIndex(), 2U);
    }

    Choose(fPlain, 1);
    EXPECT_EQ(fDialog.Take(), "") << "the entry that was chosen already";

    DropDown(fPlain);
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fPlain);
    EXPECT_EQ(fDialog.Take(), "") << "cancelled";
    EXPECT_EQ(fPlain.GetNativeIndex(), 2U);
}

TEST_F(RadioPopup, WithReportAllAnUnchangedChoiceAndACancelAreReportedToo) {
    fReportAll.SetValue(2, Repaint::Now);
    Choose(fReportAll, 1);
    EXPECT_EQ(fDialog.Take(), "index:2,2,2");

    DropDown(fReportAll);
    // Pointing at Five without a click moves the highlight there. Escape must bring it back to 2,
    // and the cancel is reported with value, previous and start all equal to 2.
    Perform({MoveTo(EntryOnScreen(fReportAll, 4))});
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fReportAll);
    EXPECT_EQ(fDialog.Take(), "index:2,2,2");
    EXPECT_EQ(fReportAll.GetNativeIndex(), 2U) << "the highlight went back";

    Choose(fReportAll, 4);
    EXPECT_EQ(fDialog.Take(), "index:5,2,2");
}

TEST_F(RadioPopup, ArrowKeysPassOverSeparatorsAndDisabledEntries) {
    fPlain.SetValue(2, Repaint::Now);
    Focus(fPlain);
    // Each step starts where the last one ended: 2, 5, 5, 2, 1, 1. At either end the key changes
    // nothing and sends nothing.
    const struct {
        const char* why;
        WORD key;
        std::uint32_t value;
        const char* messages;
    } steps[] = {
        {"down over the separator and the disabled entry", VK_DOWN, 5, "index:5,2,2"},
        {"down at the end", VK_DOWN, 5, ""},
        {"up over them again", VK_UP, 2, "index:2,5,5"},
        {"up", VK_UP, 1, "index:1,2,2"},
        {"up at the start", VK_UP, 1, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        TypeKey(step.key);
        EXPECT_EQ(fDialog.Take(), step.messages);
        EXPECT_EQ(fPlain.GetValue(), step.value);
        EXPECT_EQ(fPlain.GetNativeIndex(), step.value);
    }

    fPlain.SetValue(2, Repaint::Now);
    DropDown(fPlain);
    TypeKey(VK_DOWN);
    // While the list is open, the native index already stands at 5 though no message has come.
    // Return then reports the whole move at once, from 2 to 5.
    WaitUntil([&] { return fPlain.GetNativeIndex() == 5; });
    EXPECT_EQ(fDialog.Take(), "") << "the highlight moves over what cannot be chosen, and nothing is chosen yet";
    TypeKey(VK_RETURN);
    WaitUntilClosed(fPlain);
    EXPECT_EQ(fDialog.Take(), "index:5,2,2");
}

TEST_F(RadioPopup, TheDroppedListShowsAsManyEntriesAsItMayAndStaysOnItsMonitor) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first. It gives the window of the dropped
    // list, which the two lambdas below measure.
    info.cbSize = sizeof(COMBOBOXINFO);
    ASSERT_TRUE(::GetComboBoxInfo(fPlain.GetNativeControl(), &info));
    const IntRect monitor = TheDesktop().GetMonitorForRect(fDialog.GetOuterFrame()).fBounds;
    const auto listRect = [&] {
        RECT rect{};
        ::GetWindowRect(info.hwndList, &rect);
        return FromNative(rect);
    };
    const auto rows = [&] {
        RECT client{};
        ::GetClientRect(info.hwndList, &client);
        // The height of the client area divided by the height of one entry gives the number of
        // visible rows.
        return client.bottom / static_cast<int>(::SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    };

    // Brings the list to 35 entries, so that the row limit decides its height and not the number
    // of entries.
    for (int more = 0; more < 30; ++more)
        fPlain.AppendItem("More");
    DropDown(fPlain);
    EXPECT_EQ(rows(), 4) << "max_items";
    const IntRect narrow = listRect();
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fPlain);
    DropDown(fPlain);
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fPlain);

    // Wide enough to end 50 pixels past the monitor if the list stayed in place. With a right edge
    // at 1920 and a left at 210 the width is 1760, so the list has to start at 160 to end at the
    // edge.
    const std::int32_t tooWide = monitor.right - narrow.left + 50;
    fPlain.SetDropDownWidth(tooWide);
    DropDown(fPlain);
    EXPECT_EQ(listRect().left, monitor.right - tooWide) << "moved left to end at the monitor's right edge";
    EXPECT_EQ(listRect().top, narrow.top);
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fPlain);

    // Aligned to the right edge, a list 100 pixels wider than the monitor would start 100 pixels
    // left of it. The left edge wins, and the list runs out on the right.
    fPlain.SetDropDownWidth(monitor.GetWidth() + 100);
    DropDown(fPlain);
    EXPECT_EQ(listRect().left, monitor.left) << "never past the left edge";
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fPlain);
}

TEST_F(RadioPopup, ReturnAndEscapeOnAClosedListReachTheDialogsButtons) {
    // The two buttons are not used by name again; Return and Escape act on them because they are
    // in the dialog.
    const DialogKeyButton ok{fDialog, true};
    const DialogKeyButton cancel{fDialog, false};
    fPlain.SetValue(1, Repaint::Now);
    Focus(fPlain);
    TypeKey(VK_RETURN);
    EXPECT_EQ(fDialog.Take(), "default");
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(fDialog.Take(), "cancel");

    DropDown(fPlain);
    // The same two keys with the list open: Down highlights Two, Return chooses it, and no
    // "default" is logged. Escape likewise closes the list without a "cancel".
    TypeKey(VK_DOWN);
    TypeKey(VK_RETURN);
    WaitUntilClosed(fPlain);
    EXPECT_EQ(fDialog.Take(), "index:2,1,1") << "the Return that closes the list is the list's";
    DropDown(fPlain);
    TypeKey(VK_ESCAPE);
    WaitUntilClosed(fPlain);
    EXPECT_EQ(fDialog.Take(), "");
}

TEST_F(RadioPopup, WithoutAnIdTheValueChangesSilently) {
    Choose(fSilent, 4);
    EXPECT_EQ(fDialog.Take(), "");
    EXPECT_EQ(fSilent.GetValue(), 5U);
}

TEST_F(RadioPopup, EntriesComeAndGoAndTheChosenOneStaysChosen) {
    const HWND native = fPlain.GetNativeControl();
    const auto nativeText = [&](int position) {
        // CB_GETLBTEXT takes no buffer length and copies the whole text with its end, so entries
        // read here must be shorter than 32 characters. The position counts from 0.
        wchar_t text[32]{};
        ::SendMessageW(native, CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text));
        return CStr::CStrFromWide(text);
    };

    fPlain.SetValue(9, Repaint::Now);
    EXPECT_EQ(fPlain.GetValue(), 5U) << "beyond the count: the last";
    fPlain.SetValue(0, Repaint::Now);
    EXPECT_EQ(fPlain.GetNativeIndex(), 0U);

    fPlain.SetValue(2, Repaint::Now);
    // The new entry goes in front of the others, so the chosen Two moves from 2 to 3 and the value
    // has to follow it.
    fPlain.InsertItem(std::make_unique<CRadioPopupItem>(fPlain, "Zero"), 0, SyncNative::Yes, Repaint::Now);
    EXPECT_EQ(fPlain.GetValue(), 3U) << "inserted before the chosen entry";
    EXPECT_EQ(fPlain.GetNativeIndex(), 3U);
    EXPECT_EQ(nativeText(0), CStr{"Zero"});
    // A position beyond the end appends. The list now holds seven entries, and the last is 7 for
    // the popup but 6 for the native messages.
    fPlain.InsertItem(std::make_unique<CRadioPopupItem>(fPlain, "Last"), 99, SyncNative::Yes, Repaint::Now);
    EXPECT_EQ(fPlain.GetItemText(7), CStr{"Last"});
    EXPECT_EQ(nativeText(6), CStr{"Last"});

    // Entry 3 is the chosen one, Two. A native combo box has no message that changes an entry's
    // text, which makes the selection worth checking afterwards.
    fPlain.SetItemText(3, "Deux", Repaint::Now);
    EXPECT_EQ(nativeText(2), CStr{"Deux"});
    EXPECT_EQ(fPlain.GetNativeIndex(), 3U) << "a new text keeps the choice";
    EXPECT_FALSE(fPlain.IsItemSelectable(4));
    EXPECT_TRUE(fPlain.IsItemSeparator(4));
    EXPECT_FALSE(fPlain.IsItemEnabled(5));

    // Removing Zero in front of the choice moves it from 3 down to 2. Removing the chosen entry
    // itself, below, leaves no choice instead of passing it to a neighbour.
    fPlain.RemoveItem(1, SyncNative::Yes, Repaint::Now);
    EXPECT_EQ(fPlain.GetValue(), 2U);
    fPlain.SetValue(1, Repaint::Now);
    fPlain.RemoveItem(1, SyncNative::Yes, Repaint::Now);
    EXPECT_EQ(fPlain.GetValue(), 0U) << "the chosen first entry went";
    EXPECT_EQ(fPlain.GetNativeIndex(), 0U);

    fPlain.SetValue(2, Repaint::Now);
    fPlain.RemoveAllItems(SyncNative::Yes, Repaint::Now);
    EXPECT_EQ(fPlain.GetValue(), 0U);
    EXPECT_EQ(::SendMessageW(native, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(fDialog.Take(), "") << "no change from code is reported";
}

}  // namespace
}  // namespace Orvix
