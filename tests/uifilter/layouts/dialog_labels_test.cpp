// Every label of the plug-in's three layouts shows its whole text, in both looks and in every case of the dialogs: what
// the screen shows in a label's frame is compared with the same text drawn alone, without its mnemonic marks, in the
// font that the label draws with.
#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/buttons/radio_button.h"
#include "controls/choices/combo_box.h"
#include "controls/fields/edit_string.h"
#include "controls/static_text/static_text.h"
#include "host/session/session.h"
#include "panes/frames/switch_pane.h"
#include "panes/frames/tabbed_frame.h"
#include "tests/support/canvas.h"
#include "tests/support/scoped_look.h"
#include "tests/support/window_driver.h"
#include "tests/uifilter/in_process_plugin.h"
#include "tests/uifilter/watched_session.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/exposure/set_ev_dialog.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"
#include "uifilter/preview/preview_pane.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

/// How far a channel must lie from the background to count as ink. Smoothed edges fall below it on the screen and in
/// a drawing alike, so the two compare.
constexpr int kInkContrast = 64;
/// Where a native push button's own border ends.
constexpr int kPushBorder = 3;

bool IsInk(Canvas::Rgb pixel, Canvas::Rgb background) {
    for (const int shift : {0, 8, 16}) {
        const int channel = static_cast<int>((pixel >> shift) & 0xFF);
        if (std::abs(channel - static_cast<int>((background >> shift) & 0xFF)) > kInkContrast) return true;
    }
    return false;
}

/// The colour that most pixels of the rectangle have.
Canvas::Rgb BackgroundOf(Canvas& shot, const IntRect& rect) {
    std::map<Canvas::Rgb, int> counts;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            ++counts[shot.At({x, y})];
    }
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

/// What a text leaves in a rectangle of a picture.
struct Ink {
    IntRect bounds;
    /// The ink pixels from the top of the bounds down to the baseline, where no underline or descender reaches. The
    /// same glyphs give the same count wherever they are placed, so it compares renderings that space them
    /// differently.
    int body = 0;
};

/// `ascent`: how far the baseline lies below the top of the ink.
Ink InkIn(Canvas& picture, const IntRect& rect, int ascent) {
    if (rect.IsEmpty()) return {};
    const Canvas::Rgb background = BackgroundOf(picture, rect);
    Ink ink;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (IsInk(picture.At({x, y}), background)) ink.bounds = ink.bounds.Union(IntRect::At({x, y}, {1, 1}));
        }
    }
    for (int y = ink.bounds.top; y < std::min(ink.bounds.top + ascent, rect.bottom); ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            ink.body += IsInk(picture.At({x, y}), background) ? 1 : 0;
    }
    return ink;
}

/// The text drawn alone in the font, and how far its baseline lies below the top of its ink.
std::pair<Ink, int> InkOf(const CStr& text, const CFont& font) {
    constexpr int kMargin = 8;
    Canvas measuring{{1, 1}};
    const CFontInfo metrics = measuring.GetFontInfo(font);
    const int width = measuring.MeasureTextWith(text, font);
    Canvas drawing{{width + 2 * kMargin + metrics.maxCharWidth, metrics.ascent + metrics.descent + 2 * kMargin}};
    const int baseline = kMargin + metrics.ascent;
    drawing.DrawTextAtWith(text, {kMargin, baseline}, font, kAlign_Left, TextAnchor::Baseline);
    const IntRect bounds = InkIn(drawing, drawing.GetLocalBounds(), 0).bounds;
    const int ascent = baseline - bounds.top;
    return {InkIn(drawing, drawing.GetLocalBounds(), ascent), ascent};
}

/// A label that the window shows: where it lies in the client area, and what it should read there.
struct Label {
    std::string kind;
    /// As it reads, without its mnemonic marks.
    CStr text;
    CFont font;
    /// In client coordinates.
    IntRect frame;
    /// The part of the frame that shows the text and nothing else.
    IntRect textArea;
    /// The room that the control keeps for its text by its own rules; 0 when it leaves that to the system.
    int room = 0;
};

