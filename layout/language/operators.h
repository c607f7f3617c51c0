#pragma once

#include "layout/language/qel_hooks.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Orvix {

/// A prefix operator: how it is spelt, what observers hear of it, and what it computes.
struct UnaryOperator {
    std::string_view spelling;
    SyntaxEvent event;
    std::int32_t (*apply)(std::int32_t operand);
};

/// An infix operator. One without an event is heard of only as its level.
struct BinaryOperator {
    std::string_view spelling;
    std::optional<SyntaxEvent> event;
    std::int32_t (*apply)(std::int32_t left, std::int32_t right);
};

/// The binary operators that bind equally tightly.
struct PrecedenceLevel {
    SyntaxEvent event;
    std::span<const BinaryOperator> operators;
    /// Whether a second operator of the level may follow: `a + b + c`, but not `a < b < c`.
    bool chains;
    /// Null when the operands are unary expressions.
    const PrecedenceLevel* tighter;
};

/// A function that every text may call, with the number of arguments it takes.
struct BuiltInFunction {
    std::string_view name;
    SyntaxEvent event;
    std::size_t minArguments;
    std::size_t maxArguments;
    std::int32_t (*apply)(std::span<const std::int32_t> arguments);
};

/// The level of an expression in parentheses.
const PrecedenceLevel& GetLogicalOrLevel();
/// The level of a value.
const PrecedenceLevel& GetAdditiveLevel();
std::span<const UnaryOperator> GetUnaryOperators();
std::span<const BuiltInFunction> GetBuiltInFunctions();

}  // namespace Orvix
