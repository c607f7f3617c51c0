#pragma once

#include "layout/language/expression_scope.h"

#include <string_view>

namespace Orvix {

class CView;

/// What turns the views of a layout text into real ones.
class CGenerator {
public:
    virtual ~CGenerator() = default;

    /// Called as soon as a view's header is read, while the rest of the text is not yet. What it adds to
    /// `properties` counts in the layout.
    virtual void BeginView(std::string_view className, const CExpressionScope& header,
                           CExpressionScope& properties) = 0;
    /// Called for each view, parents first, once `properties` hold its solved position and size. `parent` is what
    /// the call for the parent gave. May give null.
    virtual CView* EndView(std::string_view className, const CExpressionScope& properties, CView* parent) = 0;
};

}  // namespace Orvix
