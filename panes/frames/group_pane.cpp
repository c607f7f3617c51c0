/*
 * Runs the radio buttons among a pane's direct children as one exclusive choice. A click arrives
 * as a command in DoCommand, which finds the child that sent it and hands it to Choose; Choose
 * sets the state of each button and reports a moved choice up the chain. Arrow keys go through
 * DoKeyboard and GetNextRadio instead and offer the keyboard target to another button. No chosen
 * id is stored here: the buttons' own on state is the record, so GetChosenId asks them anew on
 * each call.
 */
#include "panes/frames/group_pane.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "windows/interfaces/button_control.h"

#include <algorithm>
#include <ranges>

namespace Orvix {

CButtonControl* CGroupPane::AsRadio(CPane& child) {
    auto* const button = dynamic_cast<CButtonControl*>(&child);
    return button && button->IsRadioButton() ? button : nullptr;
}

bool CGroupPane::IsMember(const CMessenger* messenger) const {
    return std::ranges::any_of(GetChildren(), [messenger](CPane* child) {
        // The child is converted to its messenger base first, so that both addresses compared are
        // of the same base type.
        return static_cast<const CMessenger*>(child) == messenger && AsRadio(*child);
    });
}

CObjID CGroupPane::GetChosenId() const {
    for (CPane* child : GetChildren()) {
        if (const CButtonControl* radio = AsRadio(*child); radio && radio->IsOn()) return child->GetId();
    }
    return {};
}

void CGroupPane::SetChosenId(CObjID id) {
    for (CPane* child : GetChildren()) {
        CButtonControl* const radio = AsRadio(*child);
        if (!radio) continue;
        // Without the test for the null id, a button that has no id would be turned on by a call
        // meant to turn all off.
        if (id && child->GetId() == id) {
            radio->TurnOn();
        } else {
            child->ReleaseTarget(Force::Yes);
            radio->TurnOff();
        }
    }
}

CPane* CGroupPane::GetFirstRadio() const {
    if (!IsActivated()) return nullptr;
    const auto found =
        std::ranges::find_if(GetChildren(), [](CPane* child) { return AsRadio(*child) && child->IsEngaged(); });
    return found != GetChildren().end() ? *found : nullptr;
}

CPane* CGroupPane::GetLastRadio() const {
    if (!IsActivated()) return nullptr;
    for (CPane* child : GetChildren() | std::views::reverse) {
        if (AsRadio(*child) && child->IsEngaged()) return child;
    }
    return nullptr;
}

CPane* CGroupPane::GetNextRadio(const CPane* current, TabDirection direction) const {
    if (!IsActivated()) return nullptr;
    const std::span<CPane* const> children = GetChildren();
    // The current pane need not be a member: the search starts from its place among the children.
    // With engaged members A, B and C, forward from C finds nothing behind it and wraps to A, and
    // backward from A wraps to C.
    const auto at = std::ranges::find(children, current);
    const auto engaged = [](CPane* child) { return AsRadio(*child) && child->IsEngaged(); };
    if (direction == TabDirection::Forward) {
        if (!current || at == children.end()) return GetFirstRadio();
        const auto next = std::find_if(at + 1, children.end(), engaged);
        return next != children.end() ? *next : GetFirstRadio();
    }
    if (!current || at == children.end()) return GetLastRadio();
    const auto before = std::ranges::subrange(children.begin(), at) | std::views::reverse;
    const auto previous = std::ranges::find_if(before, engaged);
    return previous != before.end() ? *previous : GetLastRadio();
}

void CGroupPane::Choose(CPane& member) {
    if (!IsMember(&member)) return;
    CObjID oldId;
    for (CPane* child : GetChildren()) {
        CButtonControl* const radio = AsRadio(*child);
        if (!radio) continue;
        // The old state has to be read before SetChecked overwrites it in the next statement.
        if (radio->IsOn()) oldId = child->GetId();
        radio->SetChecked(child == &member);
    }
    const CObjID newId = member.GetId();
    InvalidateVisible();
    // A first choice, where none was made, is no change to report.
    if (newId == oldId || !oldId) return;
    PassUpValue(CValMsg<CObjID>{this, GetId(), ChangeKind::Changed, {newId, oldId, oldId}});
}

bool CGroupPane::DoCommand(const CCommandMessage& message) {
    if (message.GetId() == kMessage_DisposePane) return false;
    CMessenger* const source = message.GetSource();
    // Only a member's click: one that belongs to a nested group would otherwise turn every member off.
    if (source && source->GetId() == message.GetId() && IsMember(source)) {
        for (CPane* child : GetChildren()) {
            if (static_cast<CMessenger*>(child) == source) {
                Choose(*child);
                // Choose may have reported to supervisors that changed the children, so the scan
                // does not go on after it.
                break;
            }
        }
    }
    // The click is not consumed, so supervisors get the command itself after any value message
    // that Choose sent.
    return false;
}

CPane* CGroupPane::GetSubTarget() const {
    const auto found = std::ranges::find_if(GetChildren(), [](CPane* child) { return child->IsOnTargetPath(); });
    return found != GetChildren().end() ? *found : nullptr;
}

bool CGroupPane::DoKeyboard(const CKeyboardMessage& message) {
    if (IsVisible() && IsActive() && IsEnabled() && message.GetId() == kMessage_KeyDown) {
        std::optional<TabDirection> direction;
        switch (message.GetKey().fVirtualKey) {
            case VK_UP:
            case VK_LEFT: direction = TabDirection::Backward; break;
            case VK_DOWN:
            case VK_RIGHT: direction = TabDirection::Forward; break;
            default: break;
        }
        if (direction) {
            if (CPane* next = GetNextRadio(GetSubTarget(), *direction)) next->TakeTarget(Force::No);
            // An arrow key counts as handled even when no member is engaged, and then never
            // reaches the frame pane.
            return true;
        }
    }
    return CFramePane::DoKeyboard(message);
}

}  // namespace Orvix
