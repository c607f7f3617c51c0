/*
 * Drives a zoom panel and the zoom and progress combo in windows on the screen, with simulated
 * mouse and key input, and checks texts, frames, flags, commands and pixels. The first fixture
 * holds a window that logs commands, a panel built into it and a menu of two entries, which a test
 * attaches with SetMenu when it wants one. Input goes through Perform as a list of steps, so that
 * a step can look at the panel while the menu's own loop runs. Such steps store what they see in
 * locals, which are checked after Perform returns. The second fixture gives the combo a plain
 * window.
 */
#include "panes/progress/zoom_panel.h"
#include "controls/drawn_buttons/icon_button.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "panes/menus/menu.h"
#include "panes/menus/text_item.h"
#include "panes/progress/system_progress.h"
#include "panes/progress/zoom_progress_combo.h"
#include "tests/panes/menus/menu_test_support.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/scoped_look.h"

#include <vector>

namespace Orvix {
namespace {

const CObjID kFit = RegisterCommandId("test/zoom/fit");
const CObjID kActual = RegisterCommandId("test/zoom/actual");

/// Logs the commands that climb to it, and enables every menu item.
class ZoomWindow final : public CommandWindow {
public:
    bool DoMenu(const CMenuMessage& message) override {
        message.SendToMenu(true);
        return true;
    }
};

/// Whether part of the window waits to be painted.
bool HasPendingPaint(const CWindow& window) {
    // With a null rectangle and FALSE the call only reports whether an update region exists. It
    // neither validates the region nor has the background erased, so asking does not change the
    // answer.
    return ::GetUpdateRect(window.GetWindowHandle(), nullptr, FALSE) != 0;
}

class ZoomPanel : public PaneTest {
protected:
    ZoomPanel() {
        fMenu.Add<CCommandItem>("Fit", kFit, kItem_DefaultEnabled);
        fMenu.Add<CCommandItem>("Actual Pixels", kActual, kItem_DefaultEnabled);
        // Gets the first painting out of the way, so that a pending paint found later comes from
        // the test's own call.
        Settle();
    }

    /// A screen point in the field, left of its arrow.
    IntPoint InField() const { return PointIn(fPanel, {fPanel.GetFieldRect().left + 10, 9}); }
    // Five pixels in from the column's left edge, and at 9 of the panel's 18 pixels of height.
    IntPoint InArrow() const { return PointIn(fPanel, {fPanel.GetArrowColumn().left + 5, 9}); }

