/*
 * Works a button and a number field that each open a slider in a pop-up window, and checks the
 * messages that come up under the control's own id. A press may go straight on into a drag of the
 * pop-up's slider, while a short click leaves the pop-up open. Timing therefore matters: a drag
 * must wait for the pop-up to run, note the time, move, and outlast a click before it releases.
 * Screen points inside the pop-up are worked out from where the control lies, so they depend on
 * the pop-up's placement and margins.
 */
#include "controls/sliders/popup_slider.h"
#include "controls/fields/edit_number.h"
#include "controls/sliders/edit_popup_slider.h"
#include "core/time/clock.h"
#include "tests/controls/sliders/slider_fixture.h"
#include "tests/support/canvas.h"

#include <string>

namespace Orvix {
namespace {

const CObjID kButtonId = RegisterObjectId("test/popupSlider");
const CObjID kEditId = RegisterObjectId("test/editPopupSlider");

/// The pop-up's slider lies 3 pixels in from its window's left and 6 down, and its track begins half the end
/// allowance further in: value v of a range from 0 lies at v pixels along the track.
IntPoint TrackPoint(IntPoint popupCorner, ControlSize size, std::int32_t value) {
    // With a half allowance of 6, value 70 lies 3 + 6 + 70 = 79 pixels right of the corner and 12
    // below it. This holds only while the track has one pixel for each value.
    const std::int32_t halfAllowance = CVelmoraSlider::EndAllowance(kSlider_Standard, size) / 2;
    return popupCorner + IntPoint{3 + halfAllowance + value, 6 + 6};
}

/// Holds the button down longer than a click may take, so that the press counts as a drag. The time is taken once
/// the press has been handled: a busy machine may handle it well after it was sent.
UserStep OutlastAClick(const double& pressTime) {
    // Keeps a reference because the list of steps is built before the press, when the time is
    // still 0. A copy would measure from 0 and could let the release through at once. The variable
    // must therefore outlive the steps, which is why the tests pass a member of the fixture.
    return [&pressTime] { return GetTickTime() - pressTime > GetDoubleClickSeconds(); };
}

/// The pop-up's slider takes the keyboard target, so the button and all around it must be able to hold it, as the
/// frame panes of a dialog do.
class PopupSlider : public SliderTest {
protected:
    CPopupSlider& BuildButton(std::string_view properties = {}) {
        return Build<CPopupSlider>(
            "CFramePane(margin: 20) { CPopupSlider(view_id: 'test/popupSlider', slider_maximum: 100, "
            "slider_value: 20, icon: 'P_Reset_SM.png', button_style: kButtonStyle_Tool" +
                std::string{properties} + "); }",
            kButtonId);
    }

    static bool IsPressed(const CPopupSlider& button) { return button.GetButtonFlags().Has(kButton_Pressed); }
    // The pop-up object can outlast its closing, so a pointer that is not null does not yet mean
    // open. Before the first opening there may be none.
    static bool IsOpen(const CPopupSlider& button) { return button.GetPopup() && button.GetPopup()->IsRunning(); }

    double fPressTime = 0;
};

TEST_F(PopupSlider, APressGoesOnAsADragOfThePopUpsSliderAndClosesItAtTheRelease) {
    CPopupSlider& button = BuildButton();
    // The button's lower left corner, where the pop-up's upper left corner is expected.
    const IntPoint below = PointIn(button, {0, button.GetFrame().GetHeight()});
    // First waits until the pop-up runs, since a move sent earlier would find no slider there.
    // Only then is the time taken that the release is measured against.
    Perform({MoveTo(CenterOf(button)), Press(), [&] { return IsOpen(button); },
             [&] {
                 fPressTime = GetTickTime();
                 EXPECT_TRUE(IsPressed(button));
             },
             MoveTo(TrackPoint(below, kControlSize_Normal, 70)), OutlastAClick(fPressTime), Release()});
    EXPECT_EQ(fWindow.TakeMessages(kButtonId), "6:20,20,20 7:70,20,20 2:70,20,20 8:70,20,20")
        << "passed up under the button's id";
    EXPECT_EQ(button.GetValue(), 70);
    EXPECT_FALSE(IsOpen(button));
    EXPECT_FALSE(IsPressed(button));
}

TEST_F(PopupSlider, AfterAClickThePopUpStaysOpenTakesTheArrowKeysAndASecondClickClosesIt) {
    // Only the vertical keys differ: the value grows with Up in the default orientation and with
    // Down in the vertical one. Right adds and Left subtracts in both.
    const struct {
        const char* orientation;
        WORD increasing;
    } cases[] = {{"kControlOrient_Default", VK_UP}, {"kControlOrient_Vertical", VK_DOWN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        CPopupSlider& button = BuildButton(std::string{", control_orient: "} + c.orientation);
        Click(button);
        ASSERT_TRUE(IsOpen(button));
        EXPECT_TRUE(IsPressed(button));
        TakeScreenshot(*button.GetPopup())->KeepForPeople(std::string{"slider-popup-"} + c.orientation);
        fWindow.TakeMessages();

        TypeKey(c.increasing);
        TypeKey(VK_RIGHT, kModifier_Shift);
        TypeKey(VK_LEFT);
        // From 20 the first key gives 21, Shift+Right adds the larger step of 10 to make 31, and
        // Left takes 1 off again.
        EXPECT_EQ(fWindow.TakeMessages(kButtonId), "3:21,20,20 3:31,21,21 3:30,31,31");
        EXPECT_EQ(button.GetValue(), 30);

        // The click on the button must close the pop-up without opening it anew, although the same
        // button opens it when it is closed.
        Click(button);
        EXPECT_FALSE(IsOpen(button));
        EXPECT_FALSE(IsPressed(button)) << "closed by its own button";
        Click(button);
        EXPECT_TRUE(IsOpen(button));
        Click(fWindow);
        EXPECT_FALSE(IsOpen(button));
        EXPECT_FALSE(IsPressed(button)) << "closed by a click elsewhere";
        // The next round builds a button with the same id, and the lookup by id must not find this
        // one. The reference to the button is dead from here on.
        fWindow.DeleteChildren();
    }
}

TEST_F(PopupSlider, TheButtonHandsItsNumbersToThePopUp) {
    CPopupSlider& button = BuildButton();
    Click(button);
    ASSERT_TRUE(IsOpen(button));
    // 150 lies beyond the old maximum of 100, so the slider can show it only if the new range
    // reaches the open pop-up along with the value.
    button.SetValueAndRange(150, 0, 200);
    const CVelmoraSlider* const slider = button.GetPopup()->GetSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetValue(), 150);
    EXPECT_EQ(slider->GetMaximum(), 200);
    EXPECT_EQ(fWindow.TakeMessages(kButtonId), "");
}

class EditPopupSlider : public PopupSlider {
protected:
    // The default argument holds the whole range, so a test that passes properties replaces
    // maximum and value instead of adding to them.
    CEditPopupSlider& BuildField(std::string_view properties = ", slider_maximum: 100, slider_value: 20") {
        return Build<CEditPopupSlider>("CFramePane(margin: 20) { CEditPopupSlider(view_id: 'test/editPopupSlider'" +
                                           std::string{properties} + "); }",
                                       kEditId);
    }

