#pragma once

#include "layout/language/expression_scope.h"
#include "layout/language/operators.h"
#include "layout/language/token_stream.h"

#include <initializer_list>

namespace Orvix {

/// Reads expressions, values and property lists, computing them as it goes. Throws CQelError.
class CExpressionParser {
public:
    CExpressionParser(CTokenStream& tokens, const CExpressionScope& scope, IHostFunctionProvider* functions)
        : fTokens(tokens), fScope(scope), fFunctions(functions) {}

    /// An additive expression: comparisons and logic need parentheses.
    std::int32_t ReadExpression() { return ReadLevel(GetAdditiveLevel()); }
    /// A text, an expression, or a variable copied whole when its name stands alone before one of `ends`.
    QelValue ReadValue(std::initializer_list<std::string_view> ends);
    /// Reads `(key: value, ...)` into a child of the scope, so that each value sees the properties before it.
    CExpressionScope ReadProperties();

private:
    void ReadPropertyInto(CExpressionScope& properties);
    QelValue ReadLoneIdentifier();
    std::int32_t ReadLevel(const PrecedenceLevel& level);
    std::int32_t ReadUnary();
    std::int32_t ReadPrimary();
    std::optional<std::int32_t> ReadCall();
    std::int32_t ReadBuiltInCall(const BuiltInFunction& function);
    std::int32_t ReadHostCall();

    CTokenStream& fTokens;
    const CExpressionScope& fScope;
    IHostFunctionProvider* fFunctions;
};

}  // namespace Orvix