    // Declared before fPanel, whose initialiser adds the panel to this window: members are
    // initialised in the order of their declaration.
    ZoomWindow fWindow;
    CZoomPanel& fPanel =
        fWindow.Add<CZoomPanel>(IntRect{20, 20, 133, 38}, kView_NoOptions, kBind_Fixed, CObjID{}, false);
    CMenu fMenu{CObjID{}, kMenu_NoMessage};
};

TEST_F(ZoomPanel, ShowsTheZoomAsAPercentageAndRedrawsOnlyForAChange) {
    const struct {
        double zoom;
        const char* text;
    } cases[] = {{0.25, "25%"}, {1.0 / 3, "33.3%"}, {8, "800%"}, {0.0625, "6.3%"}};
    // The cases share one panel and successive zooms differ, so the first SetZoom of a case is a
    // real change. A third gives 33.3 and 0.0625, which is 6.25 %, gives 6.3: one decimal at most,
    // and none for a whole number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CStr expected{c.text};
        // The table is written with a point, while the panel shows the decimal separator of the
        // locale.
        expected.LocalizeDecimalPoint();
        fPanel.SetZoom(c.zoom);
        EXPECT_EQ(fPanel.GetZoomText(), expected);
        EXPECT_TRUE(HasPendingPaint(fWindow));
        // Clears the paint that the first call asked for; otherwise it would be taken for the work
        // of the second call.
        Settle();
        fPanel.SetZoom(c.zoom);
        EXPECT_FALSE(HasPendingPaint(fWindow)) << "the same zoom again";
    }
}

TEST_F(ZoomPanel, ItsButtonsSendTheirCommandsAndNeverOpenTheMenu) {
    fPanel.SetMenu(&fMenu);
    ASSERT_NE(fPanel.GetDecButton(), nullptr);
    ASSERT_NE(fPanel.GetIncButton(), nullptr);
    // The buttons lie side by side from the panel's left edge, 19 pixels wide each, over the full
    // height of 18.
    EXPECT_EQ(fPanel.GetDecButton()->GetFrame(), (IntRect{0, 0, 19, 18}));
    EXPECT_EQ(fPanel.GetIncButton()->GetFrame(), (IntRect{19, 0, 38, 18}));

    // A menu that opened would hold the clicks in its own loop.
    Click(*fPanel.GetDecButton());
    Click(*fPanel.GetIncButton());
    Click(*fPanel.GetIncButton());
    EXPECT_EQ(fWindow.fCommands,
              (std::vector<CObjID>{kZoomPanel_DecButton, kZoomPanel_IncButton, kZoomPanel_IncButton}));
}

TEST_F(ZoomPanel, APressOnTheFieldPopsUpTheMenuAboveItAndSendsTheChoice) {
    fPanel.SetMenu(&fMenu);
    const HMENU native = fMenu.GetNativeMenu();
    // Filled by a step while the menu is open, because the pressed flag is gone again once Perform
    // has returned.
    ZoomPanelFlags flagsWhileOpen;
    IntRect entry;
    // The step that returns a bool looks for the menu's window before the next one reads an
    // entry's rectangle from it. Entries count from zero, so entry 1 is "Actual Pixels" and
    // kActual is the command to expect.
    Perform({
        MoveTo(InField()),
        Press(),
        Release(),
        [] { return FindShownMenuWindow() != nullptr; },
        [&] {
            flagsWhileOpen = fPanel.GetFlags();
            entry = GetEntryScreenRect(native, 1);
        },
        MoveToEntry(native, 1),
        Press(),
        Release(),
    });
    EXPECT_EQ(fWindow.fCommands, (std::vector<CObjID>{kActual}));
    EXPECT_TRUE(flagsWhileOpen.Has(kZoomPanel_FieldPressed)) << "the field looks pressed while the menu is open";
    EXPECT_FALSE(fPanel.GetFlags().Has(kZoomPanel_FieldPressed));
    const IntPoint corner = PointIn(fPanel, {fPanel.GetFieldRect().left, 0});
    // Four pixels of slack leave room for the menu's border, since the entry is measured and not
    // the menu's window.
    EXPECT_NEAR(entry.left, corner.x, 4) << "the menu's left edge at the field's";
    EXPECT_LE(entry.bottom, corner.y + 1) << "and the menu above it";
}

TEST_F(ZoomPanel, WithoutVisualStylesTheFieldIsDrawnByHandAndLooksPressedWhileTheMenuIsOpen) {
    const ScopedLook look{Look::Classic};
    fPanel.SetMenu(&fMenu);
    // The fixture has already painted the panel in the former look, so it must be painted again
    // before the pictures are taken.
    fPanel.InvalidateWhole();
    const IntRect field = fPanel.GetFieldRect();
    // Starts 19 pixels in from the field's right edge and is 18 wide, so the outermost pixel at
    // the right, the top and the bottom stays out of the comparison.
    const IntRect arrowOnScreen = IntRect::At(PointIn(fPanel, {field.right - 19, 1}), {18, field.GetHeight() - 2});
    const auto before = TakeScreenshot(arrowOnScreen);
    const auto ring = TakeScreenshot(IntRect::At(PointIn(fPanel, {field.left + 1, 8}), {1, 1}));
    EXPECT_EQ(ring->At({0, 0}), Canvas::ToRgb(kBlack)) << "the sunken field's inner ring";

    // Stays null unless the capturing step ran, hence the ASSERT before it is dereferenced.
    std::unique_ptr<Canvas> pressed;
    Perform({
        MoveTo(InField()),
        Press(),
        Release(),
        [] { return FindShownMenuWindow() != nullptr; },
        [&] { pressed = CaptureScreen(arrowOnScreen); },
        Type(VK_ESCAPE),
    });
    ASSERT_TRUE(pressed);
    EXPECT_NE(pressed->Sketch(), before->Sketch()) << "the arrow looks pressed";
    EXPECT_TRUE(fWindow.fCommands.empty()) << "Escape chose nothing";
    EXPECT_EQ(TakeScreenshot(arrowOnScreen)->Sketch(), before->Sketch()) << "and is let go afterwards";
}

TEST_F(ZoomPanel, WithoutAMenuOrWhenDisabledTheFieldDoesNothing) {
    // Comes before SetMenu, while the panel has no menu to open.
    Perform({MoveTo(InField()), Press(), Release()});
    EXPECT_FALSE(fPanel.GetFlags().Has(kZoomPanel_FieldPressed));

    fPanel.SetMenu(&fMenu);
    // From here on there is a menu, and only the disabled state holds it back.
    fPanel.Disable();
    Perform({MoveTo(InField()), Press(), Release()});
    EXPECT_TRUE(fWindow.fCommands.empty());
    EXPECT_EQ(CMenu::GetTrackedMenu(), nullptr);
}

TEST_F(ZoomPanel, TheArrowColumnRollsOverAlone) {
    Perform({MoveTo(InField())});
    EXPECT_FALSE(fPanel.GetFlags().Has(kZoomPanel_ArrowRollover));
    Perform({MoveTo(InArrow())});
    EXPECT_TRUE(fPanel.GetFlags().Has(kZoomPanel_ArrowRollover));
    Perform({MoveTo(InField())});
    EXPECT_FALSE(fPanel.GetFlags().Has(kZoomPanel_ArrowRollover));
    Perform({MoveTo(InArrow())});
    // This point is well outside the panel, which covers 20 to 133 across and 20 to 38 down. The
    // move onto the arrow just before sets the flag again, so the check cannot pass on a flag that
    // was already clear.
    Perform({MoveTo(PointIn(fWindow, {300, 150}))});
    EXPECT_FALSE(fPanel.GetFlags().Has(kZoomPanel_ArrowRollover)) << "leaving the panel";
}

TEST_F(ZoomPanel, LayoutsGiveThePanelAndTheComboTheirDefaultSizes) {
    CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
    context.Generate(R"(
        CPane(placement: place_column) {
            CZoomPanel(view_id: 'test/outside');
            CZoomPanel(view_id: 'test/inside', in_scroll_gap: true);
            CZoomProgressCombo(view_id: 'test/combo');
            CZoomProgressCombo(view_id: 'test/gapcombo', in_scroll_gap: true);
            CPane(view_id: 'test/widths', width: kZoomPanel_DefaultWidth + kZoomCombo_DefaultWidth, height: 1);
        })");
    const auto sizeOf = [&](const char* id) {
        const CView* view = fWindow.FindChild(RegisterObjectId(id));
        // A view that is not found yields a size that no check expects, so the test fails there
        // instead of dereferencing null.
        return view ? view->GetFrame().GetSize() : IntPoint{-1, -1};
    };
    EXPECT_EQ(sizeOf("test/outside"), (IntPoint{113, 18}));
    EXPECT_EQ(sizeOf("test/inside"), (IntPoint{112, 16}));
    EXPECT_EQ(sizeOf("test/combo"), (IntPoint{233, 18}));
    EXPECT_EQ(sizeOf("test/gapcombo"), (IntPoint{232, 16}));
    // The layout text itself adds the two constants: 112 + 232 = 344. They are the widths for a
    // scroll gap; outside one, the panel and the combo are one pixel wider each.
    EXPECT_EQ(sizeOf("test/widths").x, 112 + 232);
    const auto* combo = dynamic_cast<CZoomProgressCombo*>(fWindow.FindChild(RegisterObjectId("test/combo")));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->IsTargetable()) << "a combo is always a target";
}