    /// The pop-up's right edge lines up with the control's, 3 pixels below it.
    static IntPoint PopupCorner(const CEditPopupSlider& control) {
        // The pop-up is as wide as 101 positions, one for each value from 0 to 100, plus the
        // allowance and 5 pixels. Hence the corner is right only for the default range.
        const std::int32_t allowance = CVelmoraSlider::EndAllowance(kSlider_Standard, kControlSize_Small);
        const IntPoint size = control.GetFrame().GetSize();
        return PointIn(control, {size.x - (101 + allowance + 5), size.y + 3});
    }
};

TEST_F(EditPopupSlider, IsWideEnoughForEveryDigitOfItsRangeAndItsSign) {
    // Takes the width before deleting the control, and deletes it so that the next one can be
    // built under the same id.
    const auto widthFor = [&](const char* range) {
        const std::int32_t width = BuildField(range).GetFrame().GetWidth();
        fWindow.DeleteChildren();
        return width;
    };
    // -5 to 250 needs three digits and a sign, as much room as the four digits of 9999. In the
    // last comparison a text_digits of 4 widens a field whose range needs a single digit.
    const std::int32_t signed3 = widthFor(", slider_minimum: -5, slider_maximum: 250");
    EXPECT_EQ(signed3, widthFor(", slider_maximum: 9999"));
    EXPECT_GT(signed3, widthFor(", slider_maximum: 250"));
    EXPECT_EQ(widthFor(", slider_maximum: 9, text_digits: 4"), widthFor(", slider_maximum: 1000"));
}

TEST_F(EditPopupSlider, ThePopUpOpensBelowTheFieldAndKeepsItInStep) {
    CEditPopupSlider& control = BuildField();
    const IntRect button = control.GetButtonRect();
    const IntPoint onButton = PointIn(control, {button.left + 9, button.GetHeight() / 2});
    Perform({MoveTo(onButton), Press(), [&] { return control.GetPopup() && control.GetPopup()->IsRunning(); },
             [&] { fPressTime = GetTickTime(); }, MoveTo(TrackPoint(PopupCorner(control), kControlSize_Small, 70)),
             OutlastAClick(fPressTime), Release()});
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "6:20,20,20 7:70,20,20 2:70,20,20 8:70,20,20");
    ASSERT_NE(control.GetField(), nullptr);
    EXPECT_EQ(control.GetField()->GetValue(), 70);
    EXPECT_FALSE(control.GetPopup()->IsRunning());

    // The pop-up is closed by now but still exists, and a step in the field from 70 to 80 must
    // reach it all the same, so that it opens at the right value next time.
    control.GetField()->TakeTarget();
    TypeKey(VK_UP, kModifier_Shift);
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "3:80,70,70") << "the field steps, and the pop-up follows";
    EXPECT_EQ(control.GetPopup()->GetValue(), 80);
}

TEST_F(EditPopupSlider, IgnoresItsButtonWhileDisabled) {
    CEditPopupSlider& control = BuildField();
    control.Disable();
    Click(control);
    // Aims at the right end of the control, as the click before it went to the control as a whole.
    // A null pop-up shows that none was even created.
    Perform({MoveTo(PointIn(control, {control.GetFrame().GetWidth() - 5, 5})), Press(), Release()});
    EXPECT_EQ(control.GetPopup(), nullptr);
}

}  // namespace
}  // namespace Orvix