CStr WithoutMnemonics(CStr text) {
    text.StripMnemonics();
    return text;
}

Label LabelOf(const CStaticText& label, const IntRect& frame) {
    const bool mnemonics = label.GetHotKeyTargetId() != CObjID{};
    return {.kind = "static text",
            .text = mnemonics ? WithoutMnemonics(label.GetText()) : label.GetText(),
            .font = label.GetFont(),
            .frame = frame,
            .textArea = frame,
            .room = frame.GetWidth() - 2};
}

Label LabelOf(const CSystemButton& button, const IntRect& frame) {
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(button.GetNativeControl(), WM_GETFONT, 0, 0)),
              button.GetControlFont().GetHandle())
        << "the font that \"" << button.GetNativeText() << "\" is measured in";
    Label label{.kind = "push button",
                .text = WithoutMnemonics(button.GetNativeText()),
                .font = button.GetControlFont(),
                .frame = frame,
                .textArea = frame.InsetBy(kPushBorder, kPushBorder)};
    if (!dynamic_cast<const CPushButton*>(&button)) {
        label.kind = dynamic_cast<const CRadioButton*>(&button) ? "radio button" : "check box";
        // The box is no wider than the button is high.
        label.textArea = {frame.left + frame.GetHeight(), frame.top, frame.right, frame.bottom};
        label.room = frame.GetWidth() - CCheckButton::LabelOffset();
    }
    return label;
}

/// Every static text and native button below the view that is shown.
void CollectLabels(const CView& view, std::vector<Label>& labels) {
    for (const CPane* const child : view.GetChildren()) {
        if (!child->IsVisible()) continue;
        const IntRect frame = view.LocalToWindowRect(child->GetFrame());
        if (const auto* text = dynamic_cast<const CStaticText*>(child)) labels.push_back(LabelOf(*text, frame));
        if (const auto* button = dynamic_cast<const CSystemButton*>(child)) labels.push_back(LabelOf(*button, frame));
        CollectLabels(*child, labels);
    }
}

/// Gives the keyboard target to the first pane of the class below the view that takes it.
template <class Field>
bool TargetA(CView& view) {
    for (CPane* const child : view.GetChildren()) {
        const bool isField = dynamic_cast<Field*>(child) != nullptr;
        if ((isField && child->IsUsable() && child->TakeTarget()) || TargetA<Field>(*child)) return true;
    }
    return false;
}

/// Fails for each label of the window that does not show its whole text inside its frame. The screenshot is kept for
/// people as `name`.
void ExpectEveryLabelWhole(CWindow& window, const std::string& name) {
    SCOPED_TRACE(name);
    // No button draws the focus around its label.
    if (!TargetA<CEditString>(window) && !TargetA<CComboBox>(window)) TargetA<PPreviewPane>(window);
    const std::unique_ptr<Canvas> shot = TakeScreenshot(window);
    shot->KeepForPeople(name);

    std::vector<Label> labels;
    CollectLabels(window, labels);
    EXPECT_FALSE(labels.empty());
    const IntRect client = IntRect::At({}, window.GetClientSize());
    Canvas measuring{{1, 1}};
    for (const Label& label : labels) {
        SCOPED_TRACE(testing::Message() << label.kind << " \"" << label.text << "\"");
        const auto [expected, ascent] = InkOf(label.text, label.font);
        if (expected.bounds.IsEmpty()) continue;
        EXPECT_TRUE(client.Contains(label.frame)) << "cut off by the window";
        if (label.room > 0) {
            EXPECT_LE(measuring.MeasureTextWith(label.text, label.font), label.room) << "measured too narrow";
        }
        const Ink shown = InkIn(*shot, label.textArea.Intersection(client), ascent);
        EXPECT_GE(shown.body, expected.body) << "glyphs are missing";
        EXPECT_GE(shown.bounds.GetHeight(), expected.bounds.GetHeight()) << "cut at the top or the bottom";
    }
}

