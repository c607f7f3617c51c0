/*
 * Checks cursors by comparing the handle that the system shows with one loaded afresh, which works
 * because LoadCursorW gives the same shared handle each time for the same resource.
 */
#include "core/errors/system_error.h"
#include "core/platform/module.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/cursors/wait_cursor.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

HCURSOR LoadOwn(int id) {
    return ::LoadCursorW(GetModuleInstance(), MAKEINTRESOURCEW(id));
}

HCURSOR Show(CCursor& cursor) {
    cursor.Show();
    return ::GetCursor();
}

TEST(Cursor, EachShowsItsOwnShape) {
    const std::pair<CCursor&, HCURSOR> cases[] = {
        {GetArrowCursor(), ::LoadCursorW(nullptr, IDC_ARROW)},
        {GetIBeamCursor(), ::LoadCursorW(nullptr, IDC_IBEAM)},
        {GetCrossCursor(), ::LoadCursorW(nullptr, IDC_CROSS)},
        {GetSizeBoxCursor(), ::LoadCursorW(nullptr, IDC_SIZENWSE)},
        {GetHandCursor(), LoadOwn(26005)},
        {GetClosedHandCursor(), LoadOwn(26006)},
        {GetZoomInCursor(), LoadOwn(26008)},
        {GetZoomOutCursor(), LoadOwn(26009)},
        {GetZoomCursor(), LoadOwn(26010)},
        {GetSplitHorizontalCursor(), LoadOwn(26021)},
        {GetSplitVerticalCursor(), LoadOwn(26022)},
        {GetMenuArrowCursor(), LoadOwn(26046)},
        {GetScrubCursor(), LoadOwn(26066)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(c.first), c.second) << "row " << &c - cases;
    }
    // No cursor has this number, so making one must throw rather than leave an empty handle.
    EXPECT_THROW(CSystemCursor{static_cast<CursorId>(26999)}, CSystemError);
}

TEST(Cursor, WaitCursorsGoRoundEightFramesEachAtItsOwnPace) {
    CWaitCursor fresh;
    // Nine steps for eight frames: the last, 8 % 8 = 0, shows the first frame again.
    for (int step = 0; step < 9; ++step) {
        EXPECT_EQ(Show(fresh), LoadOwn(26038 + step % 8)) << step;
    }

    GetWaitCursor().Restart();
    GetWaitCursor().Show();
    GetPreviewWaitCursor().Restart();
    // Restarting the preview's cursor leaves the one on the screen as it was.
    EXPECT_EQ(::GetCursor(), LoadOwn(26038));
    // This cursor moves two frames at each showing, from 26038 to 26040, where the fresh one above
    // moves by one.
    EXPECT_EQ(Show(GetWaitCursor()), LoadOwn(26040));
}

}  // namespace
}  // namespace Orvix
