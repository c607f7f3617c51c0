/*
 * Checks a text label that passes the keyboard target and sideways drags on to a field beside it,
 * and how the label measures, wraps, trims and greys its text. The fixture lays out a label and a
 * ScrubbedField in one pane; the field logs the scrubs it is given, while LabelWindow answers for
 * the keyboard cues and notes a held pointer. Behaviour is judged from that log, appearance from
 * screenshots compared pixel by pixel.
 */
#include "controls/static_text/static_text.h"

#include "core/ids/object_id.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/event_log.h"
#include "tests/support/scoped_look.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/views/pane_builder.h"

#include <string>

namespace Orvix {
namespace {

/// Stands in for a number field: it can take the keyboard target, and writes down every scrub as "phase:distance".
class ScrubbedField : public CPane {
public:
    ScrubbedField(CView& parent, const CViewBuildContext& context) : CPane(parent, context) {}

    bool CanScrub() const override { return fScrubbable; }
    // A trailing s marks Shift, so "7:0s" is a step of no distance with Shift down.
    void Scrub(const CEventInfo& event, ChangeKind phase, std::int32_t distance) override {
        fLog.Add(std::to_string(static_cast<int>(phase)) + ":" + std::to_string(distance) +
                 (event.fModifiers.Has(kModifier_Shift) ? "s" : ""));
    }

    bool fScrubbable = true;
    EventLog fLog;
};

/// Keeps the state of the keyboard cues, which Wine does not, and writes down the value messages that reach it.
class LabelWindow : public TestWindow {
public:
    LRESULT DispatchWindowMessage(const NativeMessage& message) override {
        // The high word names the cue and the low word the action: UIS_SET hides the accelerators,
        // another action shows them again. The message still goes on to the base class, while
        // WM_QUERYUISTATE is answered from the stored state alone.
        if (message.fId == WM_UPDATEUISTATE && HIWORD(message.fWParam) == UISF_HIDEACCEL) {
            fCueState = LOWORD(message.fWParam) == UIS_SET ? UISF_HIDEACCEL : 0;
        }
        return message.fId == WM_QUERYUISTATE ? fCueState : TestWindow::DispatchWindowMessage(message);
    }

    // Answers true for every message, so none is handed to TestWindow. The held message is
    // recognised by the label's id, not the field's.
    bool DoValue(const CValueMessage& message) override {
        if (message.GetChangeKind() == ChangeKind::GestureHeld && message.GetId() == RegisterObjectId("test/label")) {
            fHeld = true;
        }
        return true;
    }

    LRESULT fCueState = 0;
    bool fHeld = false;
};

class StaticText : public ControlTest {
protected:
    StaticText() { BuilderRegistry::Register<CPaneBuilder<ScrubbedField>>("ScrubbedField"); }

    // The label's layout text goes ahead of the field inside the same pane, so both have the
    // parent below which the label looks for its targets. The two pointers are borrowed from the
    // window. A failed ASSERT returns from Build alone, not from the test that called it.
    void Build(const std::string& label) {
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate("CPane(margin: 10, spacing: 10, view_target: true) { " + label +
                         " ScrubbedField(view_id: 'test/field', width: 80, height: 20, view_tabstop: true); }");
        fLabel = dynamic_cast<CStaticText*>(fWindow.FindChild(RegisterObjectId("test/label")));
        fField = dynamic_cast<ScrubbedField*>(fWindow.FindChild(RegisterObjectId("test/field")));
        ASSERT_TRUE(fLabel && fField);
        Settle();
    }

    void BuildTiedLabel() {
        Build("CStaticText(view_id: 'test/label', text: '&Name:', hotkey_id: 'test/field', scrub_id: 'test/field');");
    }

    IntPoint InLabel() const { return PointIn(*fLabel, {4, 4}); }

