#include "layout/language/expression_parser.h"

#include "layout/language/qel_error.h"

#include <algorithm>
#include <vector>

namespace Orvix {
namespace {

template <class Operator>
const Operator* AcceptOperator(CTokenStream& tokens, std::span<const Operator> operators) {
    for (const Operator& candidate : operators) {
        if (tokens.Accept(candidate.spelling)) return &candidate;
    }
    return nullptr;
}

}  // namespace

QelValue CExpressionParser::ReadValue(std::initializer_list<std::string_view> ends) {
    const auto endsValue = [this](std::string_view end) { return fTokens.IsAt(end, 1); };
    if (fTokens.IsAt(TokenKind::Identifier) && std::ranges::any_of(ends, endsValue)) return ReadLoneIdentifier();

    const auto start = fTokens.GetMark();
    const bool isText = fTokens.IsAt(TokenKind::Text);
    QelValue value =
        isText ? QelValue::FromText(fTokens.Expect(TokenKind::Text).GetText()) : QelValue::FromNumber(ReadExpression());
    fTokens.Report(isText ? SyntaxEvent::TextValue : SyntaxEvent::ExpressionValue, start);
    return value;
}

CExpressionScope CExpressionParser::ReadProperties() {
    CExpressionScope properties{&fScope};
    fTokens.Expect("(");
    const auto start = fTokens.GetMark();
    if (!fTokens.IsAt(")")) {
        do {
            ReadPropertyInto(properties);
        } while (fTokens.Accept(","));
    }
    fTokens.Report(SyntaxEvent::PropertyList, start);
    fTokens.Expect(")");
    return properties;
}

void CExpressionParser::ReadPropertyInto(CExpressionScope& properties) {
    const auto start = fTokens.GetMark();
    const std::string_view key = fTokens.ExpectIdentifier();
    fTokens.Expect(":");
    properties.SetVariable(key, CExpressionParser{fTokens, properties, fFunctions}.ReadValue({",", ")"}));
    fTokens.Report(SyntaxEvent::Property, start);
}

QelValue CExpressionParser::ReadLoneIdentifier() {
    const auto start = fTokens.GetMark();
    const QelValue* variable = fScope.FindVariable(fTokens.ExpectIdentifier());
    if (!variable && fTokens.AreValuesWanted()) throw CQelError::UnknownVariable();
    fTokens.Report(SyntaxEvent::LoneIdentifierValue, start);
    return variable ? *variable : QelValue{};
}

std::int32_t CExpressionParser::ReadLevel(const PrecedenceLevel& level) {
    const auto readOperand = [&] { return level.tighter ? ReadLevel(*level.tighter) : ReadUnary(); };

    const auto start = fTokens.GetMark();
    std::int32_t result = readOperand();
    do {
        const auto operatorStart = fTokens.GetMark();
        const BinaryOperator* operation = AcceptOperator(fTokens, level.operators);
        if (!operation) break;
        if (operation->event) fTokens.Report(*operation->event, operatorStart);
        result = operation->apply(result, readOperand());
    } while (level.chains);
    fTokens.Report(level.event, start);
    return result;
}

std::int32_t CExpressionParser::ReadUnary() {
    const auto nested = fTokens.Nest();
    const auto start = fTokens.GetMark();
    const UnaryOperator* operation = AcceptOperator(fTokens, GetUnaryOperators());
    if (operation) fTokens.Report(operation->event, start);
    const std::int32_t result = operation ? operation->apply(ReadUnary()) : ReadPrimary();
    fTokens.Report(SyntaxEvent::UnaryExpression, start);
    return result;
}

std::int32_t CExpressionParser::ReadPrimary() {
    const auto start = fTokens.GetMark();
    const auto reported = [&](SyntaxEvent event, std::int32_t result) {
        fTokens.Report(event, start);
        return result;
    };

    if (fTokens.IsAt(TokenKind::Number)) {
        return reported(SyntaxEvent::OtherPrimary, fTokens.Expect(TokenKind::Number).GetNumber());
    }
    if (const auto result = ReadCall()) {
        fTokens.Report(SyntaxEvent::FunctionCall, start);
        return reported(SyntaxEvent::OtherPrimary, *result);
    }
    if (fTokens.Accept("(")) {
        const std::int32_t result = ReadLevel(GetLogicalOrLevel());
        fTokens.Expect(")");
        return reported(SyntaxEvent::ParenthesisedPrimary, result);
    }
    return reported(SyntaxEvent::IdentifierPrimary,
                    fScope.GetNumber(fTokens.ExpectIdentifier()).value_or(kUnsetNumber));
}

std::optional<std::int32_t> CExpressionParser::ReadCall() {
    for (const BuiltInFunction& function : GetBuiltInFunctions()) {
        if (fTokens.IsAtKeyword(function.name)) return ReadBuiltInCall(function);
    }
    if (fFunctions && fTokens.IsAt(TokenKind::Identifier) && fTokens.IsAt("(", 1)) return ReadHostCall();
    return std::nullopt;
}

std::int32_t CExpressionParser::ReadBuiltInCall(const BuiltInFunction& function) {
    const auto start = fTokens.GetMark();
    fTokens.Expect(function.name);
    fTokens.Expect("(");
    std::vector<std::int32_t> arguments;
    do {
        arguments.push_back(ReadExpression());
    } while (fTokens.Accept(","));
    fTokens.Expect(")");

    if (arguments.size() < function.minArguments || arguments.size() > function.maxArguments) throw CQelError::Syntax();
    fTokens.Report(function.event, start);
    return function.apply(arguments);
}

std::int32_t CExpressionParser::ReadHostCall() {
    const auto start = fTokens.GetMark();
    const std::string_view name = fTokens.ExpectIdentifier();
    const CExpressionScope arguments = ReadProperties();
    fTokens.Report(SyntaxEvent::HostFunction, start);
    return fTokens.AreValuesWanted() ? fFunctions->Call(name, arguments) : kUnsetNumber;
}

}  // namespace Orvix
