/*
 * Builds an edit slider from layout text in a recording window, works it with simulated mouse and
 * keys, and compares the control's value, the field's text and the slider's position after each
 * action. The messages that reach the window are checked as well, as one string in the order they
 * came. BuildEditSlider empties that record once the layout stands, so an expected string starts
 * with the test's own first action or with whatever followed its last TakeMessages. Pixel
 * positions follow from the layout's numbers, so a change of range or positions there also moves
 * the points that OnTrack aims at.
 */
#include "controls/sliders/edit_slider.h"
#include "controls/fields/edit_number.h"
#include "controls/static_text/static_text.h"
#include "core/ids/standard_ids.h"
#include "tests/controls/sliders/slider_fixture.h"
#include "tests/support/message_box_watcher.h"

#include <string>

namespace Orvix {
namespace {

const CObjID kEditId = RegisterObjectId("test/edit");
const CObjID kLabelId = RegisterObjectId("test/label");
// A plain number field with the same text_digits as the edit slider, there to be measured against.
// One test also uses it as a hot-key target other than the edit slider.
const CObjID kReferenceId = RegisterObjectId("test/reference");

/// Like a toning setting of the main dialog: a range of 0 to 100 over 201 positions, so 213 pixels wide, with a track
/// from 6 to 206 on which each value has two pixels: value = (position - 6) / 2.
std::string EditSliderLayout(std::string_view properties = {}, std::string_view children = {}) {
    // The extra properties go behind the fixed ones, so they must begin with a comma, and a name
    // given again, such as major_increment, stands twice with the test's value last. Children
    // replace the default label rather than join it, so a test that passes its own must include
    // 'test/label' if it looks for that id.
    return R"(
        CPane(margin: 10, placement: place_column, spacing: 10, view_target: true) {
            CEditSlider(view_id: 'test/edit', slider_maximum: 100, slider_value: 50, increment: 1,
                        major_increment: 10, decimal_digits: 0, max_characters: 5, text_digits: 5,
                        slider_positions: 201, slider_default: 20)" +
           std::string{properties} + ") {" +
           std::string{children.empty() ? "CStaticText(view_id: 'test/label', text: '&Level', "
                                          "frame_interior: kInterior_FrameInterior);"
                                        : children} +
           R"(}
            CEditNumber(view_id: 'test/reference', text_digits: 5);
        })";
}

class EditSlider : public SliderTest {
protected:
    CEditSlider& BuildEditSlider(std::string_view properties = {}, std::string_view children = {}) {
        CEditSlider& edit = Build<CEditSlider>(EditSliderLayout(properties, children), kEditId);
        fWindow.TakeMessages();
        return edit;
    }
    static CEditNumber& FieldOf(const CEditSlider& edit) { return *edit.GetField(); }
    static CVelmoraSlider& SliderOf(const CEditSlider& edit) { return *edit.GetSlider(); }
    static std::string TextOf(const CEditSlider& edit) { return std::string{FieldOf(edit).GetText().GetBytes()}; }
    /// A point on the slider's thumb band, where the thumb would be at the value.
    static IntPoint OnTrack(const CEditSlider& edit, double value) {
        // Value 70 lies at 6 + 140 = 146 pixels along. The product is cut to a whole pixel, which
        // loses nothing for whole and half values.
        return At(SliderOf(edit), 6 + static_cast<std::int32_t>(2 * value), 8);
    }
};

TEST_F(EditSlider, PlacesTheFieldAboveTheEndOfTheTrackAndTheLabelBeside) {
    const CEditSlider& edit = BuildEditSlider();
    const IntRect pane = edit.GetBounds();
    const IntRect field = FieldOf(edit).GetFrame();
    const IntRect slider = SliderOf(edit).GetFrame();
    const IntPoint fieldSize = fWindow.FindChild(kReferenceId)->GetFrame().GetSize();

    EXPECT_EQ(field.GetSize(), fieldSize) << "measured as a number field measures itself";
    EXPECT_EQ(pane.GetWidth(), std::max(fieldSize.x + 12, 213));
    // The slider's top lies 14 above the pane's bottom, so with this height it falls exactly on
    // the field's bottom edge: the two touch without overlapping.
    EXPECT_EQ(pane.GetHeight(), 12 + 2 + fieldSize.y);
    EXPECT_EQ(field.right, pane.right - 6) << "over the end of the track";
    EXPECT_EQ(field.top, pane.top);
    EXPECT_EQ(slider, (IntRect{pane.left, pane.bottom - 14, pane.right, pane.bottom})) << "up into the gap by 2";
    EXPECT_EQ(SliderOf(edit).GetTrackRange(), (TrackRange{6, 206}));

    // The field ends 6 pixels before the pane's right edge, so the two frames to its right start 4
    // pixels beyond their own right edge and hold nothing. They are compared as they come,
    // inverted. The usable room is to the left of the field, less a gap of 4.
    const struct {
        InteriorKind kind;
        IntRect expected;
    } interiors[] = {
        {kInterior_FrameInterior, {6, 0, field.left - 4, slider.top}},
        {kInterior_FrameInsertTop, {6, 0, field.left - 4, field.bottom}},
        {kInterior_FrameInsertLeft, {field.right + 4, 0, pane.right - 6, slider.top}},
        {kInterior_FrameInsertBottom, {field.right + 4, 0, pane.right - 6, field.bottom}},
    };
    for (const auto& c : interiors) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(edit.GetConvertedContentFrame(c.kind), c.expected);
    }
    const IntRect label = edit.FindChild(kLabelId)->GetFrame();
    EXPECT_TRUE(interiors[0].expected.Contains(label)) << "the label lies left of the field, above the slider";
    EXPECT_EQ(TextOf(edit), "50");
}