/// A run of the plug-in object in this program that has got through Prepare, in one look: the dialogs are built for
/// it, as its Prepare and Start build them, but not run.
class DialogLabels : public testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        // So that the merge dialog shows all that it can: the raw converter's box, and OK's other label.
        fSession.GetSuiteState().features.insert("KRTFilterAvailable");
        ASSERT_EQ(fSession.Call(Lumetra::Selector::Prepare), 0);
    }
    void TearDown() override { fSession.Call(Lumetra::Selector::Finish); }

    template <class Dialog>
    static std::unique_ptr<CDialog> Open(const char* layout) {
        auto dialog = std::make_unique<Dialog>(*GetPluginInstance());
        dialog->LoadLayoutResource(layout);
        dialog->ShowAndSelect();
        ActivateAndWait(*dialog);
        // On the title bar, where no tip opens over a label.
        RECT frame{};
        ::GetWindowRect(dialog->GetWindowHandle(), &frame);
        Perform({MoveTo({frame.left + 40, frame.top + 4}), AwaitDisplay()});
        return dialog;
    }

    std::string NameOf(const char* layout, const char* state) const {
        return std::string{"labels-"} + layout + (GetParam() == Look::Themed ? "-themed-" : "-classic-") + state;
    }

    const ScopedLook fLook{GetParam()};
    WatchedSession fSession{EnterInProcess<PBrightstackUIPlugin>, StandIn::Command{MakeSmallBracket()}};
};
INSTANTIATE_IN_BOTH_LOOKS(DialogLabels);

TEST_P(DialogLabels, ShowEveryLabelWholeInEveryCaseOfTheMergeDialog) {
    for (const char* layout : {"PDialog.qel", "PDialogTiny.qel"}) {
        const std::unique_ptr dialog = Open<PDialog>(layout);
        auto& methods = dynamic_cast<CSwitchPane&>(*dialog->FindChild(kDialog_TMethodContainerSwitch));
        auto& tabs = dynamic_cast<CTabbedFrame&>(*dialog->FindChild(kDialog_ToningLocalAdaptSwitch));
        const struct {
            const char* state;
            const CNamedId& method;
            /// Counted from 1, as the tabs are shown.
            std::size_t tab;
        } cases[] = {
            {"advanced", kDialog_TMethodContainerLocalAdapt, 1},
            {"curve", kDialog_TMethodContainerLocalAdapt, 2},
            {"exposure-gamma", kDialog_TMethodContainerExposureGamma, 1},
            {"no-settings", kDialog_TMethodContainerBlank, 1},
            {"white-point", kDialog_TMethodContainerWPHistogram, 1},
        };
        for (const auto& c : cases) {
            methods.Enable();
            methods.SelectCaseById(c.method);
            tabs.SelectTabAt(c.tab);
            Settle();
            ExpectEveryLabelWhole(*dialog, NameOf(layout, c.state));
        }
        // The raw converter's box of the last case changes what OK reads.
        dynamic_cast<CCheckButton&>(*dialog->FindChild(kDialog_KRTToning)).Press();
        Settle();
        ExpectEveryLabelWhole(*dialog, NameOf(layout, "white-point-raw-converter"));
    }
}

TEST_P(DialogLabels, ShowEveryLabelWholeInBothModesOfTheManualExposureDialog) {
    const std::unique_ptr dialog = Open<PSetEVDialog>("PSetEVDialog.qel");
    ExpectEveryLabelWhole(*dialog, NameOf("PSetEVDialog.qel", "by-time"));
    dynamic_cast<CRadioButton&>(*dialog->FindChild(kSetEV_UseEV)).Press();
    Settle();
    ExpectEveryLabelWhole(*dialog, NameOf("PSetEVDialog.qel", "by-ev"));
}

}  // namespace
}  // namespace Project
