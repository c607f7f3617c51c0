#pragma once

#include "layout/language/expression_scope.h"
#include "layout/language/generator.h"
#include "layout/solver/layout_box.h"

#include <string>
#include <vector>

namespace Orvix {

/// The description of one view of a layout text, with those of its children.
struct ViewProxy {
    std::string className;
    /// All that the view's builder can read. It has no parent.
    CExpressionScope properties;
    LayoutBox box;
    std::vector<ViewProxy> children;
};

/// Gathers the properties of a view whose header was just read, begins it with the generator and reads its box.
ViewProxy DescribeView(std::string_view className, const CExpressionScope& header, const ViewProxy* parent,
                       CGenerator& generator);

/// Has the generator create a solved tree, parents first, and gives what it made of `view`.
CView* BuildViews(ViewProxy& view, CGenerator& generator, CView* parent = nullptr);

}  // namespace Orvix