TEST_F(EditSlider, DraggingTheSliderRewritesTheNumberAndFocusesTheField) {
    CEditSlider& edit = BuildEditSlider();
    // The checks in the middle of the list run while the button is still down, so they show that
    // the field follows during the drag and not just at the release.
    Perform({MoveTo(OnTrack(edit, 50)), Press(), MoveTo(OnTrack(edit, 70)),
             [&] {
                 EXPECT_EQ(TextOf(edit), "70");
                 EXPECT_TRUE(FieldOf(edit).IsTarget());
             },
             MoveTo(OnTrack(edit, 65)), Release()});
    // Kind 6 comes with the press and 7 with each move, whose second number is the value of the
    // move before: 70 after 50, then 65 after 70. The closing 2 and 8 compare with the start of
    // the whole drag again, hence 65,50,50.
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "6:50,50,50 7:70,50,50 7:65,70,50 2:65,50,50 8:65,50,50");
    EXPECT_EQ(edit.GetValue(), 65);
    EXPECT_EQ(TextOf(edit), "65");
    std::int32_t start = 0, end = 0;
    FieldOf(edit).GetSelection(start, end);
    EXPECT_EQ(end - start, 2) << "the whole text is selected";

    Perform({MoveTo(OnTrack(edit, 65)), Clicks(2)});
    // Neither click moves the thumb, so each gives a bare 6 and 8 at 65. The default of 20 then
    // arrives as a single kind 5.
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "6:65,65,65 8:65,65,65 6:65,65,65 8:65,65,65 5:20,65,65")
        << "a double click restores the default";
    EXPECT_EQ(TextOf(edit), "20");
}

TEST_F(EditSlider, ArrowKeysStepTheSliderByTheIncrementsMagnitude) {
    // Like the gamma setting, whose major increment is negative.
    CEditSlider& edit = BuildEditSlider(", major_increment: -10");
    ASSERT_TRUE(edit.TakeTarget());
    ASSERT_TRUE(FieldOf(edit).IsTarget());
    fWindow.TakeMessages();

    TypeKey(VK_UP);
    TypeKey(VK_UP, kModifier_Shift);
    TypeKey(VK_DOWN);
    // Each key is a change of its own, so previous and start are both the value before it: 50 to
    // 51, then by ten to 61, then back to 60. The negative major increment still steps upwards.
    // The recorder would add "+shift" to a message that carried the modifier, so the plain text
    // also shows that these do not.
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "3:51,50,50 3:61,51,51 3:60,61,61");
    EXPECT_EQ(TextOf(edit), "60");
    EXPECT_EQ(SliderOf(edit).GetValue(), 60);

    for (int i = 0; i < 5; ++i)
        TypeKey(VK_UP, kModifier_Shift);
    // Five steps are typed from 60 but only four are reported, as the fifth finds the value at 100
    // already.
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "3:70,60,60 3:80,70,70 3:90,80,80 3:100,90,90")
        << "nothing at the maximum";
    EXPECT_EQ(TextOf(edit), "100");
}

