/*
 * Sets up the root scope by delegating to the private constructor without a parent, then storing
 * the predefined names as numbers.
 */
#include "layout/language/rapidpane_scope.h"

#include "layout/vocabulary/named_constants.h"

namespace Orvix {

CRapidpaneScope::CRapidpaneScope(CGenerator& generator) : CRapidpaneScope(nullptr, generator) {
    for (const auto& [name, number] : GetPredefinedNames()) {
        SetNumber(name, number);
    }
}

}  // namespace Orvix
