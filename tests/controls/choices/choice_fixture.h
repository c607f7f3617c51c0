// A dialog built from layout text that writes down every message its controls send, and the gestures on a native list.
#pragma once

#include "controls/choices/choice_list.h"
#include "core/messages/command_message.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/event_log.h"
#include "windows/interfaces/button_control.h"
#include "windows/interfaces/dialog_button.h"
#include "windows/window/dialog.h"

#include <string>

namespace Orvix {

/// Keeps, as words, the messages that reach it: "index:3,1,1" for a CValMsg<unsigned int> of kind Changed with
/// (value, previous, start), "began", "text" and "committed" for plain ones, "command" for a command.
class ChoiceDialog final : public CDialog {
public:
    ChoiceDialog()
        : CDialog(CurrentProcess(), kWin_CanMove | kWin_CanClose | kWin_CanTarget,
                  {kWinState_Normal, {200, 200, 500, 400}}, {}) {}

    bool DoValue(const CValueMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;

    /// The words since the last call, once the process has nothing left to deliver.
    std::string Take();

    EventLog fLog;
    bool fTakesCommands = true;
};

/// A push button of the dialog without a native window, for what Return and Escape press: each press is written
/// down as "default" or "cancel".
class DialogKeyButton final : public CPane, public CButtonControl, public IDialogButton {
public:
    DialogKeyButton(ChoiceDialog& dialog, bool isDefault);
    ~DialogKeyButton() override;

    bool Press() override;
    ButtonValue GetValue() const override { return kOff; }
    void SetValue(ButtonValue) override {}
    CPane& GetPane() override { return *this; }
    CButtonControl& GetButtonControl() override { return *this; }
    bool IsDefault() const override { return fDefault; }
    bool IsCancel() const override { return !fDefault; }
    void SetDefault(bool isDefault) override { fDefault = isDefault; }
    void SetCancel(bool isCancel) override { fDefault = !isCancel; }
    void ShowAsDefault(bool) override {}

private:
    ChoiceDialog& fDialog;
    bool fDefault;
};

/// The entry's middle on the screen, in the dropped list.
IntPoint EntryOnScreen(const CChoiceList& list, std::uint32_t position);
/// Clicks the closed field and waits until the list is dropped.
void DropDown(const CChoiceList& list);
/// Waits until the list has closed.
void WaitUntilClosed(const CChoiceList& list);

}  // namespace Orvix