TEST_F(EditSlider, TypingMovesTheSliderAndPassesTheFieldsReportsOn) {
    CEditSlider& edit = BuildEditSlider();
    Click(FieldOf(edit));
    // Selects the whole text first, so that the typed digits replace the 50 instead of being added
    // to it.
    TypeKey('A', kModifier_Ctrl);
    fWindow.TakeMessages();

    Perform({TypeText(L"80")});
    // A message per character, while previous and start stay at 50, the last value that was
    // settled. Return settles the 80, and from then on it is the value that later messages compare
    // with.
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "4:8,50,50 4:80,50,50");
    EXPECT_EQ(SliderOf(edit).GetValue(), 80);
    TypeKey(VK_RETURN);
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "5:80,80,80");

    // Must exist before Return is typed, so that the box which the out-of-range 150 brings up is
    // counted.
    const MessageBoxWatcher watcher;
    TypeKey('A', kModifier_Ctrl);
    Perform({TypeText(L"150")});
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "4:1,80,80 4:15,80,80 4:150,80,80") << "typed values go up unclamped";
    EXPECT_EQ(edit.GetValue(), 150);
    EXPECT_EQ(SliderOf(edit).GetValue(), 100) << "only the slider clamps";
    TypeKey(VK_RETURN);
    EXPECT_EQ(watcher.GetBoxes().size(), 1u);
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "5:100,100,100");
    EXPECT_EQ(edit.GetValue(), 100);
}

TEST_F(EditSlider, TheLabelFocusesAndScrubsTheEditSlider) {
    CEditSlider& edit = BuildEditSlider();
    const auto& label = dynamic_cast<const CStaticText&>(*edit.FindChild(kLabelId));
    EXPECT_EQ(label.GetHotKeyTargetId(), kEditId);
    EXPECT_EQ(label.GetScrubTargetId(), kEditId);

    TypeKey('L', kModifier_Alt);
    EXPECT_TRUE(FieldOf(edit).IsTarget()) << "by the label's mnemonic";
    fWindow.TakeMessages();

    Perform({MoveTo(CenterOf(label)), Press(), MoveTo(CenterOf(label) + IntPoint{5, 0}), Release()});
    // Scrubbing by 5 pixels adds 5, one increment for each pixel. Here 8 comes before 2, the
    // reverse of a drag on the slider itself.
    EXPECT_EQ(fWindow.TakeMessages(kEditId), "6:50,50,50 7:55,50,50 8:55,50,50 2:55,50,50");
    EXPECT_EQ(SliderOf(edit).GetValue(), 55);
    EXPECT_EQ(TextOf(edit), "55");
}

TEST_F(EditSlider, OnlyTheFirstStaticTextIsItsLabel) {
    // The pane in front shows that the label is the first static text and not simply the first
    // child.
    const CEditSlider& edit =
        BuildEditSlider({},
                        "CPane(view_id: 'test/other', width: 4, height: 4);"
                        "CStaticText(view_id: 'test/label', text: 'A', hotkey_id: 'test/reference');"
                        "CStaticText(view_id: 'test/second', text: 'B');");
    const auto& first = dynamic_cast<const CStaticText&>(*edit.FindChild(kLabelId));
    const auto& second = dynamic_cast<const CStaticText&>(*edit.FindChild(RegisterObjectId("test/second")));
    EXPECT_EQ(first.GetHotKeyTargetId(), kReferenceId) << "a hot-key target of its own stays";
    EXPECT_EQ(first.GetScrubTargetId(), kEditId);
    EXPECT_EQ(second.GetHotKeyTargetId(), CObjID{});
    EXPECT_EQ(second.GetScrubTargetId(), CObjID{});
}

