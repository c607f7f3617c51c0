// A dialog built from layout text, that writes down every report of its fields and has a default button of its own.
#pragma once

#include "controls/fields/edit_number.h"
#include "controls/fields/edit_string.h"
#include "core/messages/command_message.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/event_log.h"
#include "windows/interfaces/button_control.h"
#include "windows/interfaces/dialog_button.h"
#include "windows/window/dialog.h"

#include <string>

namespace Orvix {

// These keys must match the view_id strings in the layouts, since the tests find their fields by
// them. Being inline, each is one object however many tests include the header, and constinit
// makes the compiler reject an initializer that would have to run at startup.
inline constinit const CNamedId kNumberField{IdKind::Object, "test/field/number"};
inline constinit const CNamedId kTextField{IdKind::Object, "test/field/text"};
inline constinit const CNamedId kDecimalField{IdKind::Object, "test/field/decimal"};
inline constinit const CNamedId kWideField{IdKind::Object, "test/field/wide"};

/// The window's default button, which only counts its presses.
class CountingButton final : public CPane, public CButtonControl, public IDialogButton {
public:
    explicit CountingButton(CView& parent) : CPane(parent, {0, 0, 2, 2}, {}, {}), CButtonControl(kPushButton) {
        GetWindow()->AddButton(*this);
        GetWindow()->SetDefaultButton(this);
    }
    ~CountingButton() override {
        // Undoes AddButton, so the window is not left with a pointer to a destroyed button. The
        // window is asked for again and tested, as the pane may have none by now.
        if (CWindow* const window = GetWindow()) window->RemoveButton(*this);
    }

    bool Press() override {
        ++fPresses;
        return true;
    }
    ButtonValue GetValue() const override { return kOff; }
    void SetValue(ButtonValue) override {}

    CPane& GetPane() override { return *this; }
    CButtonControl& GetButtonControl() override { return *this; }
    bool IsDefault() const override { return fDefault; }
    bool IsCancel() const override { return false; }
    // Just remembers what it is told, so IsDefault gives false until someone calls this.
    void SetDefault(bool isDefault) override { fDefault = isDefault; }
    void SetCancel(bool) override {}
    void ShowAsDefault(bool) override {}

    int fPresses = 0;

private:
    bool fDefault = false;
};

/// Writes each report as "name kind" or, with numbers, "name kind:value,previous,start".
class FieldDialog final : public CDialog {
public:
    FieldDialog()
        : CDialog(CurrentProcess(), kWin_CanMove | kWin_CanBullseye, {kWinState_Normal, {200, 200, 520, 380}}, {}) {}

    // Number fields pass the first test too, because they are also CEditString objects. Messages
    // from other sources are turned down and leave no entry. The numbers follow only when the
    // message carries a CNumber: a number field gives "number 4:42,5,5", a text field just "text
    // 4".
    bool DoValue(const CValueMessage& message) override {
        if (!dynamic_cast<CEditString*>(message.GetSource())) return false;
        // The kind is written as its enumerator's number, so renumbering ChangeKind would change
        // the strings that the tests expect.
        std::string entry = NameOf(message.GetId()) + " " + std::to_string(static_cast<int>(message.GetChangeKind()));
        if (const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message)) {
            entry +=
                ":" + Print(number->GetValue()) + "," + Print(number->GetPrevious()) + "," + Print(number->GetStart());
        }
        fLog.Add(entry);
        return true;
    }

    // With fTakesCommands off, or for a command that comes from no field, the base class decides,
    // which lets Return go on to the default button.
    bool DoCommand(const CCommandMessage& message) override {
        if (!fTakesCommands || !dynamic_cast<CEditString*>(message.GetSource())) return CDialog::DoCommand(message);
        fLog.Add(NameOf(message.GetId()) + " command");
        return true;
    }

    template <class Field>
    Field& Get(CObjID id) {
        // The id must belong to a child that exists, since the result is dereferenced at once. A
        // field of another type makes the reference cast throw and so fails the test.
        return dynamic_cast<Field&>(*FindChild(id));
    }

    EventLog fLog;
    bool fTakesCommands = false;

private:
    static std::string NameOf(CObjID id) {
        if (id == kNumberField) return "number";
        if (id == kTextField) return "text";
        if (id == kDecimalField) return "decimal";
        if (id == kWideField) return "wide";
        // "none" stands for a field without an id, and "other" for an id that the list above does
        // not hold.
        return id ? "other" : "none";
    }
    // Copies the bytes into a string of its own before the temporary CStr goes away at the end of
    // the statement.
    static std::string Print(CNumber value) { return std::string{CStr::FromDouble(value).GetBytes()}; }
};

/// Opens the dialog of the layout, active, with its default button.
class FieldTest : public ControlTest {
protected:
    // Call it once, before using fButton, which is null until then. The layout is loaded before
    // the button is added, so its fields keep the first child positions. Activating the window
    // gives the first field the target and so writes the first log entry.
    void Open(const char* layout) {
        fDialog.LoadLayoutText(layout);
        fButton = &fDialog.Add<CountingButton>();
        ActivateAndWait(fDialog);
        Settle();
    }

    FieldDialog fDialog;
    CountingButton* fButton = nullptr;
};

}  // namespace Orvix
