/*
 * Builds and runs a modal alert whose content is measured and placed when its window opens. The
 * constructor localises the texts, fills the button slots and plans a client size, which Run
 * applies before it executes the window. OnOpened then builds the parts: the width is settled
 * first, the parts are added, and the height is fitted to the wrapped texts last. While the alert
 * is up, DoCommand and DoValue copy the user's choices into the object, where they outlast the
 * controls that OnTakingDown deletes. The pointer to an optional part is null while that part is
 * absent.
 */
#include "controls/alerts/message_alert.h"

#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/fields/edit_string.h"
#include "controls/static_text/static_text.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "drawing/values/gdi_handles.h"

#include <algorithm>

namespace Orvix {
namespace {

using UniqueIcon = UniqueHandle<HICON, ::DestroyIcon>;

constexpr const char* kOk = "$$$/Orvix/SystemAlert/OK=OK";
constexpr const char* kCancel = "$$$/Orvix/SystemAlert/Cancel=Cancel";
constexpr const char* kYes = "$$$/Orvix/SystemAlert/Yes=Yes";
constexpr const char* kNo = "$$$/Orvix/SystemAlert/No=No";
constexpr const char* kRetry = "$$$/Orvix/SystemAlert/Retry=Retry";
constexpr const char* kAbort = "$$$/Orvix/SystemAlert/Abort=Abort";
constexpr const char* kIgnore = "$$$/Orvix/SystemAlert/Ignore=Ignore";
constexpr const char* kSave = "$$$/Orvix/SystemAlert/Save=Save";
constexpr const char* kDontSave = "$$$/Orvix/SystemAlert/DontSave=Don^}t Save";
constexpr const char* kApply = "$$$/Orvix/SystemAlert/Apply=Apply";
constexpr const char* kDontApply = "$$$/Orvix/SystemAlert/DontApply=Don^}t Apply";
constexpr const char* kYesToAll = "$$$/Orvix/SystemAlert/YesToAll=Yes to All";
constexpr const char* kDontShowAgain = "$$$/Orvix/Alert/DontShowAgain=Don^}t show again";

// A null title marks an unused slot. Sets with fewer than four rows leave the rest null, and the
// constructor skips those.
struct ButtonRow {
    const char* title;
    const CNamedId* id;
};
using ButtonSet = std::array<ButtonRow, 4>;

/// Buttons 1 to 4 of each set.
constexpr std::array<ButtonSet, 10> kButtonSets{{
    {{{kOk, &kAlert_Ok}}},
    {{{kOk, &kAlert_Ok}, {kCancel, &kAlert_Cancel}}},
    {{{kYes, &kAlert_Ok}, {kNo, &kAlert_Other}}},
    {{{kYes, &kAlert_Ok}, {kCancel, &kAlert_Cancel}, {kNo, &kAlert_Other}}},
    {{{kRetry, &kAlert_Ok}, {kCancel, &kAlert_Cancel}}},
    {{{kRetry, &kAlert_Ok}, {kAbort, &kAlert_Cancel}, {kIgnore, &kAlert_Other}}},
    {{{kSave, &kAlert_Ok}, {kCancel, &kAlert_Cancel}, {kDontSave, &kAlert_Other}}},
    {{{kApply, &kAlert_Ok}, {kDontApply, &kAlert_Other}}},
    {{{kApply, &kAlert_Ok}, {kCancel, &kAlert_Cancel}, {kDontApply, &kAlert_Other}}},
    {{{kYes, &kAlert_Ok}, {kCancel, &kAlert_Cancel}, {kYesToAll, &kAlert_Other2}, {kNo, &kAlert_Other}}},
}};

/// From left to right.
constexpr std::array<std::size_t, 4> kButtonOrder{0, 2, 3, 1};

// The planned client size, and what each part adds to it.
constexpr IntPoint kBaseSize{306, 118};
// Matches the difference between kTextAbovePrompt and kTextAboveButtons, 40 - 8 = 32, so a prompt
// field makes the window taller without taking height from the texts.
constexpr std::int32_t kPromptHeight = 32;
constexpr std::int32_t kIconOrCheckBoxWidth = 75;
constexpr std::int32_t kThirdButtonWidth = 20;
constexpr std::int32_t kFourthButtonWidth = 60;
// Indexed by button slot and added only beside a check box. PlanSize starts at slot 1, so the
// first entry is not read.
constexpr std::array<std::int32_t, 4> kCheckBoxWidthPerButton{0, 20, 35, 5};
// Used for the base class's constructor; Run replaces it with the planned size.
constexpr IntPoint kConstructedSize{364, 118};
constexpr IntPoint kConstructedSizeWithIcon{400, 118};

// The layout.
constexpr std::int32_t kMargin = 13;
// Separates neighbouring buttons, and also the check box from the buttons.
constexpr std::int32_t kButtonGap = 16;
constexpr std::int32_t kMinimumButtonWidth = 80;
constexpr std::int32_t kTextAboveButtons = 8;
constexpr std::int32_t kTextAbovePrompt = 40;
constexpr std::int32_t kIconTextLeft = 88;
constexpr std::int32_t kIconOffset = 26;
// Measured from the top of the content, like kExplanationTop, which leaves 6 between the two texts
// until FitHeight places them by their real heights.
constexpr std::int32_t kMessageBottomWithExplanation = 45;
constexpr std::int32_t kExplanationTop = 51;
constexpr std::int32_t kPromptGap = 10;
constexpr std::int32_t kPromptPadding = 6;
constexpr std::int32_t kPromptMaxCharacters = 0;
constexpr std::int32_t kTextSlack = 6;
constexpr std::int32_t kTextSlackWithExplanation = 12;
constexpr std::int32_t kExplanationSlack = 2;
constexpr std::int32_t kMinimumTextHeight = 32;
constexpr std::int32_t kMinimumTextHeightWithIcon = 64;
// The text height that the window is taken to have before fitting. FitHeight resizes by the
// difference from it, so it has to change together with the base height and the margins around the
// texts.
constexpr std::int32_t kBuiltTextHeight = 64;

// The enum's number is the index, so the rows of kButtonSets must stay in the order of
// AlertButtons.
const ButtonSet& SetOf(AlertButtons buttons) {
    const auto index = static_cast<std::size_t>(buttons);
    return index < kButtonSets.size() ? kButtonSets[index] : kButtonSets[0];
}

// Null means that there is nothing to draw, and OnDraw stops on it.
LPCWSTR IconNameOf(AlertIcon icon) {
    switch (icon) {
        case AlertIcon::None: return nullptr;
        case AlertIcon::Question: return IDI_QUESTION;
        case AlertIcon::Warning: return IDI_WARNING;
        case AlertIcon::Error: return IDI_ERROR;
        default: return IDI_INFORMATION;
    }
}

WindowFeatures FeaturesFor(const AlertOptions& options) {
    WindowFeatures features = kWin_CanMove | kWin_CanTarget | kWin_ResolutionIndependent;
    if (!options.withPromptField) features = features | kWin_CanBullseye;
    return features;
}

WindowPlacement ConstructedPlacement(AlertIcon icon) {
    return {kMonitor_Main, icon == AlertIcon::None ? kConstructedSize : kConstructedSizeWithIcon,
            WindowPlacement::kCentredHigh};
}

std::int32_t FontHeight(const CFontInfo& info) {
    return info.ascent + info.descent + info.leading;
}

/// The icon's own size: its colour bitmap's, or half its mask's height for a monochrome one.
IntPoint SizeOfIcon(HICON icon) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return {};
    // GetIconInfo makes new bitmaps that the caller must delete. Both are taken into owners at
    // once, so either return frees them.
    const UniqueBitmap mask{info.hbmMask};
    const UniqueBitmap color{info.hbmColor};
    BITMAP bitmap{};
    if (color) {
        ::GetObjectW(color.get(), sizeof bitmap, &bitmap);
        return {bitmap.bmWidth, bitmap.bmHeight};
    }
    ::GetObjectW(mask.get(), sizeof bitmap, &bitmap);
    // A monochrome icon keeps its AND and XOR masks one above the other in a single bitmap, so a
    // 32 by 64 mask means a 32 by 32 icon.
    return {bitmap.bmWidth, bitmap.bmHeight / 2};
}

}  // namespace