TEST_F(EditSlider, ValuesSetByCodeReachBothChildrenAndAreNotReported) {
    CEditSlider& edit = BuildEditSlider();
    edit.SetValue(30);
    EXPECT_EQ(TextOf(edit), "30");
    EXPECT_EQ(SliderOf(edit).GetValue(), 30);

    edit.SetRange(40, 60);
    // The 30 set before lies below the new minimum, so it is raised to 40, and the field's text
    // follows.
    EXPECT_EQ(edit.GetValue(), 40);
    EXPECT_EQ(TextOf(edit), "40");
    EXPECT_EQ(FieldOf(edit).GetMinimum(), 40);
    EXPECT_EQ(SliderOf(edit).GetMaximum(), 60);

    edit.SetIndeterminate(true);
    EXPECT_TRUE(edit.IsIndeterminate());
    EXPECT_EQ(TextOf(edit), "");
    edit.SetMinorIncrement(0.5);
    EXPECT_EQ(FieldOf(edit).GetMinorIncrement(), 0.5);
    // Lets anything still pending arrive first; otherwise the empty record would prove little. No
    // id is given, so a message from either child would fail the test too.
    Settle();
    EXPECT_EQ(fWindow.TakeMessages(), "");
}

TEST_F(EditSlider, PassesItsStateFlagOnAndLeavesTheSlidersHeldStepsUnderTheSlidersId) {
    CEditSlider& edit = BuildEditSlider();
    edit.SetStateFlag25();
    EXPECT_TRUE(FieldOf(edit).GetStateFlag25());
    EXPECT_TRUE(SliderOf(edit).GetStateFlag25());
    EXPECT_TRUE(edit.FindChild(kLabelId)->GetStateFlag25());

    // The press is held until a message of kind 9 has come in. The thumb is already at 50, so the
    // value does not change and neither 7 nor 2 appears.
    Perform({MoveTo(OnTrack(edit, 50)), Press(), [&] { return fWindow.HasMessage("9"); }, Release()});
    // Reads without emptying: TakeMessages forgets every message, even those that its id filters
    // out, and the slider's own are needed next.
    EXPECT_EQ(fWindow.GetMessages(kEditId), "6:50,50,50 8:50,50,50");
    const std::string fromSlider = fWindow.TakeMessages(kId_EditSliderSlider);
    // The number of 9s is left open; the check is that nothing else came under the slider's id.
    EXPECT_EQ(fromSlider.find_first_not_of("9 "), std::string::npos) << fromSlider;
}

TEST_F(EditSlider, ShowsLabelNumberAndSliderEnabledOrNot) {
    CEditSlider& edit = BuildEditSlider();
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        edit.SetEnabled(enabled);
        const std::unique_ptr<Canvas> screen = TakeScreenshot(fWindow);
        screen->KeepForPeople(enabled ? "edit_slider" : "edit_slider_disabled");
        const Canvas::Rgb background = screen->At({2, 2});
        // Counts the pixels of a view that differ from the window's background, which is sampled
        // at (2, 2), inside the layout's margin of 10. The low limits ask only that something was
        // drawn, whatever the font or the disabled colours.
        const auto inkIn = [&](const CView& view) {
            const IntRect rect = view.LocalToWindowRect(view.GetBounds());
            int ink = 0;
            for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
                for (std::int32_t x = rect.left; x < rect.right; ++x)
                    ink += screen->At({x, y}) != background;
            }
            return ink;
        };
        EXPECT_GT(inkIn(*edit.FindChild(kLabelId)), 10) << "the label shows";
        EXPECT_GT(inkIn(FieldOf(edit)), 10) << "the field shows";
        EXPECT_GT(inkIn(SliderOf(edit)), 100) << "the slider shows";
    }
}

}  // namespace
}  // namespace Orvix
