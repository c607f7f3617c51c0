/*
 * Keeps properties in the order they were added and numbers them on the way in. Additions end in
 * the Append for a single property, which is what keeps each stored index equal to its position.
 */
#include "layout/language/qel_property_list.h"

#include <algorithm>

namespace Orvix {

// Duplicate names are allowed, and the earliest wins. The pointer leads into the vector, so a
// later Append may invalidate it.
const CQelVariableProperty* CQelPropertyList::Find(std::optional<std::string_view> name) const {
    const auto found = std::ranges::find_if(fItems, [&](const CQelProperty& item) { return item.GetName() == name; });
    return found == fItems.end() ? nullptr : &*found;
}

void CQelPropertyList::Append(CQelVariableProperty property) {
    // The size before the push is the new item's position, and it replaces any index carried over
    // from another list.
    property.SetIndex(fItems.size());
    fItems.push_back(std::move(property));
}

void CQelPropertyList::Append(std::span<const CQelVariableProperty> properties) {
    for (const CQelVariableProperty& property : properties) {
        Append(property);
    }
}

// Appending renumbers the other list's items: after a list of two, its 0, 1 and 2 become 2, 3 and
// 4.
CQelPropertyList CQelPropertyList::Concatenate(const CQelPropertyList& other) const {
    CQelPropertyList both = *this;
    both.Append(other.fItems);
    return both;
}

void CQelVariablePropertyList::AddNumber(std::string name, std::int32_t number, std::string description,
                                         QelPropertyFlags flags) {
    // The kind has to be given first, because SetNumberValue throws on a property without one.
    CQelVariableProperty property{std::move(name), QelKind::Number, std::move(description)};
    property.SetNumberValue(number);
    property.SetFlags(flags);
    Append(std::move(property));
}

void CQelVariablePropertyList::AddText(std::string name, std::string text, std::string description,
                                       QelPropertyFlags flags) {
    CQelVariableProperty property{std::move(name), QelKind::Text, std::move(description)};
    property.SetTextValue(std::move(text));
    property.SetFlags(flags);
    Append(std::move(property));
}

}  // namespace Orvix
