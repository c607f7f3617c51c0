#pragma once

#include "layout/language/qel_property.h"

#include <span>
#include <string_view>
#include <vector>

namespace Orvix {

/// An ordered list of properties, each of which knows its position.
class CQelPropertyList {
public:
    std::size_t GetCount() const { return fItems.size(); }
    /// Throws std::out_of_range.
    const CQelVariableProperty& GetItem(std::size_t position) const { return fItems.at(position); }
    /// The first item of that name, or the first nameless one for std::nullopt; null when there is none.
    const CQelVariableProperty* Find(std::optional<std::string_view> name) const;

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

    void Append(CQelVariableProperty property);
    /// The properties must not be this list's own.
    void Append(std::span<const CQelVariableProperty> properties);
    void Clear() { fItems.clear(); }
    [[nodiscard]] CQelPropertyList Concatenate(const CQelPropertyList& other) const;

private:
    std::vector<CQelVariableProperty> fItems;
};

/// The form in which variables travel from one scope to another.
class CQelVariablePropertyList : public CQelPropertyList {
public:
    CQelVariablePropertyList() = default;
    explicit CQelVariablePropertyList(const CQelPropertyList& other) : CQelPropertyList(other) {}

    void AddNumber(std::string name, std::int32_t number, std::string description = {}, QelPropertyFlags flags = {});
    void AddText(std::string name, std::string text, std::string description = {}, QelPropertyFlags flags = {});
};

}  // namespace Orvix
