#pragma once

#include "layout/language/qel_property_list.h"
#include "layout/language/qel_value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvix {

/// A table of variables. Setting touches only this scope; looking up goes on through the parents, which must
/// outlive it.
class CExpressionScope {
public:
    explicit CExpressionScope(const CExpressionScope* parent = nullptr) : fParent(parent) {}

    const CExpressionScope* GetParent() const { return fParent; }

    void SetVariable(std::string_view name, QelValue value);
    void SetNumber(std::string_view name, std::int32_t number) { SetVariable(name, QelValue::FromNumber(number)); }
    void SetText(std::string_view name, std::string_view text) { SetVariable(name, QelValue::FromText(text)); }
    /// Properties without a name or a value are passed over.
    void SetVariables(const CQelPropertyList& properties);

    const QelValue* FindVariable(std::string_view name) const;
    bool HasVariable(std::string_view name) const { return FindVariable(name) != nullptr; }
    /// May be kUnsetNumber.
    std::optional<std::int32_t> GetNumber(std::string_view name) const;
    /// Nothing, too, for a variable whose number is unset.
    std::optional<std::int32_t> GetGivenNumber(std::string_view name) const;
    std::optional<std::string_view> GetText(std::string_view name) const;
    std::optional<bool> GetBool(std::string_view name) const;

    /// This scope's own variables. An unset number travels as an empty text.
    CQelVariablePropertyList ToPropertyList() const;

private:
    const CExpressionScope* fParent;
    std::map<std::string, QelValue, std::less<>> fVariables;
};

}  // namespace Orvix