    LabelWindow fWindow;
    CStaticText* fLabel = nullptr;
    ScrubbedField* fField = nullptr;
};

TEST_F(StaticText, ItsMnemonicGivesTheFieldTheTargetButAClickDoesNot) {
    BuildTiedLabel();
    fWindow.BecomeTarget(Force::No);

    Click(*fLabel);
    EXPECT_FALSE(fField->IsTarget());
    TypeKey('N', kModifier_Alt);
    EXPECT_TRUE(fField->IsTarget());

    // The field gives the target up first, so the last check depends only on the second Alt+N,
    // which a disabled field must not answer.
    fField->ReleaseTarget(Force::No);
    fField->Disable();
    TypeKey('N', kModifier_Alt);
    EXPECT_FALSE(fField->IsTarget());
}

TEST_F(StaticText, DraggingSidewaysScrubsTheFieldByThePixel) {
    BuildTiedLabel();
    // Distances count from the previous step, not from the press: 0 to 5 logs 7:5, and 5 to -2
    // logs 7:-7. Kind 6 opens the scrub and 8 closes it, both with distance 0.
    Perform({MoveTo(InLabel()), Press(), MoveTo(InLabel() + IntPoint{5, 3}), MoveTo(InLabel() + IntPoint{5, 8}),
             KeyDown(VK_SHIFT), KeyUp(VK_SHIFT), MoveTo(InLabel() + IntPoint{-2, 0}), Release()});
    // A move straight down steps nothing; a change of the modifier keys steps by nothing.
    EXPECT_EQ(fField->fLog.Take(), "6:0 7:5 7:0s 7:0 7:-7 8:0");

    Perform({MoveTo(InLabel()), Press(), MoveTo(InLabel() + IntPoint{3, 0}), CancelMode(fWindow), Release()});
    EXPECT_EQ(fField->fLog.Take(), "6:0 7:3 8:0") << "a cancelled scrub ends too";
}

TEST_F(StaticText, ScrubsOnlyAFieldThatCanBeUsedAndAgrees) {
    BuildTiedLabel();
    // Shown once to learn its handle, which later readings of the cursor are compared with.
    GetScrubCursor().Show();
    const HCURSOR scrub = ::GetCursor();
    Perform({MoveTo(InLabel()), MoveTo(InLabel() + IntPoint{1, 0})});
    EXPECT_EQ(::GetCursor(), scrub);

    const struct {
        const char* why;
        void (*change)(ScrubbedField&);
        void (*undo)(ScrubbedField&);
    } cases[] = {
        {"disabled", [](ScrubbedField& field) { field.Disable(); }, [](ScrubbedField& field) { field.Enable(); }},
        {"hidden", [](ScrubbedField& field) { field.Hide(); }, [](ScrubbedField& field) { field.Show(); }},
        {"unwilling", [](ScrubbedField& field) { field.fScrubbable = false; },
         [](ScrubbedField& field) { field.fScrubbable = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.change(*fField);
        EXPECT_FALSE(fLabel->CanScrub());
        // Windows asks for a cursor when the mouse moves, so the pointer has to move after the
        // change before the cursor is read.
        Perform({MoveTo(InLabel() + IntPoint{2, 0}), MoveTo(InLabel())});
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
        Drag(InLabel(), InLabel() + IntPoint{5, 0});
        EXPECT_EQ(fField->fLog.Take(), "");
        // Each case must begin with a usable field, or a refusal could come from the case before.
        c.undo(*fField);
    }

    fLabel->Disable();
    Drag(InLabel(), InLabel() + IntPoint{5, 0});
    EXPECT_EQ(fField->fLog.Take(), "") << "a disabled label";
}

TEST_F(StaticText, AskedForIdleStepsItTellsTheFieldsSupervisorsThatThePointerRests) {
    BuildTiedLabel();
    // With this flag set, the label sends GestureHeld while the button is down and the pointer
    // rests. DoValue in the window sets fHeld from it; the field sees only the start and the end,
    // with no step between them.
    fLabel->SetStateFlag25();
    Perform({MoveTo(InLabel()), Press(), [&] { return fWindow.fHeld; }, Release()});
    EXPECT_EQ(fField->fLog.Take(), "6:0 8:0");
}

TEST_F(StaticText, FindsItsTargetsBelowItsParentButNeverItself) {
    BuildTiedLabel();
    EXPECT_EQ(fLabel->GetHotKeyTarget(), fField);
    EXPECT_EQ(fLabel->GetScrubTarget(), fField);

    // The id now names the label itself, which the search leaves out, so there is no target to
    // find and TakeTarget fails.
    fLabel->SetHotKeyId(RegisterObjectId("test/label"), Repaint::Later);
    EXPECT_EQ(fLabel->GetHotKeyTarget(), nullptr);
    EXPECT_FALSE(fLabel->TakeTarget());

    fLabel->SetHotKeyId(CObjID{}, Repaint::Later);
    EXPECT_EQ(fLabel->GetHotKeyId(), 0u) << "no target, no hot key";
    // The hot key is the letter after the ampersand in the current text, and it counts only while
    // a target is found: "&Name:" gives N, and "&Other" then gives O.
    fLabel->SetHotKeyId(RegisterObjectId("test/field"), Repaint::Later);
    EXPECT_EQ(fLabel->GetHotKeyId(), U'N');
    fLabel->SetText("&Other", Repaint::Later);
    EXPECT_EQ(fLabel->GetHotKeyId(), U'O');
}

TEST_F(StaticText, MeasuresItsTextAndWrapsANarrowLabelAt256) {
    Build("CStaticText(view_id: 'test/label', text: 'Some words to wrap', pad_width: 4, pad_height: 3);");
    CSystemPort& port = fWindow.GetPort();
    const CFont& font = fLabel->GetFont();
    const CFontInfo info = port.GetFontInfo(font);
    const int lineHeight = info.ascent + info.descent + info.leading;
    const int textWidth = port.MeasureTextWith("Some words to wrap", font);
    // The text keeps one pixel free on either side, hence the 2. The padding of 4 and 3 enlarges
    // the built frame but not the minimum size.
    EXPECT_EQ(fLabel->GetFrame().GetSize(), (IntPoint{textWidth + 2 + 4, lineHeight + 3}));
    EXPECT_EQ(fLabel->GetMinimumSize(), (IntPoint{textWidth + 2, lineHeight}));

    fLabel->SetWrap(true, Repaint::Later);
    // A frame 16 wide would leave 14 pixels for the text; the label measures at 256 instead, where
    // these words fit on one line.
    fLabel->SetFrame(IntRect::At(fLabel->GetFrame().GetTopLeft(), {16, 100}));
    const IntPoint block = port.MeasureTextBox("Some words to wrap", font, 256, kText_Wrap);
    EXPECT_EQ(fLabel->GetMinimumSize(), (IntPoint{block.x + 2, lineHeight})) << "one line, as wide as at 256";

    fLabel->SetFrame(IntRect::At(fLabel->GetFrame().GetTopLeft(), {40, 100}));
    EXPECT_EQ(fLabel->GetMinimumSize(), (IntPoint{block.x + 2, lineHeight})) << "kept until the label changes";
    // Setting even the same text drops the kept measurement, and the new one uses 40 - 2 = 38
    // pixels. More than two line heights means at least three lines.
    fLabel->SetText("Some words to wrap", Repaint::Later);
    EXPECT_GT(fLabel->GetMinimumSize().y, 2 * lineHeight) << "wrapped at 38";
}

TEST_F(StaticText, AWrappingLabelOfGivenWidthTakesTheHeightOfItsLines) {
    Build("CStaticText(view_id: 'test/label', text: 'Some words to wrap', static_wrap: true, width: 40);");
    CSystemPort& port = fWindow.GetPort();
    const IntPoint block = port.MeasureTextBox("Some words to wrap", fLabel->GetFont(), 38, kText_Wrap);
    EXPECT_EQ(fLabel->GetFrame().GetSize(), (IntPoint{40, block.y}));
    EXPECT_TRUE(fLabel->IsWrapped());
}

/// The label's pixels.
std::unique_ptr<Canvas> Shoot(const CStaticText& label) {
    return TakeScreenshot(IntRect::At(PointIn(label, {}), label.GetFrame().GetSize()));
}

/// Around all that differs from the label's background.
IntRect GetInkBounds(Canvas& shot, const CStaticText& label) {
    const Canvas::Rgb background = Canvas::ToRgb(label.GetBackFill().fill.GetColor());
    // Starts empty and grows by a rectangle of one pixel at a time, so a label without ink leaves
    // it empty. The right edge is exclusive: ink up to column 57 gives right = 58.
    IntRect ink;
    const IntPoint size = label.GetFrame().GetSize();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (shot.At({x, y}) != background) ink = ink.Union(IntRect::At({x, y}, {1, 1}));
        }
    }
    return ink;
}

TEST_F(StaticText, ShortensTextThatDoesNotFitWithAnEllipsis) {
    Build("CStaticText(view_id: 'test/label', text: 'WWWWWWWWWWWWWWWWWWWW', width: 60, text_trim: kTrim_End);");
    const std::unique_ptr trimmed = Shoot(*fLabel);
    const IntRect ink = GetInkBounds(*trimmed, *fLabel);
    EXPECT_LE(ink.right, 60 - 2) << "a pixel free at the end";

    // The last character is an ellipsis: its ink lies in the lower part of the line only.
    const int lastColumn = ink.right - 1;
    // A cut-off W would leave ink in the upper half of this column as well.
    for (int y = ink.top; y < ink.top + ink.GetHeight() / 2; ++y) {
        EXPECT_EQ(trimmed->At({lastColumn, y}), Canvas::ToRgb(fLabel->GetBackFill().fill.GetColor())) << y;
    }

    // Without trimming, the letters run on to column 58, the last one inside the free pixel at the
    // edge. The repaint is immediate because the screenshot follows at once.
    fLabel->SetTrim(kTrim_None, Repaint::Now);
    const std::unique_ptr cut = Shoot(*fLabel);
    EXPECT_EQ(GetInkBounds(*cut, *fLabel).right, 60 - 1) << "cut at the text's rectangle";
}

TEST_F(StaticText, IsGreyedWhenDisabledOrInactive) {
    Build("CStaticText(view_id: 'test/label', text: 'Label');");
    const Canvas::Rgb black = Canvas::ToRgb(kBlack);
    const Canvas::Rgb grey = Canvas::ToRgb(TheDrawTools()->GetDisabledTextColor());
    // If both colours were the same, the counts below could not tell a greyed label from a normal
    // one.
    ASSERT_NE(black, grey);

    EXPECT_GT(Shoot(*fLabel)->Count(kBlack), 0);
    fLabel->Disable();
    const std::unique_ptr disabled = Shoot(*fLabel);
    EXPECT_EQ(disabled->Count(kBlack), 0);
    EXPECT_GT(disabled->Count(TheDrawTools()->GetDisabledTextColor()), 0);

    fLabel->Enable();
    fLabel->Deactivate();
    EXPECT_EQ(Shoot(*fLabel)->Count(kBlack), 0);
}

TEST_F(StaticText, AGroupTitleWithoutVisualStylesLooksLikeAPlainLabel) {
    // Chosen before Build, so that the label is already created under the classic look.
    const ScopedLook classic{Look::Classic};
    Build("CStaticText(view_id: 'test/label', text: 'Group', static_group_title: true);");
    ASSERT_TRUE(fLabel->IsGroupTitle());
    const std::unique_ptr title = Shoot(*fLabel);
    // The same label is shot twice, so the title flag is all that differs between the pictures.
    fLabel->SetGroupTitle(false, Repaint::Now);
    const std::unique_ptr plain = Shoot(*fLabel);
    EXPECT_EQ(title->Sketch(), plain->Sketch());
}

}  // namespace
}  // namespace Orvix
