#pragma once

#include "core/platform/unique_handle.h"

namespace Orvix {

using UniqueBrush = UniqueHandle<HBRUSH, ::DeleteObject>;
using UniquePen = UniqueHandle<HPEN, ::DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, ::DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, ::DeleteObject>;
using UniquePalette = UniqueHandle<HPALETTE, ::DeleteObject>;
/// For a context that was created, not for one that a window lent.
using UniqueDeviceContext = UniqueHandle<HDC, ::DeleteDC>;

/// Keeps a brush, pen, font or bitmap selected until the scope is left, then puts the previous one back.
class [[nodiscard]] SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : fDC(dc), fPrevious(::SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (fPrevious) ::SelectObject(fDC, fPrevious);
    }

private:
    HDC fDC;
    HGDIOBJ fPrevious;
};

}  // namespace Orvix
