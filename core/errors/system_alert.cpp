#include "core/errors/system_alert.h"

#include "core/ids/standard_ids.h"
#include "core/platform/beep.h"
#include "core/process/interface_hooks.h"
#include "core/process/process.h"

#include <array>
#include <string>

namespace Orvix {
namespace {

/// A row of buttons: its MB_ style, and the system's numbers of the buttons from the left, 0 where there is none.
struct ButtonRow {
    UINT style;
    std::array<int, 3> buttons;
};

ButtonRow GetButtonRow(SystemAlert::Buttons buttons) {
    using enum SystemAlert::Buttons;
    switch (buttons) {
        case OkCancel: return {MB_OKCANCEL, {IDOK, IDCANCEL}};
        case YesNo: return {MB_YESNO, {IDYES, IDNO}};
        case YesNoCancel: return {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}};
        case RetryCancel: return {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}};
        case AbortRetryIgnore: return {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}};
        case Ok: break;
    }
    return {MB_OK, {IDOK}};
}

CObjID GetAnswer(int button) {
    switch (button) {
        case IDOK:
        case IDYES:
        case IDRETRY: return kAlert_Ok;
        case IDNO:
        case IDIGNORE: return kAlert_Other;
        default: return kAlert_Cancel;
    }
}

UINT GetButtonStyle(SystemAlert::Buttons buttons, CObjID defaultButton) {
    const ButtonRow row = GetButtonRow(buttons);
    const auto isDefault = [&](int button) { return button != 0 && GetAnswer(button) == defaultButton; };
    if (isDefault(row.buttons[1])) return row.style | MB_DEFBUTTON2;
    if (isDefault(row.buttons[2])) return row.style | MB_DEFBUTTON3;
    return row.style | MB_DEFBUTTON1;
}

UINT GetIconStyle(SystemAlert::Icon icon) {
    using enum SystemAlert::Icon;
    switch (icon) {
        case Information: return MB_ICONINFORMATION;
        case Question: return MB_ICONQUESTION;
        case Warning: return MB_ICONWARNING;
        case Error: return MB_ICONERROR;
        case None: break;
    }
    return 0;
}

UINT GetModalityStyle(SystemAlert::Modality modality) {
    using enum SystemAlert::Modality;
    switch (modality) {
        case Task: return MB_TASKMODAL;
        case System: return MB_SYSTEMMODAL;
        case Owner: break;
    }
    return MB_APPLMODAL;
}

std::wstring ComposeText(const SystemAlert& alert) {
    const std::wstring message = alert.message.Localized().ToStdWString();
    const std::wstring explanation = alert.explanation.Localized().ToStdWString();
    return explanation.empty() ? message : message + L"\n\n" + explanation;
}

void TellDesktop(void (IInterfaceHooks::*notice)()) {
    if (IInterfaceHooks* hooks = GetInterfaceHooks()) (hooks->*notice)();
}

int RunMessageBox(const SystemAlert& alert) {
    const std::wstring text = ComposeText(alert);
    const std::wstring title = alert.title.Localized().ToStdWString();
    const UINT style = GetButtonStyle(alert.buttons, alert.defaultButton) | GetIconStyle(alert.icon) |
                       GetModalityStyle(alert.modality);
    const HWND owner = alert.owner ? alert.owner : GetProcessOwnerWindow();

    // Nothing between the two notices can throw, and either of them may: no scope guard here.
    TellDesktop(&IInterfaceHooks::BeginModal);
    const int button = ::MessageBoxW(owner, text.c_str(), title.c_str(), style);
    TellDesktop(&IInterfaceHooks::EndModal);
    return button;
}

}  // namespace

CObjID ShowSystemAlert(const SystemAlert& alert) {
    try {
        return GetAnswer(RunMessageBox(alert));
    } catch (...) {
        MessageBeepWarning();
        return kAlert_Cancel;
    }
}

}  // namespace Orvix
