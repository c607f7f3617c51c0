/*
 * Hands out one shared cursor object per purpose, as a reference that callers do not own. Most
 * getters go through GetLoaded, which keeps a system cursor in a function-local static, while the
 * two wait getters keep animated cursors with a frame count of their own.
 */
#include "windows/cursors/standard_cursors.h"

#include "windows/cursors/wait_cursor.h"

namespace Orvix {
namespace {

// The id is a template parameter so that each id gets its own static; with an ordinary parameter,
// the first id asked for would serve all.
template <CursorId kId>
CCursor& GetLoaded() {
    static CSystemCursor cursor{kId};
    return cursor;
}

}  // namespace

CCursor& GetArrowCursor() {
    return GetLoaded<CursorId::Arrow>();
}

CCursor& GetIBeamCursor() {
    return GetLoaded<CursorId::IBeam>();
}

CCursor& GetCrossCursor() {
    return GetLoaded<CursorId::Cross>();
}

CCursor& GetHandCursor() {
    return GetLoaded<CursorId::Hand>();
}

CCursor& GetClosedHandCursor() {
    return GetLoaded<CursorId::ClosedHand>();
}

CCursor& GetZoomInCursor() {
    return GetLoaded<CursorId::ZoomIn>();
}

CCursor& GetZoomOutCursor() {
    return GetLoaded<CursorId::ZoomOut>();
}

CCursor& GetZoomCursor() {
    return GetLoaded<CursorId::Zoom>();
}

CCursor& GetSizeBoxCursor() {
    return GetLoaded<CursorId::SizeNorthWestSouthEast>();
}

CCursor& GetSplitHorizontalCursor() {
    return GetLoaded<CursorId::SplitHorizontal>();
}

CCursor& GetSplitVerticalCursor() {
    return GetLoaded<CursorId::SplitVertical>();
}

CCursor& GetMenuArrowCursor() {
    return GetLoaded<CursorId::MenuArrow>();
}

CCursor& GetScrubCursor() {
    return GetLoaded<CursorId::Scrub>();
}

CCursor& GetWaitCursor() {
    static CWaitCursor cursor;
    return cursor;
}

CCursor& GetPreviewWaitCursor() {
    static CWaitCursor cursor;
    return cursor;
}

}  // namespace Orvix
