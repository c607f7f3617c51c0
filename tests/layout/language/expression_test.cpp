/*
 * Evaluates layout expressions by pasting them into V(x: ...) and comparing the x that V receives.
 * The tables fix precedence, 32-bit wrapping, the unset value and the built-in functions; the last
 * test also counts the shared constants.
 */
#include "layout/language/qel_value.h"
#include "layout/vocabulary/named_constants.h"
#include "tests/layout/fake_class.h"

#include <gtest/gtest.h>

#include <set>

namespace Orvix {
namespace {

struct Case {
    const char* expression;
    std::int32_t expected;
};

// The expression is pasted in as it stands, so a case may go on with more properties: "1, minimum:
// 6, min: 2, x: minimum + min" sets x again, to 8.
void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(ReadX(std::string{"V(x: "} + c.expression + ");"), c.expected) << c.expression;
    }
}

// clang-format off
TEST(QelExpression, ComputesByPrecedenceFromLeftToRight) {
    // Equality binds tighter than order here, unlike in C++: (5 == 5 < 2) is 1 < 2, so 1, and (1 <
    // 3 == 1) is 1 < 0, so 0.
    Check({
        {"2 + 3 * 4", 14}, {"(2 + 3) * 4", 20}, {"10 - 3 - 2", 5}, {"100 / 10 / 5", 2}, {"1 - -+2", 3},
        {"-7 / 2", -3}, {"-7 % 3", -1}, {"7 % -3", 1}, {"!0 + !5", 1}, {"(5)", 5},
        {"(3 && 4)", 1}, {"(3 && 0)", 0}, {"(0 || 7)", 1}, {"(0 || 0)", 0}, {"(1 || 0 && 0)", 1},
        {"(-1 < 0)", 1}, {"(2 < 2)", 0}, {"(2 <= 2)", 1}, {"(2 > 2)", 0}, {"(2 >= 2)", 1}, {"(1 + 1 != 2)", 0},
        {"(5 == 5 < 2)", 1}, {"(1 < 3 == 1)", 0},
    });
}

// The unset value is the smallest 32-bit number, so 2147483647 + 1 wraps onto it. An unset operand
// makes comparisons and logic 0, even in (1 || nothing).
TEST(QelExpression, SpreadsTheUnsetValueAndNeverTraps) {
    Check({
        {"1 + nothing + 2", kUnsetNumber}, {"nothing * 0", kUnsetNumber}, {"-nothing", kUnsetNumber},
        {"!nothing", 0}, {"(nothing == nothing)", 0}, {"(nothing != 1)", 0}, {"(nothing < 1)", 0},
        {"(1 || nothing)", 0},
        {"1 / 0", kUnsetNumber}, {"1 % 0", kUnsetNumber}, {"2147483648 / -1", kUnsetNumber},
        {"2147483647 + 1", kUnsetNumber}, {"2147483647 + 2", -2147483647}, {"65536 * 65537", 65536},
        {"4294967297", 1}, {"4294967295", -1},
    });
}

// in works for values from 0 to 31, so in(32, 32) is 0. min spreads the unset value, whereas max
// takes it as an ordinary smallest number.
TEST(QelExpression, CallsTheBuiltInFunctions) {
    Check({
        {"min(4, -2, 9)", -2}, {"max (4, 9, -2)", 9}, {"min(nothing, 4)", kUnsetNumber}, {"max(nothing, 4)", 4},
        {"dim(2, 5)", 0}, {"dim(5, 2)", 3}, {"dim(5, nothing)", -2147483643},
        {"in(3, 1, 3, 40)", 1}, {"in(31, 31)", 1}, {"in(32, 32)", 0}, {"in(-1, -1)", 0}, {"in(3)", 0},
        {"1, minimum: 6, min: 2, x: minimum + min", 8},
    });
}

TEST(QelConstants, HaveTheirNumbersInEveryLayout) {
    Check({
        {"true", 1}, {"align_right", 5}, {"place_offscreen", 2}, {"kAlign_Right", 3}, {"kFont_UISmall", 14},
        {"kWin_CanMove + kWin_CanSize + kWin_HasSizeBox + kWin_CanTarget + kWin_CanBullseye", 0x18e},
        {"kBind_Sizeable + kBind_Scrollable", 0x303}, {"kBind_ScrollBottomLeft", 0x2700},
        {"kWin_DocumentSeamless", 12}, {"kNeutral", 2}, {"kCellSheet_DeselectOutside", 0x200},
    });
    // A layout's own variable hides the constant, but not for the next layout, which reads 2
    // again.
    EXPECT_EQ(ReadX("kFont_UI = 14; V(x: kFont_UI);"), 14);
    EXPECT_EQ(ReadX("V(x: kFont_UI);"), 2);

    std::set<std::string_view> names;
    for (const auto table : GetSharedConstantTables()) {
        for (const NamedConstant& constant : table) {
            names.insert(constant.name);
        }
    }
    // The set merges repeated names, so this number counts distinct ones and must change with the
    // tables.
    EXPECT_EQ(names.size(), 319u);
}
// clang-format on

}  // namespace

}  // namespace Orvix
