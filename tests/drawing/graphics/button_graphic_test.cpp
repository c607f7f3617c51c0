/*
 * Compares buttons, popups and disclosure chevrons pixel by pixel with pictures that are known or
 * built up by hand. The classic look is sketched as letters in colours that can be told apart; the
 * themed look is compared with what the system theme draws for the same state. Further tests cover
 * the room left for content, the lookup of looks by name, and whether drawing and reloading leave
 * GDI objects behind. Tests of the group Graphics run once in each look.
 */
#include "drawing/graphics/button_graphic_registry.h"
#include "drawing/graphics/button_looks.h"
#include "drawing/graphics/frame_graphic.h"
#include "drawing/graphics/popup_graphic.h"
#include "drawing/registration.h"
#include "drawing/theme/visual_style.h"
#include "tests/drawing/look_fixtures.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/scoped_look.h"

#include <typeinfo>

namespace Orvix {
namespace {

constexpr ImageConditions kAtRest{};
// Also has the rollover flag, so the rows that use it show that pressed wins over hot.
constexpr ImageConditions kPressed{.pressed = true, .rollover = true};
constexpr ImageConditions kHot{.rollover = true};
constexpr ImageConditions kInactive{.active = false};
constexpr ImageConditions kDisabled{.enabled = false};
constexpr ImageConditions kDisabledInactive{.enabled = false, .active = false};

// Sets the state and the value separately, as a button can be both pressed or disabled and on.
std::unique_ptr<CButtonGraphic> MakeButton(ButtonStyle style, const IntRect& rect, ImageConditions conditions,
                                           ButtonValue value = kOff) {
    std::unique_ptr button = CreateButtonGraphic(style);
    button->SetRect(rect);
    button->SetStateFromFlags(conditions);
    button->SetValue(value);
    return button;
}

// Each string is a picture of 5 by 5 pixels as Sketch writes it, with one letter for a pixel and a
// space between rows.
constexpr char kFlat[] = "fffff fffff fffff fffff fffff";
constexpr char kSunken[] = "fffff f###f f#wsf f#ssf fffff";
constexpr char kHotOn[] = "fffff f###f f#fsf f#ssf fffff";
constexpr char kOutlined[] = "fffff fsssf fsfsf fsssf fffff";
constexpr char kBevelUp[] = "##### #hhh# #hfs# #hss# #####";
constexpr char kBevelDown[] = "##### #ddd# #dss# #dss# #####";
constexpr char kBevelDim[] = "sssss sfffs sfffs sfffs sssss";

// One table serves both looks: themeState is what the tool bar theme is asked for, classic is the
// sketch. The value 3 is not a known one and counts as off, while neutral looks like on. A bevel
// button at rest already takes the hot state, and it keeps that state when disabled, even if it is
// on; only its classic face is dimmed.
constexpr struct {
    ButtonStyle style;
    ImageConditions conditions;
    ButtonValue value;
    int themeState;
    const char* classic;
} kFaces[] = {
    {kButtonStyle_Default, kAtRest, kOff, TS_NORMAL, kFlat},
    {kButtonStyle_Default, kAtRest, ButtonValue{3}, TS_NORMAL, kFlat},
    {kButtonStyle_Default, kAtRest, kOn, TS_CHECKED, kSunken},
    {kButtonStyle_Default, kPressed, kOff, TS_PRESSED, kSunken},
    {kButtonStyle_Default, kHot, kOff, TS_HOT, "fffff fhhdf fhfdf fdddf fffff"},
    {kButtonStyle_Default, kHot, kNeutral, TS_HOTCHECKED, kHotOn},
    {kButtonStyle_Default, kDisabled, kOff, TS_DISABLED, kFlat},
    {kButtonStyle_Default, kInactive, kOn, TS_DISABLED, kOutlined},
    {kButtonStyle_Default, kDisabledInactive, kNeutral, TS_DISABLED, kOutlined},
    {kButtonStyle_Tool, kHot, kOn, TS_HOTCHECKED, kHotOn},
    {kButtonStyle_Bevel, kAtRest, kOff, TS_HOT, kBevelUp},
    {kButtonStyle_Bevel, kHot, kOff, TS_HOT, kBevelUp},
    {kButtonStyle_Bevel, kAtRest, kOn, TS_HOTCHECKED, kBevelDown},
    {kButtonStyle_Bevel, kPressed, kOff, TS_PRESSED, kBevelDown},
    {kButtonStyle_Bevel, kDisabled, kOn, TS_HOT, kBevelDim},
};

TEST(ButtonGraphic, ClassicFaces) {
    const DistinctColors colors;
    for (const auto& face : kFaces) {
        SCOPED_TRACE(&face - kFaces);
        // Exactly as large as the face, so the sketch covers the whole button and nothing else.
        Canvas canvas{{5, 5}};
        canvas.Draw(*MakeButton(face.style, {0, 0, 5, 5}, face.conditions, face.value));
        EXPECT_EQ(DistinctColors::Sketch(canvas), face.classic);
    }
}

TEST(ButtonGraphic, ThemedFacesAreTheToolBarsButtonOnTheBackground) {
    const PlainWindow window;
    // Leaves two black pixels on every side of the 31 by 27 canvas, where anything drawn outside
    // the rectangle would show as a difference.
    const IntRect rect{2, 2, 29, 25};
    for (const auto& face : kFaces) {
        SCOPED_TRACE(&face - kFaces);
        WindowCanvas drawn{window, {31, 27}, kBlack}, expected{window, {31, 27}, kBlack};
        drawn.Draw(*MakeButton(face.style, rect, face.conditions, face.value));
        // The fill comes first because theme parts can be partly transparent and would otherwise
        // let the black through.
        expected.FillRectWith(rect, TheDrawTools()->GetFaceFill());
        CVisualStyle::Open(window.Get(), L"TOOLBAR")
            .DrawBackground(expected.GetDeviceContext(), TP_BUTTON, face.themeState, rect);
        EXPECT_EQ(ReadPixels(drawn), ReadPixels(expected));
    }
}

TEST(ButtonGraphic, AFaceTooSmallForItsBevelStaysInsideItsRectangle) {
    for (const int width : {0, 1, 2, 3}) {
        // The bevel needs more than three pixels to show all its lines. The canvas leaves at least
        // three free pixels around the rectangle, so a line that runs over is caught.
        const IntRect rect = IntRect::At({3, 3}, {width, 10});
        Canvas canvas{{10, 16}, CColor{1, 2, 3}};
        canvas.Draw(*MakeButton(kButtonStyle_Bevel, rect, kAtRest));
        // Checks both directions: nothing outside the rectangle, and the rectangle filled up to
        // its edges. With no width, nothing at all may be drawn.
        EXPECT_EQ(canvas.GetInkBounds(), width ? rect : IntRect{});
    }
}

TEST(ButtonGraphic, LeavesRoomForItsContent) {
    // All cases use the rectangle from 10 to 40. Bevel and tool buttons move their content by one
    // pixel to the right and down when pressed, from 12 to 13 on the near edges; the others keep
    // it in place.
    const struct {
        ButtonStyle style;
        IntPoint minimum;
        IntRect content, pressedContent;
    } cases[] = {
        {kButtonStyle_Push, {26, 23}, {12, 12, 38, 37}, {12, 12, 38, 37}},
        {kButtonStyle_Bevel, {27, 23}, {12, 12, 38, 38}, {13, 13, 39, 39}},
        {kButtonStyle_Tool, {27, 23}, {12, 12, 38, 38}, {13, 13, 39, 39}},
        {kButtonStyle_None, {26, 22}, {12, 12, 38, 38}, {12, 12, 38, 38}},
        {kButtonStyle_Disclosure, {18, 19}, {11, 11, 39, 39}, {11, 11, 39, 39}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const std::unique_ptr button = MakeButton(c.style, {10, 10, 40, 40}, kHot);
        EXPECT_EQ((IntPoint{button->GetMinimumWidth(), button->GetMinimumHeight()}), c.minimum);
        EXPECT_EQ(button->GetContentRect(), c.content);
        // The same button is used again, so the content rectangle has to follow the state and not
        // be kept from before.
        button->SetStateFromFlags(kPressed);
        EXPECT_EQ(button->GetContentRect(), c.pressedContent);
    }
}

TEST(ButtonGraphic, LooksAreFoundByNameEvenAfterAShutDown) {
    // The reference stays valid after the graphic is deleted, because type information lives until
    // the program ends. Dereferencing the pointer gives the type that was really made.
    const auto typeOf = [](const char* name) -> auto& {
        const std::unique_ptr graphic = CreateButtonGraphicByName(name);
        return typeid(*graphic);
    };
    RegisterDrawing();
    // The names have to be found again afterwards without another call to RegisterDrawing.
    DestroyAllServices();
    EXPECT_EQ(typeOf("CToolButtonGraphic"), typeid(CToolButtonGraphic));
    EXPECT_EQ(typeOf("CDisclosureButtonGraphic"), typeid(CDisclosureButtonGraphic));
    EXPECT_EQ(typeOf("CEmptyButtonGraphic"), typeid(CEmptyButtonGraphic));

    // The name is taken, so the first registration stays and this one has no effect.
    RegisterButtonGraphic("CBevelButtonGraphic", [] { return CreateButtonGraphic(kButtonStyle_None); });
    EXPECT_EQ(typeOf("CBevelButtonGraphic"), typeid(CBevelButtonGraphic));
    UnregisterButtonGraphic("CBevelButtonGraphic");
    // A name that is not registered gives the plain button and not null.
    EXPECT_EQ(typeOf("CBevelButtonGraphic"), typeid(CButtonGraphic));
}

TEST(PopupGraphic, CentresItsArrowInABevel) {
    // The direction 7 does not exist and is drawn as down. The pressed case swaps the highlight
    // for the shadow at the inner edge, and its arrow is expected at 9, 8 instead of 7, 7.
    const struct {
        ArrowDirection direction;
        ImageState state;
        LookImageSet arrow;
        IntPoint center;
        CColor outline, lit;
    } cases[] = {
        {ArrowDirection{7},
         ImageState::Normal,
         LookImageSet::PopupDnArrowSm,
         {7, 7},
         kBlack,
         DistinctColors::kHighlight},
        {ArrowDirection::Up,
         ImageState::Rollover,
         LookImageSet::PopupUpArrowSm,
         {7, 7},
         kBlack,
         DistinctColors::kHighlight},
        {ArrowDirection::Right,
         ImageState::Pressed,
         LookImageSet::PopupRtArrowSm,
         {9, 8},
         kBlack,
         DistinctColors::kShadow},
        {ArrowDirection::Left,
         ImageState::Disabled,
         LookImageSet::PopupLfArrowSm,
         {7, 7},
         DistinctColors::kShadow,
         DistinctColors::kFace},
    };
    const DistinctColors colors;
    const IntRect rect{0, 0, 16, 16};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Canvas drawn{rect.GetSize()};
        drawn.Draw(CPopupGraphic{rect, c.direction, c.state});
        EXPECT_EQ(drawn.At({0, 0}), Canvas::ToRgb(c.outline));
        EXPECT_EQ(drawn.At({1, 1}), Canvas::ToRgb(c.lit));

        Canvas inside{rect.GetSize(), DistinctColors::kFace}, expected{rect.GetSize(), DistinctColors::kFace};
        // Cuts off the two pixels of bevel on each side, so only the arrow on its face colour is
        // compared. The ring around it keeps the face colour in both canvases.
        inside.CopyFrom(drawn, rect.InsetBy(2, 2), rect.InsetBy(2, 2));
        expected.DrawImageAt(TheDrawTools()->GetImages(c.arrow).GetNormalImage(), c.center, kAnchor_Center);
        // Without this, two blank pictures would count as equal.
        EXPECT_FALSE(inside.GetInkBounds().IsEmpty());
        EXPECT_EQ(ReadPixels(inside), ReadPixels(expected));
    }
}

using Graphics = InBothLooks;
// GetParam tells a test which look it runs in.
INSTANTIATE_IN_BOTH_LOOKS(Graphics);

TEST_P(Graphics, ADisclosureButtonShowsItsValueByItsChevronAlone) {
    const bool themed = GetParam() == Look::Themed;
    // The off case below is drawn disabled, so this takes the disabled image, while the other two
    // cases use the normal one.
    const CResourceImage down =
        CStateImageSetRef::FromResourceName(themed ? "DiscloseChevronXPDown.png" : "DiscloseChevronDown.png")
            .GetDisabledImage();
    const CResourceImage up =
        CStateImageSetRef::FromResourceName(themed ? "DiscloseChevronXPUp.png" : "DiscloseChevronUp.png")
            .GetNormalImage();
    // Both chevrons are drawn into the rectangle of the one that points up.
    const IntRect rect = IntRect::At({}, up.GetSize());
    const PlainWindow window;

    for (const auto& [conditions, value, chevron] :
         {std::tuple{kDisabled, kOff, down}, {kHot, kOn, up}, {kAtRest, kNeutral, up}}) {
        const std::unique_ptr button = MakeButton(kButtonStyle_Disclosure, rect, conditions, value);
        // Themed, the chevron is all that is drawn and what lies behind shows through; in the
        // classic look the button has a face of its own.
        EXPECT_EQ(button->IsTransparent(), themed);
        EXPECT_EQ((IntPoint{button->GetMinimumWidth(), button->GetMinimumHeight()}), chevron.GetSize());

        WindowCanvas drawn{window, rect.GetSize()}, expected{window, rect.GetSize()};
        drawn.Draw(*button);
        // The face is made without the value, so it is always the face of a button that is off. A
        // button that is on must therefore not look sunken; only the chevron may differ.
        if (!themed) expected.Draw(*MakeButton(kButtonStyle_Default, rect, conditions));
        expected.DrawImage(chevron, rect);
        EXPECT_EQ(ReadPixels(drawn), ReadPixels(expected));
    }
}

// Touches the frames, buttons, popups, fonts, paints and gray buffer, so that whatever they create
// on first use exists before the tools are reloaded.
void DrawEverything(CSystemPort& port) {
    const IntRect rect{0, 0, 30, 30};
    // Relies on the kinds being numbered from 0 without gaps, with this one as the last; a kind
    // added behind it would be missed. The loop over the button styles ends at kButtonStyle_None
    // in the same way.
    for (int kind = 0; kind <= kDividerBottomUIB; ++kind) {
        DrawFrameKind(port, rect, FrameKind{kind});
    }
    for (const ImageConditions conditions : {kAtRest, kPressed, kHot, kInactive, kDisabled, kDisabledInactive}) {
        for (int style = 0; style <= kButtonStyle_None; ++style) {
            port.Draw(*MakeButton(ButtonStyle{style}, rect, conditions, kOff));
            port.Draw(*MakeButton(ButtonStyle{style}, rect, conditions, kOn));
        }
        port.Draw(CPopupGraphic{rect, ArrowDirection::Down, conditions.GetState()});
    }
    for (int font = 0; font < kFontCount; ++font) {
        port.DrawTextAtWith("x", {}, FontForLayoutConstant(font), kAlign_Left, TextAnchor::LineTop);
    }
    for (std::size_t paint = 0; paint < kLookPaintCount; ++paint) {
        port.FillAndFrameRectWith(rect, TheDrawTools()->GetFill(static_cast<LookPaint>(paint)),
                                  TheDrawTools()->GetPen(static_cast<LookPaint>(paint)));
    }
    // The second request is wider than the first, so a buffer made for 10 pixels cannot serve it.
    for (const int width : {10, 200}) {
        port.CopyFromBuffered(TheDrawTools()->GetGrayBuffer({0, 0, width, 30}), rect, {0, 0, width, 30});
    }
}

TEST_P(Graphics, DrawingEverythingAndReloadingLeaksNoGdiObject) {
    const PlainWindow window;
    const auto drawAndReload = [&] {
        WindowCanvas canvas{window, {30, 30}};
        DrawEverything(canvas);
        // The canvas is still alive here, so the tools are replaced while a port that has used
        // them exists.
        ReloadDrawTools();
    };
    // The first round is not counted, as it may create objects that are rightly kept. Only growth
    // after it is a leak.
    drawAndReload();
    const int before = CountGdiObjects();
    // With twenty rounds, a single object lost in each would raise the count by twenty.
    for (int round = 0; round < 20; ++round) {
        drawAndReload();
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace Orvix
