#pragma once

#include "core/ids/object_id.h"
#include "core/text/str.h"
#include "windows/alerts/alert.h"

#include <array>
#include <cstdint>

namespace Orvix {

class CCheckButton;
class CEditString;
class CPushButton;
class CStaticText;

/// The sets of buttons that an alert may have. Any other number gives OK alone.
enum class AlertButtons : std::uint32_t {
    Ok = 0,
    OkCancel = 1,
    YesNo = 2,
    YesCancelNo = 3,
    RetryCancel = 4,
    RetryAbortIgnore = 5,
    SaveCancelDontSave = 6,
    ApplyDontApply = 7,
    ApplyCancelDontApply = 8,
    YesCancelYesToAllNo = 9,
};

/// The system icon that an alert shows left of its message. Any other number gives Information.
enum class AlertIcon : std::uint32_t { None = 0, Information, Question, Warning, Error };

/// What an alert says. Each may be a localisable literal.
struct AlertTexts {
    CStr message;
    CStr explanation{};
    CStr title{};
};

/// What an alert has besides its texts and buttons.
struct AlertOptions {
    /// Return presses the button with this id. Escape presses the Cancel button or, without one, the second button
    /// unless that is the default.
    CObjID defaultButton{};
    bool withCheckBox = false;
    bool checkBoxState = false;
    bool withPromptField = false;
};

/// A complete alert made in code: perhaps an icon, a message and an explanation, perhaps a one-line field for an
/// answer and a check box for "don't show again", and one of the sets of buttons, laid out when the window opens.
/// Run shows it modally and answers the id of the chosen button: kAlert_Ok, kAlert_Cancel, kAlert_Other or
/// kAlert_Other2. The caller owns it, and may run it again.
class CMessageAlert : public CAlert {
public:
    /// The texts are localisable literals.
    CMessageAlert(CMessenger* owner, AlertButtons buttons, AlertIcon icon, const AlertTexts& texts,
                  AlertOptions options = {});
    ~CMessageAlert() override;

    /// Shows the alert until a button ends it. A given check-box state is shown first, and receives the user's
    /// choice. Answers the chosen button's id, or the null id when the alert ended without one.
    CObjID Run(bool* checkBoxState = nullptr);

    /// The client size that Run asks for, before the content adjusts it.
    IntPoint GetPlannedSize() const { return fPlannedSize; }
    /// What the prompt field held when the alert ended.
    const CStr& GetPromptText() const { return fPromptText; }
    void SetPromptText(const CStr& text) { fPromptText = text; }
    bool GetCheckBoxState() const { return fCheckBoxState; }

    CView* DefaultTabStop() override;
    /// The window's cancel button; else the second button, unless that is the default.
    CButtonControl* GetCancelButton() override;

protected:
    void OnOpened() override;
    void OnTakingDown() override;
    void OnDraw(const CDrawArea& area) override;

    bool DoCommand(const CCommandMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

private:
    struct ButtonSpec {
        CStr title;
        CObjID id;
    };
    static constexpr std::size_t kButtonCount = 4;

    /// Where the parts go, in client coordinates, once the window is wide enough for the buttons.
    struct PartsPlan {
        /// The content frame within its margins.
        std::int32_t left = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
        std::int32_t textLeft = 0;
        std::int32_t textTop = 0;
        std::int32_t textBottom = 0;
        std::int32_t messageBottomWithExplanation = 0;
        std::int32_t explanationTop = 0;
        std::int32_t checkBoxWidth = 0;
        std::int32_t buttonTop = 0;
        std::int32_t buttonsLeft = 0;
        std::array<std::int32_t, kButtonCount> buttonWidths{};
    };

    bool HasButton(std::size_t index) const;
    bool HasCheckBox() const { return fWithCheckBox && !fCheckBoxTitle.IsEmpty(); }
    IntPoint PlanSize() const;
    void BuildContent();
    /// Measures the buttons and the check box, and widens the window when the buttons need it.
    PartsPlan PlanParts();
    void AddTexts(const PartsPlan& plan);
    void AddPromptField(const PartsPlan& plan);
    void AddCheckBox(const PartsPlan& plan);
    void AddButtons(const PartsPlan& plan);
    void FitHeight(std::int32_t textLeft, std::int32_t textRight);
    void DeleteParts() noexcept;

    AlertButtons fButtons;
    AlertIcon fIcon;
    IntPoint fPlannedSize;
    CStr fMessage;
    CStr fExplanation;
    CStr fTitle;
    CStr fPromptText;
    std::array<ButtonSpec, kButtonCount> fButtonSpecs;
    CStr fCheckBoxTitle;
    CObjID fDefaultButton;
    CObjID fCancelButton;
    CObjID fResult;
    bool fWithCheckBox;
    bool fCheckBoxState;
    bool fWithPromptField;

    // The parts, which the window owns while it is open.
    CStaticText* fMessageText = nullptr;
    CStaticText* fExplanationText = nullptr;
    CEditString* fPromptField = nullptr;
    std::array<CPushButton*, kButtonCount> fButtonViews{};
    CCheckButton* fCheckBox = nullptr;
};

}  // namespace Orvix
