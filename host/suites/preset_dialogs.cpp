#include "host/suites/preset_dialogs.h"

#include "core/platform/win32.h"
#include "host/system/failure.h"
#include "host/system/text.h"

#include <commdlg.h>

#include <cstring>
#include <iterator>
#include <vector>

namespace StandIn {
namespace {

constexpr WORD kNameField = 100;
constexpr DWORD kStyle = DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr short kDialogWidth = 220;
constexpr short kDialogHeight = 62;
constexpr WORD kFontPoints = 9;

// A template names a system control class by an atom that follows this marker.
constexpr WORD kAtomFollows = 0xFFFF;
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
/// The id of a control that nothing asks for.
constexpr WORD kNoId = 0xFFFF;

/// One control of a template, in dialog units.
struct TemplateItem {
    DWORD style;
    short x, y, width, height;
    WORD id;
    WORD systemClass;
    const wchar_t* text;
};

constexpr TemplateItem kNameDialogItems[] = {
    {SS_LEFT, 7, 7, 206, 9, kNoId, kStaticClass, L"&Name of the preset:"},
    {ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 18, 206, 13, kNameField, kEditClass, L""},
    {BS_DEFPUSHBUTTON | WS_TABSTOP, 109, 40, 50, 14, IDOK, kButtonClass, L"OK"},
    {BS_PUSHBUTTON | WS_TABSTOP, 163, 40, 50, 14, IDCANCEL, kButtonClass, L"Cancel"},
};

/// An in-memory dialog template, built item by item, each on a four-byte boundary.
class TemplateWriter {
public:
    void Align() {
        while (fBytes.size() % 4 != 0)
            fBytes.push_back(std::byte{});
    }
    void Word(WORD value) { Append(&value, sizeof value); }
    void DoubleWord(DWORD value) { Append(&value, sizeof value); }
    void Text(std::wstring_view text) {
        for (const wchar_t letter : text)
            Word(static_cast<WORD>(letter));
        Word(0);
    }
    /// The dialog's own part, which comes first: no menu, the system's dialog class, and a font.
    void Dialog(DWORD style, std::size_t itemCount, short width, short height, std::wstring_view title, WORD fontPoints,
                std::wstring_view fontFace) {
        DoubleWord(style);
        DoubleWord(0);
        Word(static_cast<WORD>(itemCount));
        for (const short value : {short{0}, short{0}, width, height})
            Word(static_cast<WORD>(value));
        Word(0);
        Word(0);
        Text(title);
        Word(fontPoints);
        Text(fontFace);
    }
    void Item(const TemplateItem& item) {
        Align();
        DoubleWord(item.style | WS_CHILD | WS_VISIBLE);
        DoubleWord(0);
        for (const short value : {item.x, item.y, item.width, item.height})
            Word(static_cast<WORD>(value));
        Word(item.id);
        Word(kAtomFollows);
        Word(item.systemClass);
        Text(item.text);
        Word(0);
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(fBytes.data()); }

private:
    void Append(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::byte*>(data);
        fBytes.insert(fBytes.end(), bytes, bytes + size);
    }
    std::vector<std::byte> fBytes;
};

struct NameDialog {
    std::wstring name;
};

INT_PTR CALLBACK HandleNameDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<NameDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(window, DWLP_USER, lParam);
            dialog = reinterpret_cast<NameDialog*>(lParam);
            ::SetDlgItemTextW(window, kNameField, dialog->name.c_str());
            ::SendDlgItemMessageW(window, kNameField, EM_SETSEL, 0, -1);
            ::SetFocus(::GetDlgItem(window, kNameField));
            return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(::GetDlgItem(window, kNameField))),
                                  L'\0');
                ::GetDlgItemTextW(window, kNameField, text.data(), static_cast<int>(text.size() + 1));
                dialog->name = text;
                ::EndDialog(window, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                ::EndDialog(window, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

std::optional<std::string> AskPresetName(const std::string& suggestion) {
    TemplateWriter writer;
    writer.Dialog(kStyle, std::size(kNameDialogItems), kDialogWidth, kDialogHeight, L"Save Preset", kFontPoints,
                  L"Segoe UI");
    for (const TemplateItem& item : kNameDialogItems)
        writer.Item(item);

    NameDialog dialog{ToUtf16(suggestion)};
    const INT_PTR answer = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), writer.Get(), ::GetActiveWindow(),
                                                     HandleNameDialog, reinterpret_cast<LPARAM>(&dialog));
    if (answer == -1) throw Failure{"the preset name cannot be asked for: error " + std::to_string(::GetLastError())};
    if (answer != IDOK || dialog.name.empty()) return std::nullopt;
    return ToUtf8(dialog.name);
}

std::optional<std::wstring> AskPresetFile(const std::wstring& folder) {
    std::wstring path(MAX_PATH * 4, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ::GetActiveWindow();
    dialog.lpstrFilter = L"Toning presets (*.tonepreset)\0*.tonepreset\0All files\0*.*\0";
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = L"Load Preset";
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!::GetOpenFileNameW(&dialog)) return std::nullopt;
    path.resize(std::wcslen(path.c_str()));
    return path;
}

}  // namespace StandIn