CMessageAlert::CMessageAlert(CMessenger* owner, AlertButtons buttons, AlertIcon icon, const AlertTexts& texts,
                             AlertOptions options)
    : CAlert(owner, FeaturesFor(options), ConstructedPlacement(icon), {}),
      fButtons(buttons),
      fIcon(icon),
      fMessage(texts.message.Localized()),
      fExplanation(texts.explanation.Localized()),
      fTitle(texts.title.Localized()),
      fCheckBoxTitle(CStr{kDontShowAgain}.Localized()),
      fDefaultButton(options.defaultButton),
      fCancelButton(kAlert_Cancel),
      fWithCheckBox(options.withCheckBox),
      fCheckBoxState(options.checkBoxState),
      fWithPromptField(options.withPromptField) {
    // Slots keep their position from the set, since the planning and the button order go by index.
    // An unused slot keeps an empty title and a null id, which HasButton reports as absent.
    const ButtonSet& set = SetOf(buttons);
    for (std::size_t index = 0; index < kButtonCount; ++index) {
        if (!set[index].title) continue;
        fButtonSpecs[index] = {CStr{set[index].title}.Localized(), *set[index].id};
    }
    // Must come after the slots are filled, because PlanSize asks HasButton.
    fPlannedSize = PlanSize();
}

