/*
 * Loads a cursor by its number, from the system's shapes where one matches and otherwise from the
 * module's resources. Construction either yields a handle or throws, so Show needs no test.
 */
#include "windows/cursors/cursor.h"

#include "core/errors/system_error.h"
#include "core/platform/module.h"

namespace Orvix {
namespace {

const wchar_t* FindSystemShape(CursorId id) {
    switch (id) {
        case CursorId::Arrow: return IDC_ARROW;
        case CursorId::IBeam: return IDC_IBEAM;
        case CursorId::Cross: return IDC_CROSS;
        case CursorId::Wait: return IDC_WAIT;
        case CursorId::ArrowAndWait: return IDC_APPSTARTING;
        case CursorId::No: return IDC_NO;
        case CursorId::UpArrow: return IDC_UPARROW;
        case CursorId::SizeAll: return IDC_SIZEALL;
        case CursorId::SizeNorthSouth: return IDC_SIZENS;
        case CursorId::SizeWestEast: return IDC_SIZEWE;
        case CursorId::SizeNorthWestSouthEast: return IDC_SIZENWSE;
        case CursorId::SizeNorthEastSouthWest: return IDC_SIZENESW;
        // Hand, for one, ends here and is loaded from the module as resource 26005.
        default: return nullptr;
    }
}

HCURSOR Load(CursorId id) {
    const wchar_t* const shape = FindSystemShape(id);
    const HCURSOR cursor =
        shape ? ::LoadCursorW(nullptr, shape) : ::LoadCursorW(GetModuleInstance(), MAKEINTRESOURCEW(id));
    // Must come straight after the load, before another call can overwrite the thread's last
    // error.
    ThrowLastErrorIfNull(cursor);
    return cursor;
}

}  // namespace

CSystemCursor::CSystemCursor(CursorId id) : fHandle(Load(id)) {}

}  // namespace Orvix
