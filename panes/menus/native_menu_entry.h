// The native entries of menus and menu bars, by position.
#pragma once

#include "core/platform/win32.h"

#include <cstdint>
#include <string>

namespace Orvix {

inline constexpr UINT kEntry_Disabled = MFS_DISABLED | MFS_GRAYED;

/// A record that asks for the parts in the mask, and holds nothing yet.
inline MENUITEMINFOW MakeEntryInfo(UINT mask) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

/// Reads the entry's state and writes it back with the bits set or cleared. Nothing for an entry that is not there.
inline void SetEntryStateBits(HMENU menu, std::uint32_t position, UINT bits, bool set) {
    MENUITEMINFOW info = MakeEntryInfo(MIIM_STATE);
    if (!::GetMenuItemInfoW(menu, position, TRUE, &info)) return;
    info.fState = set ? info.fState | bits : info.fState & ~bits;
    ::SetMenuItemInfoW(menu, position, TRUE, &info);
}

inline void SetEntryText(HMENU menu, std::uint32_t position, std::wstring text) {
    MENUITEMINFOW info = MakeEntryInfo(MIIM_TYPE);
    info.fType = MFT_STRING;
    info.dwTypeData = text.data();
    ::SetMenuItemInfoW(menu, position, TRUE, &info);
}

}  // namespace Orvix