// Closes here, while virtual calls still reach this class's overrides. In the base destructor they
// would no longer arrive at OnTakingDown, which deletes the parts.
CMessageAlert::~CMessageAlert() {
    Close();
}

// The index must be below kButtonCount; it is not checked.
bool CMessageAlert::HasButton(std::size_t index) const {
    return fButtonSpecs[index].id && !fButtonSpecs[index].title.IsEmpty();
}

// An icon and a check box together add their width once. Yes, Cancel and No with a check box come
// to 306 + 75 + 20 + 20 + 35 = 456 wide.
IntPoint CMessageAlert::PlanSize() const {
    IntPoint size = kBaseSize;
    if (fWithPromptField) size.y += kPromptHeight;
    if (fWithCheckBox || fIcon != AlertIcon::None) size.x += kIconOrCheckBoxWidth;
    if (HasButton(2)) size.x += kThirdButtonWidth;
    if (HasButton(3)) size.x += kFourthButtonWidth;
    if (fWithCheckBox) {
        for (std::size_t index = 1; index < kButtonCount; ++index) {
            if (HasButton(index)) size.x += kCheckBoxWidthPerButton[index];
        }
    }
    return size;
}

CObjID CMessageAlert::Run(bool* checkBoxState) {
    // Clears the answer of an earlier run, so that an alert ended without a button gives the null
    // id.
    fResult = {};
    if (checkBoxState && *checkBoxState != fCheckBoxState) {
        fCheckBoxState = *checkBoxState;
        if (fCheckBox) fCheckBox->SetChecked(fCheckBoxState);
    }
    // Set for each run, because building the content may have widened the window and changed its
    // height.
    SetPlacement({kMonitor_Main, fPlannedSize, WindowPlacement::kCentredHigh});
    Execute();
    // Reads the copy that DoValue maintains, not the control, which may be gone by now.
    if (checkBoxState) *checkBoxState = fCheckBoxState;
    return fResult;
}

// ---- The content ----

void CMessageAlert::OnOpened() {
    CAlert::OnOpened();
    BuildContent();
}

// The order matters: PlanParts may widen the window, so the frames are computed after it, and
// FitHeight needs the texts to exist and moves the bottom-bound parts with the window's edge.
void CMessageAlert::BuildContent() {
    const PartsPlan plan = PlanParts();
    AddTexts(plan);
    if (fWithPromptField) AddPromptField(plan);
    if (HasCheckBox()) AddCheckBox(plan);
    AddButtons(plan);
    if (!fTitle.IsEmpty()) SetTitle(fTitle);
    FitHeight(plan.textLeft, plan.right);
}

