/*
 * Checks a property's kind before its value is read or replaced, so a call that throws leaves the
 * property unchanged.
 */
#include "layout/language/qel_property.h"

#include <stdexcept>

namespace Orvix {
namespace {

void RequireKind(bool matches) {
    if (!matches) throw std::invalid_argument("The property is of another kind.");
}

}  // namespace

// Empty when the kind is right but no number has been set.
std::optional<std::int32_t> CQelVariableProperty::GetNumberValue() const {
    RequireKind(IsNumber());
    return fNumber;
}

void CQelVariableProperty::SetNumberValue(std::int32_t number) {
    RequireKind(IsNumber());
    fNumber = number;
}

const std::optional<std::string>& CQelVariableProperty::GetTextValue() const {
    RequireKind(IsText());
    return fText;
}

void CQelVariableProperty::SetTextValue(std::string text) {
    // A text accepted without a kind does not set one, so GetTextValue throws until SetKind
    // supplies Text.
    RequireKind(IsText() || !GetKind());
    fText = std::move(text);
}

void CQelVariableProperty::ClearValue() {
    fNumber.reset();
    fText.reset();
}

}  // namespace Orvix
