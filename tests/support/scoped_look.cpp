#include "tests/support/scoped_look.h"

#include "core/platform/unique_handle.h"

#include <uxtheme.h>

#include <stdexcept>

namespace Orvix {
namespace {

/// Switches the visual style as Wine's own control panel does. ::EnableTheming would not do: it cannot switch back.
class CThemeSwitch {
public:
    /// Call while the style is still on.
    CThemeSwitch() {
        wchar_t path[MAX_PATH]{}, colors[MAX_PATH]{}, size[MAX_PATH]{};
        ::GetCurrentThemeName(path, MAX_PATH, colors, MAX_PATH, size, MAX_PATH);
        FindByOrdinal<OpenThemeFile>(kOpenThemeFile)(path, colors, size, &fThemeFile, 0);
    }

    void Apply(Look look) const {
        // The library saves the choice, and brings back the classic metrics that it finds saved. Show it an empty key
        // for both, so that even a test that crashes leaves nothing to the next one.
        constexpr wchar_t kScratchKey[] = L"Software\\TonefuseTestLook";
        HKEY scratch = nullptr;
        ::RegCreateKeyExW(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &scratch, nullptr);
        ::RegOverridePredefKey(HKEY_CURRENT_USER, scratch);

        char unused = 0;
        FindByOrdinal<ApplyTheme>(kApplyTheme)(look == Look::Themed ? fThemeFile : nullptr, &unused, nullptr);

        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        ::RegCloseKey(scratch);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kScratchKey);
    }

private:
    using OpenThemeFile = HRESULT(const wchar_t* path, const wchar_t* colors, const wchar_t* size, HANDLE* file, DWORD);
    using ApplyTheme = HRESULT(HANDLE file, char*, HWND);
    static constexpr WORD kOpenThemeFile = 2;
    static constexpr WORD kApplyTheme = 4;

    template <class Function>
    static Function* FindByOrdinal(WORD ordinal) {
        return FindExport<Function>(::GetModuleHandleW(L"uxtheme.dll"), MAKEINTRESOURCEA(ordinal));
    }

    HANDLE fThemeFile = nullptr;
};

Look GetCurrentLook() {
    return ::IsThemeActive() ? Look::Themed : Look::Classic;
}

void SetLook(Look look) {
    if (look == GetCurrentLook()) return;
    static const CThemeSwitch themeSwitch;
    themeSwitch.Apply(look);
}

}  // namespace

ScopedLook::ScopedLook(Look look) : fPrevious(GetCurrentLook()) {
    SetLook(look);
    if (GetCurrentLook() != look) throw std::runtime_error{"The system did not change its look."};
}

ScopedLook::~ScopedLook() {
    SetLook(fPrevious);
}

void PrintTo(Look look, std::ostream* stream) {
    *stream << (look == Look::Themed ? "Themed" : "Classic");
}

}  // namespace Orvix