CMessageAlert::PartsPlan CMessageAlert::PlanParts() {
    CSystemPort& port = GetPort();
    const CFont& buttonFont = TheDrawTools()->GetUIFont();
    PartsPlan plan;
    // Starts one gap below zero because each button adds a gap after itself. Two buttons of 80
    // give -16 + 96 + 96 = 176, and no buttons give -16, which is raised to 0 below.
    std::int32_t buttonsWidth = -kButtonGap;
    for (std::size_t index = 0; index < kButtonCount; ++index) {
        if (!HasButton(index)) continue;
        const std::int32_t labelWidth = port.MeasureTextWith(fButtonSpecs[index].title, buttonFont, kText_Mnemonics);
        plan.buttonWidths[index] = std::max(labelWidth + CPushButton::LabelPadding(), kMinimumButtonWidth);
        buttonsWidth += plan.buttonWidths[index] + kButtonGap;
    }
    buttonsWidth = std::max(buttonsWidth, 0);

    // What the buttons may use of the current width: 306 leaves 280 between the margins.
    std::int32_t room = GetContentFrame().GetWidth() - 2 * kMargin;
    if (HasCheckBox()) {
        plan.checkBoxWidth =
            port.MeasureTextWith(fCheckBoxTitle, TheDrawTools()->GetUIFont()) + CCheckButton::LabelOffset();
        room -= plan.checkBoxWidth + kButtonGap;
    }
    // The buttons get the room they need by a wider window, and are centred in what is left over otherwise.
    std::int32_t centering = 0;
    if (room < buttonsWidth) {
        // Half the shortfall goes to each side, rounded up so that the buttons surely fit: 41
        // missing gives 21 on the left and 21 on the right.
        const std::int32_t growth = (buttonsWidth - room + 1) / 2;
        OffsetClientEdges({-growth, 0, growth, 0});
    } else {
        centering = (room - buttonsWidth) / 2;
    }

    // Read again, since the edges may just have moved.
    const IntRect content = GetContentFrame();
    plan.left = content.left + kMargin;
    plan.right = content.right - kMargin;
    plan.bottom = content.bottom - kMargin;
    plan.buttonTop = plan.bottom - CPushButton::FrameSpan(port.GetFontInfo(buttonFont));
    // Beside a check box the buttons keep to the right margin. Without one they are centred: with
    // a room of 280 and buttons of 176, centering is 52, so they start 52 left of where right
    // alignment would put them.
    plan.buttonsLeft = plan.right - buttonsWidth - (HasCheckBox() ? 0 : centering);
    plan.textLeft = fIcon == AlertIcon::None ? plan.left : content.left + kIconTextLeft;
    plan.textTop = content.top + kMargin;
    plan.textBottom = plan.buttonTop - (fWithPromptField ? kTextAbovePrompt : kTextAboveButtons);
    plan.explanationTop = content.top + kExplanationTop;
    plan.messageBottomWithExplanation = content.top + kMessageBottomWithExplanation;
    return plan;
}

void CMessageAlert::AddTexts(const PartsPlan& plan) {
    const IntRect messageFrame{plan.textLeft, plan.textTop, plan.right,
                               fExplanation.IsEmpty() ? plan.textBottom : plan.messageBottomWithExplanation};
    fMessageText = &Add<CStaticText>(messageFrame, kView_NoOptions, kBind_Sizeable, CObjID{}, fMessage, GetViewFont(),
                                     kAlign_Default, kAlign_Default, kStatic_Wrap);
    // Leaves fExplanationText null, which FitHeight takes to mean a message alone.
    if (fExplanation.IsEmpty()) return;
    const IntRect frame{plan.textLeft, plan.explanationTop, plan.right, plan.textBottom};
    fExplanationText =
        &Add<CStaticText>(frame, kView_NoOptions, kBind_Sizeable, CObjID{}, fExplanation,
                          TheDrawTools()->GetUISmallFont(), kAlign_Default, kAlign_Default, kStatic_Wrap);
}

