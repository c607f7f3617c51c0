#include "layout/language/expression_scope.h"

namespace Orvix {

void CExpressionScope::SetVariable(std::string_view name, QelValue value) {
    fVariables.insert_or_assign(std::string{name}, std::move(value));
}

void CExpressionScope::SetVariables(const CQelPropertyList& properties) {
    for (const CQelVariableProperty& property : properties) {
        const auto& name = property.GetName();
        if (!name) continue;
        if (property.IsNumber() && property.GetNumberValue()) SetNumber(*name, *property.GetNumberValue());
        if (property.IsText() && property.GetTextValue()) SetText(*name, *property.GetTextValue());
    }
}

const QelValue* CExpressionScope::FindVariable(std::string_view name) const {
    for (const CExpressionScope* scope = this; scope; scope = scope->fParent) {
        const auto found = scope->fVariables.find(name);
        if (found != scope->fVariables.end()) return &found->second;
    }
    return nullptr;
}

std::optional<std::int32_t> CExpressionScope::GetNumber(std::string_view name) const {
    if (const QelValue* value = FindVariable(name)) return value->number;
    return std::nullopt;
}

std::optional<std::int32_t> CExpressionScope::GetGivenNumber(std::string_view name) const {
    const auto number = GetNumber(name);
    return number == kUnsetNumber ? std::nullopt : number;
}

std::optional<std::string_view> CExpressionScope::GetText(std::string_view name) const {
    if (const QelValue* value = FindVariable(name)) return value->text;
    return std::nullopt;
}

std::optional<bool> CExpressionScope::GetBool(std::string_view name) const {
    if (const auto number = GetNumber(name)) return *number != 0;
    return std::nullopt;
}

CQelVariablePropertyList CExpressionScope::ToPropertyList() const {
    CQelVariablePropertyList list;
    for (const auto& [name, value] : fVariables) {
        if (value.text.empty() && value.number != kUnsetNumber) {
            list.AddNumber(name, value.number);
        } else {
            list.AddText(name, value.text);
        }
    }
    return list;
}

}  // namespace Orvix