class ZoomProgressCombo : public PaneTest {
protected:
    TestWindow fWindow;
};

TEST_F(ZoomProgressCombo, HoldsAZoomPanelAndABarThatVanishesWhenFull) {
    auto& combo =
        fWindow.Add<CZoomProgressCombo>(IntRect{20, 20, 253, 38}, kView_NoOptions, kBind_Fixed, CObjID{}, false);
    CZoomPanel* zoom = combo.GetZoomPanel();
    CSystemProgress* bar = combo.GetProgress();
    ASSERT_TRUE(zoom && bar);
    // Of the combo's 233 pixels the panel takes 113 and one stays free. The bar then runs from 114
    // to 232, one pixel short of the right edge and two in from the top and the bottom.
    EXPECT_EQ(zoom->GetFrame(), (IntRect{0, 0, 113, 18}));
    EXPECT_EQ(bar->GetFrame(), (IntRect{114, 2, 232, 16}));
    EXPECT_TRUE(bar->IsAutoHide());
    Settle();

    const Canvas::Rgb face = Canvas::ToRgb(combo.GetBackFill().fill.GetColor());
    const CColor selection = TheDrawTools()->GetSelectionColor();
    const IntRect barOnScreen = IntRect::At(PointIn(*bar, {}), bar->GetFrame().GetSize());
    // Half full must show the selection colour. That proves that the picture is taken in the right
    // place, so that the count of zero after SetFull means a hidden bar.
    bar->ApplyValue(0.5, Repaint::Now);
    EXPECT_NE(TakeScreenshot(barOnScreen)->Count(selection), 0);
    bar->SetFull(Repaint::Now);
    const auto shot = TakeScreenshot(barOnScreen);
    EXPECT_EQ(shot->Count(selection), 0) << "the bar is gone";
    EXPECT_EQ(shot->At({bar->GetFrame().GetWidth() / 2, 1}), face) << "and the combo's fill shows";

    // Ends the bar's life, so the local pointer must not be used below. The combo has to answer
    // null from now on instead of handing out the old pointer.
    combo.DeleteChild(*bar);
    EXPECT_EQ(combo.GetProgress(), nullptr);
    EXPECT_NE(combo.GetZoomPanel(), nullptr);
}

}  // namespace
}  // namespace Orvix
