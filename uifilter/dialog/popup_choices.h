// The merge dialog's pop-ups whose items each stand for a value: a table of pairs of a localisable text and its value.
#pragma once

#include "controls/choices/radio_popup.h"
#include "core/messages/value_message.h"
#include "core/text/str.h"

#include <cstdint>

namespace Project {

/// Empties the pop-up, appends the localised texts in order and chooses the first.
template <class Choices>
void FillPopup(Orvix::CRadioPopup& popup, const Choices& choices) {
    popup.RemoveAllItems(Orvix::SyncNative::Yes, Orvix::Repaint::Later);
    for (const auto& [text, value] : choices)
        popup.AppendItem(Orvix::CStr{text}.Localized(), Orvix::SyncNative::Yes, Orvix::Repaint::Later);
    popup.SetValue(1, Orvix::Repaint::Now);
    popup.SyncSelection(Orvix::Repaint::Later);
}

/// The one-based item that stands for `value`; 0 when none does.
template <class Choices, class Value>
std::uint32_t FindPopupItem(const Choices& choices, const Value& value) {
    std::uint32_t item = 0;
    for (const auto& choice : choices) {
        ++item;
        if (choice.second == value) return item;
    }
    return 0;
}

/// The item that a pop-up's value message chose; 0 for any other message.
inline std::uint32_t ChosenItem(const Orvix::CValueMessage& message) {
    const auto* choice = dynamic_cast<const Orvix::CValMsg<std::uint32_t>*>(&message);
    return choice ? choice->GetValue() : 0;
}

}  // namespace Project
