// What the menu tests share: reading native menus, and a user who works a menu that is open.
#pragma once

#include "core/geometry/rect.h"
#include "core/text/str.h"
#include "tests/support/user_script.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvix {

inline std::string NativeText(HMENU menu, UINT position) {
    wchar_t text[128]{};
    ::GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    return std::string{CStr::CStrFromWide(text).GetBytes()};
}

inline bool NativeEnabled(HMENU menu, UINT position) {
    return (::GetMenuState(menu, position, MF_BYPOSITION) & (MF_DISABLED | MF_GRAYED)) == 0;
}

inline bool NativeChecked(HMENU menu, UINT position) {
    return (::GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) != 0;
}

/// The ids of a native menu's entries, in order; 0 for a separator.
inline std::vector<UINT> NativeIds(HMENU menu) {
    std::vector<UINT> ids;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position)
        ids.push_back(::GetMenuItemID(menu, position));
    return ids;
}

/// The system's window of a pop-up menu that shows, or null.
inline HWND FindShownMenuWindow() {
    const HWND window = ::FindWindowW(L"#32768", nullptr);
    return window && ::IsWindowVisible(window) ? window : nullptr;
}

/// Where an entry of an open pop-up menu lies on the screen.
inline IntRect GetEntryScreenRect(HMENU menu, UINT position) {
    RECT rect{};
    ::GetMenuItemRect(nullptr, menu, position, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// Moves the pointer over an entry of the open menu, found only when the step is taken.
inline UserStep MoveToEntry(HMENU menu, UINT position) {
    return [menu, position, move = std::optional<UserStep>{}]() mutable {
        if (!move) {
            const IntRect rect = GetEntryScreenRect(menu, position);
            move = MoveTo({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        }
        return move->fCondition();
    };
}

}  // namespace Orvix
