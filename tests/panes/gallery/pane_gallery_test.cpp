// One dialog of the panes that show something of their own, built from layout text as the plug-in's dialogs are: a
// tool grid with its divider, a grid of pictures, a well pop-up, a field with a pop-up slider and a static image,
// enabled and disabled, in both looks.
#include "controls/drawn_buttons/tool_button.h"
#include "tests/controls/drawn_buttons/tool_set_fixture.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/scoped_look.h"
#include "tests/windows/views/panes_in_sight.h"
#include "windows/window/dialog.h"

#include <string>

namespace Orvix {
namespace {

constexpr const char* kLayout = R"(
    CDialog(window_title: 'Panes', placement: place_row, margin: 12, spacing: 16,
            window_features: kWin_CanMove + kWin_CanTarget) {
        CFramePane(placement: place_column, spacing: 8) {
            CToolGrid(view_id: 'gallery/tools', cell_count_x: 3, tool_frame: kToolFrame_LDiv) {
                CToolButton(view_id: 'gallery/brush', frame_interior: 0, tool_set: 'gallery/toolSet');
                CToolButton(view_id: 'gallery/pen', frame_interior: 1, tool_set: 'gallery/toolSet');
                CToolButton(view_id: 'gallery/eraser', frame_interior: 2, tool_set: 'gallery/toolSet');
            }
            CWellPopup(view_id: 'gallery/well', width: 90, height: 22);
            CEditPopupSlider(view_id: 'gallery/editPopupSlider', slider_maximum: 100, slider_value: 25,
                             decimal_digits: 0);
        }
        CFramePane(placement: place_column, spacing: 8) {
            CGridPane(view_id: 'gallery/grid', cell_count: 2, cell_size: 36, cell_spacing: 2) {
                CStaticImage(view_id: 'gallery/dialA', frame_interior: 0, icon: 'Dial.png');
                CStaticImage(view_id: 'gallery/dialB', frame_interior: 3, icon: 'Dial.png');
            }
            CStaticImage(view_id: 'gallery/image', icon: 'P_Reset_SM.png', frame_style: kFrameIn3D,
                         interior_width: 24, interior_height: 24);
        }
    })";

constexpr const char* kPanes[] = {"gallery/tools", "gallery/well", "gallery/editPopupSlider", "gallery/grid",
                                  "gallery/image"};

class PaneGallery : public PaneTest {
protected:
    PaneGallery() {
        for (const auto& [id, tool] :
             {std::pair{"gallery/brush", &fBrush}, {"gallery/pen", &fPen}, {"gallery/eraser", &fEraser}})
            fTools.Name(RegisterObjectId(id), *tool);
        fTools.Choose({&fPen, nullptr});
        fDialog.LoadLayoutText(kLayout);
        ActivateAndWait(fDialog);
        Settle();
    }

    CPane& Find(const char* key) { return FindBuilt(fDialog, key); }

    /// Fails for each pane that is cut off, covers another, or shows a single colour.
    void ExpectEveryPaneInSight(const char* state) {
        ExpectGalleryInSight(fDialog, kPanes, std::string{"panes-"} + state);
    }

    EventLog fToolLog;
    const CStateImageSetRef fIcon = CStateImageSetRef::FromResourceName("P_Reset_SM.png");
    TestTool fBrush{"brush", fToolLog, fIcon};
    TestTool fPen{"pen", fToolLog, fIcon};
    TestTool fEraser{"eraser", fToolLog, fIcon};
    TestToolSet fTools{RegisterObjectId("gallery/toolSet"), fToolLog};

    /// Sized by the layout.
    CDialog fDialog{CurrentProcess(), {}, WindowPlacement{kMonitor_Main, {}, {60, 60}}, {}};
};

TEST_F(PaneGallery, ShowsEveryPaneWholeAndApartEnabledAndDisabled) {
    ExpectEveryPaneInSight("enabled");
    for (const char* key : kPanes)
        Find(key).Disable();
    Settle();
    ExpectEveryPaneInSight("disabled");
}

TEST_F(PaneGallery, ShowsEveryPaneInTheClassicLookToo) {
    const ScopedLook classic{Look::Classic};
    fDialog.InvalidateAll();
    Settle();
    ExpectEveryPaneInSight("classic-enabled");
    for (const char* key : kPanes)
        Find(key).Disable();
    Settle();
    ExpectEveryPaneInSight("classic-disabled");
}

}  // namespace
}  // namespace Orvix
