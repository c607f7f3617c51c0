// Which of a window's push buttons Return and Escape press.
#include "windows/interfaces/button_control.h"
#include "windows/interfaces/dialog_button.h"
#include "windows/views/pane.h"
#include "windows/window/window.h"

#include <algorithm>
#include <span>

namespace Orvix {
namespace {

using Buttons = std::span<IDialogButton* const>;
// Whether a search also considers buttons whose pane is not usable at the moment.
enum class Among { All, Usable };

// The earliest added match wins, since the list is in order of adding. Through std::invoke the
// test may be a lambda or a member function of the button.
template <class Test>
IDialogButton* FindButton(Buttons buttons, Among among, Test test) {
    const auto found = std::ranges::find_if(buttons, [&](IDialogButton* button) {
        return (among == Among::All || button->GetPane().IsUsable()) && std::invoke(test, *button);
    });
    return found == buttons.end() ? nullptr : *found;
}

// A button that is the target claims Return unless it is the cancel button; next comes a usable
// default button. The last search matters only for Among::All, where it finds a default button
// that is disabled.
IDialogButton* FindEnterButton(Buttons buttons, Among among) {
    const auto claimsEnter = [](IDialogButton& button) { return button.GetPane().IsTarget() && !button.IsCancel(); };
    if (IDialogButton* target = FindButton(buttons, among, claimsEnter)) return target;
    if (IDialogButton* usable = FindButton(buttons, Among::Usable, &IDialogButton::IsDefault)) return usable;
    return FindButton(buttons, among, &IDialogButton::IsDefault);
}

CButtonControl* ControlOf(IDialogButton* button) {
    return button ? &button->GetButtonControl() : nullptr;
}

/// Sets a flag of one button, and clears it in the others.
void SingleOut(Buttons buttons, const IDialogButton* chosen, void (IDialogButton::*setFlag)(bool)) {
    for (IDialogButton* button : buttons) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the list holds the buttons added by reference.
        (button->*setFlag)(button == chosen);
    }
}

}  // namespace

void CWindow::AddButton(IDialogButton& button) {
    // The list holds plain pointers and does not own the buttons, so a button must be removed
    // before it is destroyed.
    fOpen.buttons.push_back(&button);
    if (IsVisible()) RefreshDefaultLook();
}

void CWindow::RemoveButton(IDialogButton& button) {
    std::erase(fOpen.buttons, &button);
    if (IsVisible()) RefreshDefaultLook();
}

CButtonControl* CWindow::GetDefaultButton() {
    return ControlOf(FindButton(fOpen.buttons, Among::Usable, &IDialogButton::IsDefault));
}

CButtonControl* CWindow::GetCancelButton() {
    return ControlOf(FindButton(fOpen.buttons, Among::Usable, &IDialogButton::IsCancel));
}

CButtonControl* CWindow::GetEnterButton() {
    return ControlOf(FindEnterButton(fOpen.buttons, Among::Usable));
}

// Null leaves the window without a default button. The look is refreshed because Return may now
// press another button.
void CWindow::SetDefaultButton(IDialogButton* button) {
    SingleOut(fOpen.buttons, button, &IDialogButton::SetDefault);
    RefreshDefaultLook();
}

void CWindow::SetCancelButton(IDialogButton* button) {
    SingleOut(fOpen.buttons, button, &IDialogButton::SetCancel);
}

// With null the look goes to the button found for Return. Among::All lets a disabled default
// button keep its look, although GetEnterButton would not return it.
void CWindow::UpdateDefaultLook(IDialogButton* button) {
    SingleOut(fOpen.buttons, button ? button : FindEnterButton(fOpen.buttons, Among::All),
              &IDialogButton::ShowAsDefault);
}

// The target can claim Return, so the default look has to follow it.
void CWindow::OnTargetChangedB() {
    RefreshDefaultLook();
    NotifyMenuBar();
}

// Only the frames are exchanged; the roles and the order in the list stay. The first frame is
// copied beforehand because the first SetFrame overwrites it.
void CWindow::SwapDefaultAndCancel() {
    IDialogButton* const accept = FindButton(fOpen.buttons, Among::All, &IDialogButton::IsDefault);
    IDialogButton* const cancel = FindButton(fOpen.buttons, Among::All, &IDialogButton::IsCancel);
    if (!accept || !cancel) return;
    const IntRect acceptFrame = accept->GetPane().GetFrame();
    accept->GetPane().SetFrame(cancel->GetPane().GetFrame());
    cancel->GetPane().SetFrame(acceptFrame);
}

}  // namespace Orvix
