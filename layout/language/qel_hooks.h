#pragma once

#include <cstdint>
#include <string_view>

namespace Orvix {

class CExpressionScope;

/// Adds functions to the language, called as `name(key: value, ...)`.
class IHostFunctionProvider {
public:
    virtual std::int32_t Call(std::string_view name, const CExpressionScope& arguments) = 0;

protected:
    ~IHostFunctionProvider() = default;
};

/// The pieces of a text that a syntax observer is told of.
enum class SyntaxEvent {
    StepOrAlignStatement = 3,
    StepStatement = 4,
    AlignStatement = 5,
    AdditiveExpression = 9,
    LogicalOrExpression = 10,
    TextToken = 11,
    Assignment = 12,
    LoneIdentifierValue = 13,
    TextValue = 14,
    ExpressionValue = 15,
    Add = 16,
    Subtract = 17,
    LogicalAndExpression = 18,
    RelationalExpression = 19,
    Greater = 20,
    GreaterOrEqual = 21,
    Less = 22,
    LessOrEqual = 23,
    EqualityExpression = 24,
    Equal = 25,
    NotEqual = 26,
    MultiplicativeExpression = 27,
    Multiply = 28,
    Divide = 29,
    Remainder = 30,
    UnaryExpression = 31,
    OtherPrimary = 32,
    IdentifierPrimary = 33,
    ParenthesisedPrimary = 34,
    UnaryPlus = 35,
    UnaryMinus = 36,
    UnaryNot = 37,
    FunctionCall = 38,
    HostFunction = 39,
    Property = 40,
    PropertyList = 41,
    Dim = 42,
    MinOrMax = 43,
    In = 44,
    IdentifierToken = 45,
    NumberToken = 46,
    PunctuationOrKeywordToken = 47,
    EndOfDefinition = 48,
    StatementList = 49,
    ViewStatement = 50,
    View = 51,
    ViewHeader = 52,
    Block = 53,
};

/// Hears of each piece of a text once it is recognised, inner pieces first.
class ISyntaxObserver {
public:
    /// `piece` points into the text being read.
    virtual void Notify(SyntaxEvent event, std::string_view piece) = 0;
    /// False for a pass that only colours the text: no name need be defined and no host function is called.
    virtual bool AreValuesWanted() const = 0;

protected:
    ~ISyntaxObserver() = default;
};

/// Both are optional and borrowed.
struct QelHooks {
    IHostFunctionProvider* functions = nullptr;
    ISyntaxObserver* observer = nullptr;
};

}  // namespace Orvix
