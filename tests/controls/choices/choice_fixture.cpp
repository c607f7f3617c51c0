/*
 * Gives the tests of choice lists a dialog that logs what a list reports, a stand-alone button for
 * the default or cancel role, and helpers that work the drop-down with the mouse. Messages and
 * button presses end up in the dialog's one log, so their order can be compared too.
 */
#include "tests/controls/choices/choice_fixture.h"

#include "core/geometry/native_geometry.h"

#include <string>

namespace Orvix {

bool ChoiceDialog::DoValue(const CValueMessage& message) {
    // The window's own moves and sizes are no business of these tests.
    if (!dynamic_cast<const CChoiceList*>(message.GetSource())) return false;
    // An unsigned value means an index and is logged as new, previous and start, such as
    // "index:2,0,0". Other values log only the kind of change.
    if (const auto* index = dynamic_cast<const CValMsg<unsigned int>*>(&message)) {
        const char* const kind = message.GetChangeKind() == ChangeKind::Changed ? "index" : "index?";
        fLog.Add(std::string{kind} + ":" + std::to_string(index->GetValue()) + "," +
                 std::to_string(index->GetPrevious()) + "," + std::to_string(index->GetStart()));
        return true;
    }
    switch (message.GetChangeKind()) {
        case ChangeKind::EditingBegan: fLog.Add("began"); break;
        case ChangeKind::Changed: fLog.Add("text"); break;
        case ChangeKind::Committed: fLog.Add("committed"); break;
        default: fLog.Add("other"); break;
    }
    return true;
}

bool ChoiceDialog::DoCommand(const CCommandMessage& message) {
    if (message.GetSource() && message.GetId()) fLog.Add("command");
    // The answer is the test's choice and does not depend on whether the command was logged.
    return fTakesCommands;
}

std::string ChoiceDialog::Take() {
    // Messages still on their way must arrive before the log is emptied.
    Settle();
    return fLog.Take();
}

DialogKeyButton::DialogKeyButton(ChoiceDialog& dialog, bool isDefault)
    : CPane(dialog, IntRect{0, 0, 1, 1}, {}, kBind_Fixed),
      CButtonControl(kPushButton),
      fDialog(dialog),
      fDefault(isDefault) {
    dialog.AddButton(*this);
    if (isDefault) {
        dialog.SetDefaultButton(this);
    } else {
        dialog.SetCancelButton(this);
    }
}

DialogKeyButton::~DialogKeyButton() {
    // The window holds a registration of this button, which must go before the button does.
    if (CWindow* const window = GetWindow()) window->RemoveButton(*this);
}

bool DialogKeyButton::Press() {
    fDialog.fLog.Add(fDefault ? "default" : "cancel");
    return true;
}

IntPoint EntryOnScreen(const CChoiceList& list, std::uint32_t position) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof(COMBOBOXINFO);
    ::GetComboBoxInfo(list.GetNativeControl(), &info);
    RECT item{};
    ::SendMessageW(info.hwndList, LB_GETITEMRECT, position, reinterpret_cast<LPARAM>(&item));
    ::MapWindowPoints(info.hwndList, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
    // The entry's rectangle was relative to the list; mapping it as two points has turned it into
    // screen coordinates.
    const IntRect rect = FromNative(item);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void DropDown(const CChoiceList& list) {
    Click(list);
    WaitUntil([&] { return list.IsDroppedDown(); });
}

void WaitUntilClosed(const CChoiceList& list) {
    WaitUntil([&] { return !list.IsDroppedDown(); });
}

}  // namespace Orvix
