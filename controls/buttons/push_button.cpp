/*
 * Creates native push buttons, enters them in their window's list of buttons and sends their
 * clicks up as commands. Being a default candidate (fDefault) and being drawn as the default
 * (fShownAsDefault) are separate states: ShowAsDefault changes the look alone. A button enters the
 * list once its native control has been asked for, and must leave it before it is destroyed.
 */
#include "controls/buttons/push_button.h"

#include "core/messages/command_message.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/window/window.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr DWORD kPushStyle = WS_CHILD | WS_CLIPSIBLINGS | BS_NOTIFY | BS_MULTILINE | BS_PUSHBUTTON;
constexpr DWORD kDefaultPushStyle = WS_CHILD | WS_CLIPSIBLINGS | BS_NOTIFY | BS_MULTILINE | BS_DEFPUSHBUTTON;
// BM_SETSTYLE takes the button style alone.
constexpr WPARAM kButtonStyleMask = 0xFFFF;

}  // namespace

CPushButton::CPushButton(CView& parent, const CViewBuildContext& context)
    : CSystemButton(parent, context, kPushButton),
      fDefault(ReadDefaultButton(context, false)),
      fCancel(ReadCancelButton(context, false)) {
    SetFont(ReadPushButtonFont(context));
    Create(ReadLabel(context));
}

CPushButton::CPushButton(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                         const CFont& font, const CStr& label, bool isDefault, bool isCancel)
    : CSystemButton(parent, frame, options, binding, id, font, kPushButton), fDefault(isDefault), fCancel(isCancel) {
    Create(label);
}

CPushButton::~CPushButton() {
    LeaveWindow();
}

void CPushButton::Create(const CStr& label) {
    CWindow* const window = GetWindow();
    // Without a window handle there is neither a native control nor a place in the window's list.
    if (!window || !window->GetWindowHandle()) return;
    CreateButton(fDefault ? kDefaultPushStyle : kPushStyle, label);
    // Matches the style just used, since ShowAsDefault compares with it and skips a change to the
    // same look.
    fShownAsDefault = fDefault;
    window->AddButton(*this);
    fListedIn = window;
}

void CPushButton::LeaveWindow() noexcept {
    // The reference is weak: if the window went first, there is no list left to leave. Clearing it
    // makes a second call do nothing.
    if (CWindow* const window = fListedIn.Get()) window->RemoveButton(*this);
    fListedIn = {};
}

void CPushButton::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    const CFont font = ReadPushButtonFont(context);
    CSystemPort& port = root.GetPort();
    if (!attributes.width) {
        const CStr label = ReadLabel(context).Localized();
        attributes.width = port.MeasureTextWith(label, font, kText_Mnemonics) + ReadPadWidth(context, kLabelPadding);
    }
    if (!attributes.height) {
        // FrameSpan already holds kHeightPadding, so it is taken out before the layout's own
        // padding goes in. With ascent, descent and leading of 16 together, a "pad_height" of 12
        // gives 24 - 8 + 12 = 28, and none given gives 24.
        attributes.height = FrameSpan(port.GetFontInfo(font)) - kHeightPadding + ReadPadHeight(context, kHeightPadding);
    }
    CSystemButton::MeasureForLayout(root, context);
}

void CPushButton::Clicked(CModifierKeys modifiers, double time) {
    PassUpCommand(CCommandMessage{this, modifiers, time, GetId()});
}

void CPushButton::ShowAsDefault(bool asDefault) {
    const HWND native = GetNativeControl();
    if (!native || asDefault == fShownAsDefault) return;
    fShownAsDefault = asDefault;
    const DWORD style = asDefault ? kDefaultPushStyle : kPushStyle;
    ::SendMessageW(native, BM_SETSTYLE, style & kButtonStyleMask, IsVisible());
}

void CPushButton::MakeDefault() {
    if (CWindow* const window = GetWindow()) {
        window->SetDefaultButton(this);
    } else {
        fDefault = true;
    }
}

void CPushButton::MakeCancel() {
    if (CWindow* const window = GetWindow()) {
        window->SetCancelButton(this);
    } else {
        fCancel = true;
    }
}

IntPoint CPushButton::GetMinimumSize() const {
    if (!GetWindow()) return {};
    return {MeasureLabel() + kLabelPadding, FrameSpan(GetPort().GetFontInfo(GetControlFont()))};
}

IntPoint CPushButton::GetPreferredSize() const {
    const IntPoint natural = GetMinimumSize();
    // Without a window the size stays (0, 0) and is not widened to the minimum.
    if (!GetWindow()) return natural;
    return {std::max(natural.x, kMinimumPreferredWidth), natural.y};
}

}  // namespace Orvix