void CMessageAlert::AddPromptField(const PartsPlan& plan) {
    const CFont& font = TheDrawTools()->GetUIFont();
    const std::int32_t top = plan.textBottom + kPromptGap;
    const IntRect frame{plan.textLeft, top, plan.right, top + FontHeight(GetPort().GetFontInfo(font)) + kPromptPadding};
    // Bound to the bottom, so the field moves with the buttons when FitHeight changes the height.
    fPromptField =
        &Add<CEditString>(frame, CEditString::kDefaultWhiteSpace, kView_NoOptions, kBind_XSizeable | kBind_Bottom,
                          kAlert_Prompt, kEdit_NoOptions, font, kAlign_Default, kPromptMaxCharacters);
    // The text is an answer, not a literal of the program, so it is shown as it stands and not
    // looked up for localisation.
    fPromptField->SetText(fPromptText, LocalizeText::No);
}

void CMessageAlert::AddCheckBox(const PartsPlan& plan) {
    // Shares its bottom edge with the buttons.
    const IntRect frame{plan.left, plan.bottom - CCheckButton::ScaledHeight(), plan.left + plan.checkBoxWidth,
                        plan.bottom};
    fCheckBox = &Add<CCheckButton>(frame, kView_NoOptions, kBind_Left | kBind_Bottom, kAlert_DoNotShowAgain,
                                   TheDrawTools()->GetUIFont(), fCheckBoxTitle, fCheckBoxState ? kOn : kOff);
}

void CMessageAlert::AddButtons(const PartsPlan& plan) {
    const CFont& font = TheDrawTools()->GetUIFont();
    std::int32_t x = plan.buttonsLeft;
    // Absent slots are skipped without leaving a gap. Yes, Cancel and No in slots 0 to 2 appear as
    // Yes, No, Cancel.
    for (const std::size_t index : kButtonOrder) {
        if (!HasButton(index)) continue;
        const ButtonSpec& spec = fButtonSpecs[index];
        const IntRect frame{x, plan.buttonTop, x + plan.buttonWidths[index], plan.bottom};
        // HasButton ensures that the id is not null, so an unset default id matches no button.
        fButtonViews[index] = &Add<CPushButton>(frame, kView_NoOptions, kBind_Right | kBind_Bottom, spec.id, font,
                                                spec.title, spec.id == fDefaultButton, spec.id == fCancelButton);
        x += plan.buttonWidths[index] + kButtonGap;
    }
}

/// Grows or shrinks the window to the texts, which the buttons follow.
void CMessageAlert::FitHeight(std::int32_t textLeft, std::int32_t textRight) {
    CSystemPort& port = GetPort();
    // Keeps the wrapping width positive, however narrow the window is.
    const std::int32_t width = std::max(textRight - textLeft, 1);
    const std::int32_t messageHeight = port.MeasureTextBox(fMessage, fMessageText->GetFont(), width, kText_Wrap).y;
    std::int32_t needed = messageHeight + kTextSlack;
    std::int32_t explanationHeight = 0;
    if (fExplanationText) {
        explanationHeight =
            port.MeasureTextBox(fExplanation, fExplanationText->GetFont(), width, kText_Wrap).y + kExplanationSlack;
        // A message 26 high and an explanation of 24 + 2 need 26 + 12 + 26 = 64, which leaves the
        // height unchanged.
        needed = messageHeight + kTextSlackWithExplanation + explanationHeight;
    }
    if (!fWithPromptField) needed = std::max(needed, kMinimumTextHeight);
    if (fIcon != AlertIcon::None) needed = std::max(needed, kMinimumTextHeightWithIcon);
    ResizeClientBy({0, needed - kBuiltTextHeight});

    if (!fExplanationText) return;
    IntRect explanation = fExplanationText->GetFrame();
    // Works upwards from the bottom of the resized text area: the explanation gets its measured
    // height, and the message ends kTextSlack above it.
    explanation.top = explanation.bottom - explanationHeight;
    fExplanationText->SetFrame(explanation);
    IntRect message = fMessageText->GetFrame();
    message.bottom = explanation.top - kTextSlack;
    fMessageText->SetFrame(message);
}

