// One dialog that holds every control, built from layout text as the plug-in's dialogs are. It checks what a person
// would see at once: every control is there, none covers another or is cut off by the window, and each shows
// something, enabled and disabled.
#include "controls/choices/combo_box.h"
#include "controls/choices/radio_popup.h"
#include "controls/fields/edit_string.h"
#include "controls/native/system_control.h"
#include "tests/controls/control_fixture.h"
#include "tests/controls/drawn_buttons/tool_set_fixture.h"
#include "tests/support/canvas.h"
#include "tests/windows/views/panes_in_sight.h"
#include "windows/window/dialog.h"

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Orvix {
namespace {

// Values are set away from empty or zero where the layout can do it, so that the controls have
// something to draw. The tool_set key has to match the id given to fTools, and the tool buttons'
// ids must match those named in the constructor. A control added here is checked for sight only if
// its id also goes into kControls.
constexpr const char* kLayout = R"(
    CDialog(window_title: 'Controls', placement: place_row, margin: 12, spacing: 16,
            window_features: kWin_CanMove + kWin_CanTarget) {
        CPane(placement: place_column, spacing: 8) {
            CStaticText(view_id: 'gallery/label', text: '&Exposure of the brightest image:', hotkey_id: 'gallery/text');
            CEditString(view_id: 'gallery/text', text_characters: 12);
            CEditNumber(view_id: 'gallery/number', text_digits: 6, number_minimum: 0, number_maximum: 100,
                        number_value: 42);
            CEditSlider(view_id: 'gallery/editSlider', width: 180, slider_maximum: 100, slider_value: 50,
                        increment: 1, text_digits: 5);
            CVelmoraSlider(view_id: 'gallery/slider', width: 180, slider_maximum: 255, slider_value: 255);
            CRadioPopup(view_id: 'gallery/popup', width: 140);
            CComboBox(view_id: 'gallery/combo', width: 140, combo_editable: true, max_characters: 7);
        }
        CPane(placement: place_column, spacing: 8) {
            CCheckButton(view_id: 'gallery/check', button_label: 'Remove ghosts', button_value: kOn);
            CRadioButton(view_id: 'gallery/radio', button_label: '16 Bit');
            CButton(view_id: 'gallery/bevel', width: 60, height: 22, button_kind: kCheckButton,
                    button_style: kButtonStyle_Bevel);
            CIconButton(view_id: 'gallery/icon', width: 18, height: 18, button_kind: kPushButton,
                        button_style: kButtonStyle_Tool, icon: 'P_Reset_SM.png');
            CScrollBar(view_id: 'gallery/nativeBar', width: 160, slider_orientation: kSlider_Horizontal,
                       number_maximum: 100, scroll_page: 20);
            CCustomScrollbar(view_id: 'gallery/drawnBar', width: 160, slider_orientation: kSlider_Horizontal,
                             number_maximum: 100, scroll_page: 20, scrollbar_style: kScrollbarStyle_Ferrant);
            CPane(placement: place_row, spacing: 8) {
                CToolButton(view_id: 'gallery/tool', tool_set: 'gallery/tools');
                CToolButton(view_id: 'gallery/otherTool', tool_set: 'gallery/tools');
                CAngleSlider(view_id: 'gallery/dial', slider_maximum: 360, slider_value: 60);
                CPopupSlider(view_id: 'gallery/popupSlider', icon: 'P_Reset_SM.png', button_style: kButtonStyle_Tool,
                             slider_maximum: 100);
            }
            CEditPopupSlider(view_id: 'gallery/editPopupSlider', slider_minimum: -5, slider_maximum: 250,
                             slider_value: 128, decimal_digits: 0);
            CPane(placement: place_row, spacing: 8) {
                CPushButton(view_id: 'gallery/cancel', button_label: 'Cancel', cancel_button: true);
                CPushButton(view_id: 'gallery/ok', button_label: 'OK', default_button: true);
            }
        }
    })";

// Drives both the sight check and the disabling, so it has to name each control of the layout. A
// composite control is listed once, under its own id; its native children are reached by walking
// the tree.
constexpr const char* kControls[] = {
    "gallery/label", "gallery/text",      "gallery/number",   "gallery/editSlider",  "gallery/slider",
    "gallery/popup", "gallery/combo",     "gallery/check",    "gallery/radio",       "gallery/bevel",
    "gallery/icon",  "gallery/nativeBar", "gallery/drawnBar", "gallery/cancel",      "gallery/ok",
    "gallery/tool",  "gallery/otherTool", "gallery/dial",     "gallery/popupSlider", "gallery/editPopupSlider",
};

class Gallery : public ControlTest {
protected:
    // The tools are named and the brush is chosen before the layout is loaded, so the set can
    // already answer for both button ids when the tool buttons are built. The popup, the combo box
    // and the text field are filled afterwards, because they exist only once the layout has been
    // read.
    Gallery() {
        fTools.Name(RegisterObjectId("gallery/tool"), fBrush);
        fTools.Name(RegisterObjectId("gallery/otherTool"), fPen);
        fTools.Choose({&fBrush, nullptr});
        fDialog.LoadLayoutText(kLayout);
        // The reference cast throws if the layout gives this id to another class, so a mismatch
        // stops the test here and not later with a null pointer.
        auto& popup = dynamic_cast<CRadioPopup&>(Find("gallery/popup"));
        for (const char* item : {"8 Bit", "16 Bit", "32 Bit"})
            popup.AppendItem(item);
        popup.SetValue(2, Repaint::Later);
        auto& combo = dynamic_cast<CComboBox&>(Find("gallery/combo"));
        for (const char* item : {"1/60", "1/15", "1/4"})
            combo.AddItem(item);
        // Four characters, within the limit of 7 that the layout sets for this box.
        combo.SetText("1/15");
        dynamic_cast<CEditString&>(Find("gallery/text")).SetText("Courtyard at dusk");
        // Comes after the filling, so the checks meet a window whose controls already have their
        // contents.
        ActivateAndWait(fDialog);
        Settle();
    }

    CPane& Find(const char* key) { return FindBuilt(fDialog, key); }

    /// Fails for each control that is cut off, covers another, or shows a single colour.
    void ExpectEveryControlInSight(const char* state) {
        // The state becomes part of the name, "controls-enabled" or "controls-disabled", which
        // keeps the two passes apart.
        ExpectGalleryInSight(fDialog, kControls, std::string{"controls-"} + state);
    }

    /// Every native control of the tree, the children of composite controls too.
    static void ExpectNativeControlsEnabled(const CView& view, bool enabled) {
        // Visits each child, checks it if it is native, and then goes down into it either way,
        // because a composite that is not native itself may hold native ones. The view passed in
        // is not checked. EXPECT does not stop the walk, so one run names every control in the
        // wrong state.
        for (CPane* const child : view.GetChildren()) {
            if (const auto* native = dynamic_cast<const CSystemControl*>(child)) {
                // Asks Windows about the real control and not the class about its own flag.
                // IsWindowEnabled returns an integer that is nonzero for enabled, so it is turned
                // into a bool before the comparison.
                EXPECT_EQ(::IsWindowEnabled(native->GetNativeControl()) != FALSE, enabled) << NameOf(*child);
            }
            // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a view has no null child.
            ExpectNativeControlsEnabled(*child, enabled);
        }
    }

    // On a reference to a polymorphic object typeid gives the actual class, so a failure names the
    // control and not just CPane. The spelling depends on the compiler, so it serves for messages
    // and not for comparisons.
    static std::string NameOf(const CPane& pane) { return typeid(pane).name(); }

    // The tool buttons' set, whose brush is chosen.
    EventLog fToolLog;
    TestTool fBrush{"brush", fToolLog, CStateImageSetRef::FromResourceName("P_Reset_SM.png")};
    TestTool fPen{"pen", fToolLog, CStateImageSetRef::FromResourceName("P_Reset_SM.png")};
    // The order of these members counts. The log comes before the tools and the set, which refer
    // to it, and fDialog comes last: members are destroyed in reverse, so the dialog and its tool
    // buttons go while the set and its tools still exist.
    TestToolSet fTools{RegisterObjectId("gallery/tools"), fToolLog};

    /// Sized by the layout.
    CDialog fDialog{CurrentProcess(), {}, WindowPlacement{kMonitor_Main, {}, {60, 60}}, {}};
};

// The enabled pass comes first and shows that the native controls start out enabled, so the later
// check really sees a change.
TEST_F(Gallery, ShowsEveryControlWholeAndApartEnabledAndDisabled) {
    ExpectEveryControlInSight("enabled");
    ExpectNativeControlsEnabled(fDialog, true);

    // Only the listed controls are disabled, not the dialog. The last check therefore also proves
    // that a composite such as the edit slider passes the state on to the native controls inside
    // it; one that stayed enabled would be named.
    for (const char* key : kControls)
        Find(key).Disable();
    Settle();
    ExpectEveryControlInSight("disabled");
    ExpectNativeControlsEnabled(fDialog, false);
}

}  // namespace
}  // namespace Orvix
