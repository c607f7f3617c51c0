#pragma once

#include "layout/language/expression_scope.h"
#include "layout/language/generator.h"

namespace Orvix {

/// A scope that holds statements, and knows the generator that builds the views among them.
class CRapidpaneScope : public CExpressionScope {
public:
    /// The root scope, which starts with the language's predefined names.
    explicit CRapidpaneScope(CGenerator& generator);
    /// A scope for a block inside this one.
    CRapidpaneScope MakeBlockScope() const { return {this, fGenerator}; }

    CGenerator& GetGenerator() const { return fGenerator; }

private:
    CRapidpaneScope(const CRapidpaneScope* parent, CGenerator& generator)
        : CExpressionScope(parent), fGenerator(generator) {}

    CGenerator& fGenerator;
};

}  // namespace Orvix