void CMessageAlert::OnTakingDown() {
    // The parts go before the base class takes the window down.
    DeleteParts();
    CAlert::OnTakingDown();
}

void CMessageAlert::DeleteParts() noexcept {
    const auto remove = [this](auto*& part) {
        // The member is cleared before the child is deleted, so code that runs during the deletion
        // finds null instead of a dying control. It also makes a second call harmless.
        if (CPane* const pane = std::exchange(part, nullptr)) DeleteChild(*pane);
    };
    remove(fCheckBox);
    for (const std::size_t index : {3, 2, 1, 0}) {
        remove(fButtonViews[index]);
    }
    remove(fPromptField);
    remove(fExplanationText);
    remove(fMessageText);
}

void CMessageAlert::OnDraw(const CDrawArea& area) {
    CAlert::OnDraw(area);
    const LPCWSTR name = IconNameOf(fIcon);
    if (!name) return;
    // A copy of its own, not the system's shared one, so that it may be destroyed.
    const UniqueIcon icon{static_cast<HICON>(::LoadImageW(nullptr, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE))};
    // Without an icon the alert is still usable, so a failed load just draws none.
    if (!icon) return;
    // If the size cannot be read it is zero, and DrawIconEx then uses the icon's actual size, as
    // DI_DEFAULTSIZE is not given.
    const IntPoint size = SizeOfIcon(icon.get());
    const IntPoint corner = GetContentFrame().GetTopLeft() + IntPoint{kIconOffset, kIconOffset};
    ::DrawIconEx(area.GetPort().ResetDrawingState(), corner.x, corner.y, icon.get(), size.x, size.y, 0, nullptr,
                 DI_NORMAL);
}

// ---- The keyboard target and the buttons ----

CView* CMessageAlert::DefaultTabStop() {
    // An alert that asks for an answer starts in its field, ahead of the default button.
    if (fPromptField) return fPromptField;
    for (CPushButton* button : fButtonViews) {
        if (button && button->GetId() == fDefaultButton) return button;
    }
    return CAlert::DefaultTabStop();
}

CButtonControl* CMessageAlert::GetCancelButton() {
    if (CButtonControl* const cancel = CAlert::GetCancelButton()) return cancel;
    CPushButton* const second = fButtonViews[1];
    // In a Yes and No set the second slot is No, so cancelling answers kAlert_Other, unless No is
    // the default.
    if (second && second->GetId() != fDefaultButton) return second;
    return nullptr;
}

// ---- Messages ----

bool CMessageAlert::DoCommand(const CCommandMessage& message) {
    const CObjID id = message.GetId();
    // The id is tested first because unused slots hold the null id, which a message without an id
    // would otherwise match.
    const bool isButton =
        id && std::ranges::any_of(fButtonSpecs, [id](const ButtonSpec& spec) { return spec.id == id; });
    if (!isButton) return CAlert::DoCommand(message);
    // Stored before the stop request, for Run to return once Execute ends.
    fResult = id;
    SetStopRequest(true);
    return true;
}

bool CMessageAlert::DoValue(const CValueMessage& message) {
    if (fPromptField && message.GetId() == kAlert_Prompt) {
        // Copied on each value message from the field, so GetPromptText still works after the
        // field is deleted.
        fPromptText = fPromptField->GetText();
        return true;
    }
    if (fCheckBox && message.GetId() == kAlert_DoNotShowAgain) {
        // A message with this id but another type of value is left unhandled.
        if (const auto* button = dynamic_cast<const CValMsg<ButtonValue>*>(&message)) {
            fCheckBoxState = button->GetValue() == kOn;
            return true;
        }
    }
    return false;
}

bool CMessageAlert::DoMenu(const CMenuMessage& message) {
    // Edit commands have a use only where there is a field to edit.
    if (!fPromptField || message.GetId() != kMenu_Edit) return false;
    message.SendToMenu(true);
    return true;
}

}  // namespace Orvix
