/*
 * Checks single properties, whose kind decides which accessors work, and lists of them, which are
 * searched by name and joined with fresh indices.
 */
#include "layout/language/qel_property_list.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(QelProperty, RefusesAValueOfAnotherKind) {
    CQelVariableProperty text{"a", QelKind::Text}, number{"b", QelKind::SecondNumber}, none{"c", QelKind::None};
    number.SetNumberValue(5);
    EXPECT_EQ(number.GetNumberValue(), 5);
    // Clearing removes the value but not the kind: reading text from this property still throws
    // below.
    number.ClearValue();
    EXPECT_EQ(number.GetNumberValue(), std::nullopt);

    EXPECT_THROW(text.GetNumberValue(), std::invalid_argument);
    EXPECT_THROW(text.SetNumberValue(1), std::invalid_argument);
    EXPECT_THROW(number.GetTextValue(), std::invalid_argument);
    EXPECT_THROW(none.SetTextValue("x"), std::invalid_argument);
    // A default property takes text, unlike one of QelKind::None.
    EXPECT_NO_THROW(CQelVariableProperty{}.SetTextValue("x"));
}

TEST(QelPropertyList, RenumbersWhatItJoinsAndFindsTheFirstOfAName) {
    CQelVariablePropertyList first, second;
    EXPECT_EQ(first.Find("a"), nullptr);
    first.AddNumber("a", 1);
    first.AddText("b", "two");
    second.AddNumber("a", 3);
    second.Append(CQelVariableProperty{});

    // The second list's "a" moves from index 0 to 2, yet Find still gives the first "a", with 1.
    // The property without a name is found by std::nullopt.
    const CQelPropertyList both = first.Concatenate(second);
    ASSERT_EQ(both.GetCount(), 4u);
    EXPECT_EQ(both.GetItem(2).GetIndex(), 2u);
    EXPECT_EQ(both.Find("a")->GetNumberValue(), 1);
    EXPECT_EQ(both.Find(std::nullopt), &both.GetItem(3));
    EXPECT_THROW(both.GetItem(4), std::out_of_range);
}

}  // namespace

}  // namespace Orvix
