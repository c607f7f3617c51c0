/*
 * Holds the operators and built-in functions of the layout expression language as constant tables,
 * with the arithmetic behind them. The binary operators form six levels linked by `tighter`, so a
 * parser can enter at the loosest level or at the additive one and follow the links down to null.
 * The entries point to plain functions that receive operand values already computed. The binary
 * ones go through Test, Compute or Divide, which settle what an unset operand does: comparisons
 * and logic give 0, while arithmetic stays unset. The tables need no setup, and the references and
 * spans handed out stay valid throughout the program.
 */
#include "layout/language/operators.h"

#include "layout/language/qel_value.h"
#include "layout/language/wrapping_int.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Orvix {
namespace {

using Arguments = std::span<const std::int32_t>;

// Unset is an ordinary bit pattern, so a sum that wraps onto it counts as unset from then on:
// 2147483647 + 1 does.
bool AreSet(std::int32_t left, std::int32_t right) {
    return left != kUnsetNumber && right != kUnsetNumber;
}

// An unset operand gives 0 whatever the predicate, so even `unset != 5` is 0.
template <class Predicate>
std::int32_t Test(std::int32_t left, std::int32_t right) {
    return AreSet(left, right) && Predicate{}(left, right);
}

template <class Operation>
std::int32_t Compute(std::int32_t left, std::int32_t right) {
    return AreSet(left, right) ? Operation{}(WrappingInt{left}, WrappingInt{right}).Get() : kUnsetNumber;
}

// Zero is caught here because WrappingInt must not be divided by it. The quotient truncates toward
// zero: -7 / 2 is -3, and -7 % 2 is -1.
template <class Division>
std::int32_t Divide(std::int32_t left, std::int32_t right) {
    return right == 0 ? kUnsetNumber : Compute<Division>(left, right);
}

// The table fixes the count at two, so front and back are the first and second arguments: dim(7,
// 3) is 4 and dim(3, 7) is 0.
std::int32_t PositiveDifference(Arguments arguments) {
    const WrappingInt a = arguments.front();
    const WrappingInt b = arguments.back();
    return a > b ? (a - b).Get() : 0;
}

/// Whether the first argument is among the others, as members of a set of 32 bits.
std::int32_t IsMember(Arguments arguments) {
    const std::int32_t candidate = arguments.front();
    // Only 0 to 31 can be members: in(3, 1, 3) is 1, but in(40, 40) is 0. A candidate alone is
    // compared with nothing and gives 0.
    return candidate >= 0 && candidate < std::numeric_limits<std::uint32_t>::digits &&
           std::ranges::count(arguments.subspan(1), candidate) > 0;
}

// Minus goes through Compute and so keeps unset as it is. Not has no such check: unset is nonzero,
// so its negation is 0.
constexpr UnaryOperator kUnaryOperators[] = {
    {"+", SyntaxEvent::UnaryPlus, [](std::int32_t operand) { return operand; }},
    {"-", SyntaxEvent::UnaryMinus, [](std::int32_t operand) { return Compute<std::minus<>>(0, operand); }},
    {"!", SyntaxEvent::UnaryNot, [](std::int32_t operand) -> std::int32_t { return operand == 0; }},
};

constexpr BinaryOperator kMultiplicativeOperators[] = {
    {"*", SyntaxEvent::Multiply, Compute<std::multiplies<>>},
    {"/", SyntaxEvent::Divide, Divide<std::divides<>>},
    {"%", SyntaxEvent::Remainder, Divide<std::modulus<>>},
};
constexpr BinaryOperator kAdditiveOperators[] = {
    {"+", SyntaxEvent::Add, Compute<std::plus<>>},
    {"-", SyntaxEvent::Subtract, Compute<std::minus<>>},
};
constexpr BinaryOperator kEqualityOperators[] = {
    {"==", SyntaxEvent::Equal, Test<std::equal_to<>>},
    {"!=", SyntaxEvent::NotEqual, Test<std::not_equal_to<>>},
};
constexpr BinaryOperator kRelationalOperators[] = {
    {"<", SyntaxEvent::Less, Test<std::less<>>},
    {"<=", SyntaxEvent::LessOrEqual, Test<std::less_equal<>>},
    {">", SyntaxEvent::Greater, Test<std::greater<>>},
    {">=", SyntaxEvent::GreaterOrEqual, Test<std::greater_equal<>>},
};
// Both operands arrive as values, so nothing is short-circuited here, and `unset || 1` is 0.
constexpr BinaryOperator kAndOperators[] = {{"&&", std::nullopt, Test<std::logical_and<>>}};
constexpr BinaryOperator kOrOperators[] = {{"||", std::nullopt, Test<std::logical_or<>>}};

// From the tightest to the loosest.
constexpr PrecedenceLevel kMultiplicative{SyntaxEvent::MultiplicativeExpression, kMultiplicativeOperators, true,
                                          nullptr};
constexpr PrecedenceLevel kAdditive{SyntaxEvent::AdditiveExpression, kAdditiveOperators, true, &kMultiplicative};
constexpr PrecedenceLevel kEquality{SyntaxEvent::EqualityExpression, kEqualityOperators, false, &kAdditive};
// Equality binds tighter than the relational operators, the reverse of C: `5 > 3 == 3` compares 3
// with 3 first, then tests 5 > 1 and gives 1.
constexpr PrecedenceLevel kRelational{SyntaxEvent::RelationalExpression, kRelationalOperators, false, &kEquality};
constexpr PrecedenceLevel kLogicalAnd{SyntaxEvent::LogicalAndExpression, kAndOperators, true, &kRelational};
constexpr PrecedenceLevel kLogicalOr{SyntaxEvent::LogicalOrExpression, kOrOperators, true, &kLogicalAnd};

// In these, unset takes part as the most negative number.
constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();
// The minimum counts must be enforced before `apply` is called, since min, max and front are
// undefined on an empty span.
constexpr BuiltInFunction kBuiltInFunctions[] = {
    {"min", SyntaxEvent::MinOrMax, 2, kAnyCount, [](Arguments arguments) { return std::ranges::min(arguments); }},
    {"max", SyntaxEvent::MinOrMax, 2, kAnyCount, [](Arguments arguments) { return std::ranges::max(arguments); }},
    {"dim", SyntaxEvent::Dim, 2, 2, PositiveDifference},
    {"in", SyntaxEvent::In, 1, kAnyCount, IsMember},
};

}  // namespace

const PrecedenceLevel& GetLogicalOrLevel() {
    return kLogicalOr;
}

// A value starts at this level, so a comparison or a logical operator in it needs parentheses.
const PrecedenceLevel& GetAdditiveLevel() {
    return kAdditive;
}

std::span<const UnaryOperator> GetUnaryOperators() {
    return kUnaryOperators;
}

std::span<const BuiltInFunction> GetBuiltInFunctions() {
    return kBuiltInFunctions;
}

}  // namespace Orvix
