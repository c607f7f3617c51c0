/*
 * Makes the two grid panes available to layouts under their class names, and gives the tool grid's
 * divider sides names that a layout can use.
 */
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "layout/vocabulary/named_constants.h"
#include "panes/grids/tool_grid.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {
namespace {

/// Also lets layouts name the sides of a tool grid's divider.
class CToolGridBuilder final : public CPaneBuilder<CToolGrid> {
public:
    void DeclareConstants(CViewBuildContext& context) const override {
        // Static storage keeps the array valid after this call returns.
        static constexpr NamedConstant kConstants[] = {
            {"kToolFrame_Normal", kToolFrame_Normal}, {"kToolFrame_LDiv", kToolFrame_LDiv},
            {"kToolFrame_TDiv", kToolFrame_TDiv},     {"kToolFrame_RDiv", kToolFrame_RDiv},
            {"kToolFrame_BDiv", kToolFrame_BDiv},
        };
        context.DefineConstants(kConstants);
    }
};

}  // namespace

void RegisterGridBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CGridPane>>("CGridPane");
    // Takes its own builder for the sake of the divider constants; the plain one does for
    // CGridPane.
    BuilderRegistry::Register<CToolGridBuilder>("CToolGrid");
}

}  // namespace Orvix
