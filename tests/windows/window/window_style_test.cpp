/*
 * Checks how GetWindowStyle turns a window kind and the features asked for into a native style, an
 * extended style, the features granted and a modal flag. One table holds a row per case, and a
 * single loop puts the rows through the same four expectations.
 */
#include "windows/window/window_style.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(WindowStyle, KindAndFeaturesDecideTheNativeFrame) {
    // What some kinds grant whatever is asked: the first row asks for nothing and still gets both.
    const WindowFeatures document = kWin_CanMove | kWin_CanClose;
    const struct {
        const char* why;
        WindowKind kind;
        WindowFeatures asked;
        DWORD style, extendedStyle;
        // What remains once the kind has decided, which can be fewer or more features than were
        // asked for.
        WindowFeatures given;
    } cases[] = {
        {"a document always moves and closes", kWin_Document, {}, 0x02C80000, 0x100, document},
        {"a full document", kWin_Document, kWin_AllFeatures, 0x02CF0000, 0, kWin_AllFeatures},
        {"no size box without sizing", kWin_MDIFrame, kWin_HasSizeBox | kWin_LiveResize, 0xC80000, 0x100, document},
        {"an alert only moves", kWin_Alert, kWin_AllFeatures, 0xC00000, 0x9, kWin_CanMove | kWin_DisableOwner},
        {"a fixed dialog", kWin_Dialog, document, 0xC80000, 0x1, document | kWin_DisableOwner},
        {"a sizeable dialog", kWin_Dialog, kWin_CanMove | kWin_CanSize, 0xC40000, 0,
         kWin_CanMove | kWin_CanSize | kWin_DisableOwner},
        {"a dialog without a caption", kWin_Dialog, kWin_CanClose | kWin_CanSize, 0x80400000, 0, kWin_DisableOwner},
        {"a palette", kWin_Palette, kWin_CanClose, 0xC80000, 0x80, document},
        {"a toolbar", kWin_Toolbar, kWin_AllFeatures | kWin_DropFiles, 0x80800000, 0, kWin_DropFiles},
        {"a pop-up", kWin_Popup, kWin_CanMove | kWin_DisableOwner | kWin_CanTarget, 0x80400000, 0x8, kWin_CanTarget},
        {"an MDI document", kWin_MDIDocument, kWin_CanZoom, 0x44C90000, 0x140, document | kWin_CanZoom},
        {"an unknown kind", WindowKind{15}, kWin_CanClose, 0, 0, kWin_CanClose},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since all rows fail on the same source lines.
        SCOPED_TRACE(c.why);
        const WindowStyle style = GetWindowStyle(c.kind, c.asked);
        EXPECT_EQ(style.fStyle, c.style);
        EXPECT_EQ(style.fExtendedStyle, c.extendedStyle);
        EXPECT_EQ(style.fFeatures.GetBits(), c.given.GetBits());
        // Follows from the kind alone, so the table has no column for it.
        EXPECT_EQ(style.fModal, c.kind == kWin_Alert || c.kind == kWin_Dialog);
    }
}

}  // namespace
}  // namespace Orvix
